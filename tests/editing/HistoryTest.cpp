// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// The edit history: random sequences of every editing operation, undone and
// redone, must give back each state byte for byte, with the modified flag
// following the saved state.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "database/Document.h"
#include "database/EditOps.h"
#include "database/ModelConversion.h"
#include "database/ModelImage.h"
#include "tests/common/EmptyDatabase.h"
#include "tests/editing/EditFixture.h"
#include "tests/editing/RandomDatabase.h"
#include "tests/editing/RandomEdits.h"

namespace sonvik::testing {
namespace {

std::vector<uint8_t> StateOf(const DocumentCore& doc) {
    const std::span<const uint8_t> bytes = RecordBytes(doc.database());
    return {bytes.begin(), bytes.end()};
}

std::vector<uint8_t> ImageOf(DocumentCore& doc) {
    std::vector<uint8_t> image;
    const Status status = doc.BuildFileImage(image);
    EXPECT_TRUE(status.ok()) << status.message();
    return image;
}

// A loaded database of `code` with random records, the start of a history.
void LoadRandom(DocumentCore& doc, RandomDatabase& random, ModelCode code, double fill) {
    auto db = EmptyDatabase(code);
    doc.Apply("Load", [&](ChannelDatabase& target) {
        target.image = std::move(db->image);
        static_cast<DatabaseRecords&>(target) = *db;
        random.Fill(target, fill);
    });
    doc.ResetHistory();
}

class History : public ::testing::TestWithParam<ModelCode> {};

// The states the history passes through, and which one counts as saved.
TEST_P(History, RandomEditsUndoAndRedoToEveryStateByteForByte) {
    RandomDatabase random(0x4157 ^ GetParam());
    DocumentCore doc;
    LoadRandom(doc, random, GetParam(), 0.2);
    const std::vector<uint8_t> originalImage = ImageOf(doc);
    std::vector<std::vector<uint8_t>> states{StateOf(doc)};
    size_t current = 0;
    // The saved state's place in `states`; kNone once no state is saved.
    constexpr size_t kNone = SIZE_MAX;
    size_t saved = 0;

    for (int step = 0; step < 60; ++step) {
        const std::vector<uint8_t> before = StateOf(doc);
        const Did did = RandomEdit(doc, random);
        const std::vector<uint8_t> after = StateOf(doc);
        const std::string at = std::string("step ").append(std::to_string(step));

        if (did == Did::kUndo) {
            if (current > 0) --current;
            ASSERT_EQ(after, states[current]) << at << ": undo";
        } else if (did == Did::kRedo) {
            if (current + 1 < states.size()) ++current;
            ASSERT_EQ(after, states[current]) << at << ": redo";
        } else if (before == after) {
            // A step that changed nothing is not recorded; the redo steps stay.
            ASSERT_EQ(doc.history().StepCount(), states.size() - 1) << at;
            ASSERT_EQ(doc.history().CanRedo(), current + 1 < states.size()) << at;
        } else {
            // A new step: the undone states are gone, and with them a saved one.
            states.resize(current + 1);
            if (saved != kNone && saved > current) saved = kNone;
            states.push_back(after);
            ++current;
            ASSERT_EQ(doc.history().StepCount(), states.size() - 1) << at;
        }
        ASSERT_EQ(doc.history().IsModified(), saved != current) << at;
        if (step == 20) {
            doc.MarkSaved();
            saved = current;
        }
    }

    const std::vector<uint8_t> finalState = states.back();
    while (doc.Redo()) {
    }
    ASSERT_EQ(StateOf(doc), finalState);
    const std::vector<uint8_t> finalImage = ImageOf(doc);
    while (doc.Undo()) {
    }
    EXPECT_EQ(StateOf(doc), states.front());
    EXPECT_EQ(ImageOf(doc), originalImage);
    EXPECT_EQ(doc.history().IsModified(), saved != 0u);
    while (doc.Redo()) {
    }
    EXPECT_EQ(StateOf(doc), finalState);
    EXPECT_EQ(ImageOf(doc), finalImage);
}

INSTANTIATE_TEST_SUITE_P(AllModels, History, ::testing::ValuesIn(kKnownModelCodes),
                         [](const auto& param) { return ModelTestName(param.param); });

// A conversion puts the model image aside; undo and redo swap it back.
TEST(HistoryConversion, UndoAndRedoAConversionToAnotherModel) {
    DocumentCore doc;
    RandomDatabase random(11);
    LoadRandom(doc, random, kModel5, 0.05);
    const std::vector<uint8_t> originalState = StateOf(doc);
    const std::vector<uint8_t> originalImage = ImageOf(doc);
    const Status converted = doc.ApplyReplacingImage(
        "Convert To Model", [&](ChannelDatabase& db, std::unique_ptr<ModelImage>& replaced) {
            return ConvertToModel(db, kModel600009, doc.codePage(), &replaced);
        });
    ASSERT_TRUE(converted.ok()) << converted.message();
    ASSERT_EQ(doc.database().activeModel, kModel600009);
    const std::vector<uint8_t> convertedImage = ImageOf(doc);
    ASSERT_EQ(convertedImage.size(), ImageLengthOf(kModel600009));

    ASSERT_TRUE(doc.Undo());
    EXPECT_EQ(doc.database().activeModel, kModel5);
    EXPECT_EQ(StateOf(doc), originalState);
    EXPECT_EQ(ImageOf(doc), originalImage);
    ASSERT_TRUE(doc.Redo());
    EXPECT_EQ(doc.database().activeModel, kModel600009);
    EXPECT_EQ(ImageOf(doc), convertedImage);
}

TEST(HistoryNames, UndoAndRedoNameTheirStepAndAReceivedDatabaseStaysModified) {
    DocumentCore doc;
    RandomDatabase random(7);
    LoadRandom(doc, random, kModel5, 0.1);
    EXPECT_FALSE(doc.history().IsModified());
    EXPECT_EQ(doc.history().UndoName(), "");
    doc.Apply("Add Group", [](ChannelDatabase& d) { return AddGroup(d, Bytes("New")); });
    EXPECT_EQ(doc.history().UndoName(), "Add Group");
    EXPECT_TRUE(doc.Undo());
    EXPECT_EQ(doc.history().RedoName(), "Add Group");
    EXPECT_FALSE(doc.history().IsModified());
    // An operation that changes nothing is no step.
    doc.Apply("Delete Group", [](ChannelDatabase& d) { return DeleteGroup(d, 99); });
    EXPECT_TRUE(doc.history().CanRedo());

    doc.MarkUnsaved();  // as after Receive: no state is the saved one
    EXPECT_TRUE(doc.history().IsModified());
    doc.Redo();
    doc.Undo();
    EXPECT_TRUE(doc.history().IsModified());
}

}  // namespace
}  // namespace sonvik::testing
