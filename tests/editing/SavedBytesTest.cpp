// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// What a save writes depends on the state alone: not on the images built in
// between (a recovery copy, a send, an earlier save), nor on the way undo and
// redo took to reach the state.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "database/Document.h"
#include "database/EditOps.h"
#include "database/ModelConversion.h"
#include "tests/database/ImageMaker.h"
#include "tests/editing/EditFixture.h"
#include "tests/editing/RandomDatabase.h"
#include "tests/editing/RandomEdits.h"

namespace sonvik::testing {
namespace {

std::vector<uint8_t> Saved(const DocumentCore& doc) {
    std::vector<uint8_t> image;
    const Status status = doc.BuildFileImage(image);
    EXPECT_TRUE(status.ok()) << status.message();
    return image;
}

// What the editor writes as a recovery copy.
std::vector<uint8_t> RecoveryCopy(const DocumentCore& doc) {
    std::vector<uint8_t> image;
    const Status status = doc.Snapshot().BuildFileImage(image);
    EXPECT_TRUE(status.ok()) << status.message();
    return image;
}

std::vector<uint8_t> ExampleFile(const std::string& name) {
    std::ifstream in(std::string(SONVIK_BINARY_DIR) + "/examples/" + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Status Convert(DocumentCore& doc, ModelCode target) {
    return doc.ApplyReplacingImage("Convert",
                                   [&](ChannelDatabase& db, std::unique_ptr<ModelImage>& replaced) {
                                       return ConvertToModel(db, target, doc.codePage(), &replaced);
                                   });
}

// A user's way through the editor on the model-5 example, with Save (or a
// recovery copy, or a send: each builds the image) where `save` is called.
struct Session {
    const char* name;
    std::function<void(DocumentCore&, const std::function<void()>& save)> run;
};

const Session kSessions[] = {
    // A copy into "News" and the removal of the entry it made, with a build
    // in between: the slot past the group's count stays as the file had it.
    {"CopyIntoAGroupThenRemoveTheNewEntry",
     [](DocumentCore& doc, const std::function<void()>& save) {
         doc.Apply("Copy", [](ChannelDatabase& db) { return CopyToGroup(db, 3, 4); });
         save();
         doc.Apply("Remove",
                   [](ChannelDatabase& db) { return RemoveProgramFromGroup(db, 3, 3, false); });
     }},
    // Satellites past the count on the models that write the whole table.
    {"AddASatelliteThenDeleteIt",
     [](DocumentCore& doc, const std::function<void()>& save) {
         doc.Apply("Add", [](ChannelDatabase& db) {
             return AddSatellite(db, Bytes("Extra"), CodePage());
         });
         save();
         doc.Apply("Delete",
                   [](ChannelDatabase& db) { return DeleteSatellite(db, db.satelliteCount - 1); });
     }},
};

class SavedBytes : public ::testing::TestWithParam<Session> {};

TEST_P(SavedBytes, ASaveInBetweenChangesNothingTheLastSaveWrites) {
    for (const char* file : {"example-model5.ird", "example-model209.ird"}) {
        const std::vector<uint8_t> bytes = ExampleFile(file);
        DocumentCore direct;
        DocumentCore saving;
        DocumentCore copying;
        ASSERT_TRUE(direct.LoadImage(bytes).ok());
        ASSERT_TRUE(saving.LoadImage(bytes).ok());
        ASSERT_TRUE(copying.LoadImage(bytes).ok());
        GetParam().run(direct, [] {});
        GetParam().run(saving, [&] { Saved(saving); });
        GetParam().run(copying, [&] { RecoveryCopy(copying); });
        const std::vector<uint8_t> expected = Saved(direct);
        EXPECT_EQ(Saved(saving), expected) << file;
        EXPECT_EQ(Saved(copying), expected) << file;
        EXPECT_EQ(RecoveryCopy(saving), expected) << file;
    }
}

INSTANTIATE_TEST_SUITE_P(Sessions, SavedBytes, ::testing::ValuesIn(kSessions),
                         [](const auto& param) { return std::string(param.param.name); });

// Random edits, undos and redos on a loaded database of each model: one
// document builds its image after every step, the other never; their last
// saves agree.
class SavedBytesRandom : public ::testing::TestWithParam<ModelCode> {};

TEST_P(SavedBytesRandom, BuildsAfterEveryStepChangeNothingTheLastSaveWrites) {
    // Random bytes wherever the model keeps what the common model does not
    // carry: past the group counts, in unused satellite records, in bits.
    const ModelCode code = GetParam();
    const std::vector<uint8_t> image = MakeImage(ReferenceLayoutOf(code), {20, 60, 80, 6}, 5);
    DocumentCore building;
    DocumentCore quiet;
    ASSERT_TRUE(building.LoadImage(image).ok());
    ASSERT_TRUE(quiet.LoadImage(image).ok());
    RandomDatabase first(0x5A7E ^ code);
    RandomDatabase second(0x5A7E ^ code);
    for (int step = 0; step < 80; ++step) {
        RandomEdit(building, first);
        RandomEdit(quiet, second);
        Saved(building);
    }
    ASSERT_EQ(RecordBytes(building.database()).size(), RecordBytes(quiet.database()).size());
    ASSERT_TRUE(std::equal(RecordBytes(building.database()).begin(),
                           RecordBytes(building.database()).end(),
                           RecordBytes(quiet.database()).begin()))
        << "the same edits";
    EXPECT_EQ(Saved(building), Saved(quiet));
}

INSTANTIATE_TEST_SUITE_P(AllModels, SavedBytesRandom, ::testing::ValuesIn(kKnownModelCodes),
                         [](const auto& param) { return ModelTestName(param.param); });

// Converted to another model and back, saved; undone twice and redone twice,
// saved again: the same bytes. The files carry bytes the common model does
// not, which a conversion drops.
TEST(SavedBytesHistory, AConversionThereAndBackSavesTheSameAfterUndoAndRedo) {
    for (const ModelCode code : kKnownModelCodes) {
        const std::vector<uint8_t> bytes = MakeImage(ReferenceLayoutOf(code), {5, 15, 45, 5}, 19);
        DocumentCore doc;
        ASSERT_TRUE(doc.LoadImage(bytes).ok());
        const ModelCode other = code == kModel300005 ? kModel5 : kModel300005;
        ASSERT_TRUE(Convert(doc, other).ok());
        ASSERT_TRUE(Convert(doc, code).ok());
        const std::vector<uint8_t> converted = Saved(doc);
        ASSERT_TRUE(doc.Undo());
        ASSERT_TRUE(doc.Undo());
        ASSERT_TRUE(doc.Redo());
        ASSERT_TRUE(doc.Redo());
        EXPECT_EQ(Saved(doc), converted) << ModelTestName(code);
    }
}

// Edits and conversions between random models, undone and redone at random:
// whenever the history is back at a state, Save writes what it wrote there.
TEST(SavedBytesHistory, EveryStateSavesAsItDidBefore) {
    const std::vector<uint8_t> image = MakeImage(ReferenceLayoutOf(kModel5), {8, 30, 40, 6}, 9);
    DocumentCore doc;
    ASSERT_TRUE(doc.LoadImage(image).ok());
    RandomDatabase random(31);
    // The saved bytes of each state, by its place in the history; a new step
    // after undos forgets the places past it.
    std::map<size_t, std::vector<uint8_t>> saved{{0, Saved(doc)}};
    size_t current = 0;
    int conversions = 0;
    for (int step = 0; step < 120; ++step) {
        Did did = Did::kEdit;
        if (random.Uniform(0, 4) == 0) {
            // Back to the opened model half the time: its image is the one
            // with bytes of the file past the counts.
            const ModelCode target =
                random.Uniform(0, 1) == 0
                    ? kModel5
                    : kKnownModelCodes[static_cast<size_t>(
                          random.Uniform(0, static_cast<int>(std::size(kKnownModelCodes)) - 1))];
            if (Convert(doc, target).ok()) ++conversions;
        } else {
            did = RandomEdit(doc, random);
        }
        const EditHistory& history = doc.history();
        if (did == Did::kUndo) {
            if (current > 0) --current;
        } else if (did == Did::kRedo) {
            if (current < history.StepCount()) ++current;
        } else if (history.StepCount() == current + 1 && !history.CanRedo()) {
            // A new step: the places that were undone are gone.
            ++current;
            saved.erase(saved.lower_bound(current), saved.end());
        }
        const std::vector<uint8_t> bytes = Saved(doc);
        const auto [place, fresh] = saved.emplace(current, bytes);
        if (!fresh) {
            ASSERT_EQ(bytes, place->second) << "step " << step;
        }
    }
    EXPECT_GT(conversions, 5);
}

}  // namespace
}  // namespace sonvik::testing
