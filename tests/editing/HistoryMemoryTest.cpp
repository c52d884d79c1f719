// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// What the history's steps hold: every side of a step encoded against the
// other and back byte for byte, model images packed and counted, and the
// oldest steps dropped once the steps hold more than the limit.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "database/Document.h"
#include "database/EditHistory.h"
#include "database/HistoryCodec.h"
#include "database/ModelConversion.h"
#include "tests/database/ImageMaker.h"
#include "tests/editing/EditFixture.h"

namespace sonvik::testing {
namespace {

std::vector<uint8_t> RandomBytes(size_t n, uint32_t seed) {
    std::mt19937 rng(seed);
    std::vector<uint8_t> bytes(n);
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(rng());
    return bytes;
}

// 16-bit little-endian entries below `limit`, as a group's index list holds them.
std::vector<uint8_t> Entries(size_t count, uint16_t limit, uint32_t seed) {
    std::mt19937 rng(seed);
    std::vector<uint8_t> bytes(2 * count);
    for (size_t i = 0; i < count; ++i) PutLE16(bytes.data() + 2 * i, uint16_t(rng() % limit));
    return bytes;
}

// The entries after the program `deleted` left: entries naming it gone (the
// rest moving up, zero-filled at the end), entries above it one lower.
std::vector<uint8_t> Renumbered(const std::vector<uint8_t>& entries, uint16_t deleted) {
    std::vector<uint8_t> out(entries.size(), 0);
    size_t kept = 0;
    for (size_t i = 0; i < entries.size(); i += 2) {
        const uint16_t e = GetLE16(entries.data() + i);
        if (e == deleted) continue;
        PutLE16(out.data() + kept, e > deleted ? uint16_t(e - 1) : e);
        kept += 2;
    }
    return out;
}

struct SideCase {
    const char* name;
    std::function<std::vector<uint8_t>()> side;
    std::function<std::vector<uint8_t>()> other;
};

const SideCase kSideCases[] = {
    {"Empty", [] { return std::vector<uint8_t>(); }, [] { return std::vector<uint8_t>(); }},
    {"OneByte", [] { return std::vector<uint8_t>{7}; }, [] { return std::vector<uint8_t>{9}; }},
    {"RandomOddLength", [] { return RandomBytes(4097, 1); }, [] { return RandomBytes(4097, 2); }},
    {"Equal", [] { return RandomBytes(640, 3); }, [] { return RandomBytes(640, 3); }},
    // A deletion renumbers every entry above the program and moves the
    // entries after the removed one; before it (undo) and after it (redo).
    {"BeforeARenumbering", [] { return Entries(5000, 3900, 4); },
     [] { return Renumbered(Entries(5000, 3900, 4), 0); }},
    {"AfterARenumbering", [] { return Renumbered(Entries(5000, 3900, 4), 0); },
     [] { return Entries(5000, 3900, 4); }},
    {"AfterARenumberingInTheMiddle", [] { return Renumbered(Entries(3000, 300, 5), 150); },
     [] { return Entries(3000, 300, 5); }},
    // Records moved by a whole record, as a deletion moves a table.
    {"MovedByARecord",
     [] {
         std::vector<uint8_t> moved = RandomBytes(8400, 6);
         moved.erase(moved.begin(), moved.begin() + 84);
         moved.resize(8400, 0);
         return moved;
     },
     [] { return RandomBytes(8400, 6); }},
    // Values that borrow across their bytes: 0x0100 - 1 is 0x00FF.
    {"Borrows",
     [] {
         std::vector<uint8_t> v(512);
         for (size_t i = 0; i < v.size(); i += 2) PutLE16(v.data() + i, uint16_t(0x100 * (i % 7)));
         return v;
     },
     [] {
         std::vector<uint8_t> v(512);
         for (size_t i = 0; i < v.size(); i += 2) {
             PutLE16(v.data() + i, uint16_t(0x100 * (i % 7) - 1));
         }
         return v;
     }},
};

class HistorySides : public ::testing::TestWithParam<SideCase> {};

TEST_P(HistorySides, DecodeGivesBackTheSideByteForByte) {
    const std::vector<uint8_t> side = GetParam().side();
    const std::vector<uint8_t> other = GetParam().other();
    ASSERT_EQ(side.size(), other.size());
    history::Codec codec;
    const history::Packed packed = codec.EncodeSide(side, other);
    std::vector<uint8_t> decoded;
    ASSERT_TRUE(codec.DecodeSide(packed, other, decoded));
    EXPECT_EQ(decoded, side);
}

INSTANTIATE_TEST_SUITE_P(Cases, HistorySides, ::testing::ValuesIn(kSideCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(HistorySides, ARenumberedIndexListKeepsLittleOfItsSize) {
    const std::vector<uint8_t> before = Entries(30 * 3900, 3900, 7);
    const std::vector<uint8_t> after = Renumbered(before, 0);
    history::Codec codec;
    EXPECT_LT(codec.EncodeSide(before, after).bytes.size(), before.size() / 20);
    EXPECT_LT(codec.EncodeSide(after, before).bytes.size(), before.size() / 20);
}

TEST(HistorySides, ADamagedSideIsRefused) {
    const std::vector<uint8_t> other = Entries(5000, 3900, 8);
    const std::vector<uint8_t> side = Renumbered(other, 3);
    history::Codec codec;
    history::Packed packed = codec.EncodeSide(side, other);
    ASSERT_TRUE(packed.compressed);
    std::vector<uint8_t> decoded;
    EXPECT_FALSE(
        codec.DecodeSide(packed, std::vector<uint8_t>(other.begin(), other.end() - 64), decoded))
        << "another length";
    packed.bytes.resize(packed.bytes.size() / 2);
    EXPECT_FALSE(codec.DecodeSide(packed, other, decoded)) << "cut short";

    history::Packed plain =
        codec.EncodeSide(std::vector<uint8_t>(100, 1), std::vector<uint8_t>(100, 2));
    ASSERT_FALSE(plain.compressed);
    plain.bytes.pop_back();
    EXPECT_FALSE(codec.DecodeSide(plain, std::vector<uint8_t>(100, 2), decoded));
}

class HistoryImages : public ::testing::TestWithParam<ModelCode> {};

TEST_P(HistoryImages, APackedImageUnpacksWhole) {
    std::unique_ptr<ModelImage> image = MakeModelImage(GetParam());
    std::mt19937 rng(GetParam());
    for (auto* table : {&image->satellites, &image->transponders, &image->programs, &image->groups,
                        &image->settings}) {
        for (uint8_t& b : *table) b = static_cast<uint8_t>(rng());
    }
    image->trailerWord = 0xA1B2C3D4;
    image->capacity.modelConstant = 4242;
    history::Codec codec;
    const history::PackedImage packed = codec.PackImage(*image);
    const std::unique_ptr<ModelImage> back = codec.UnpackImage(packed);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(&back->layout(), &image->layout());
    EXPECT_EQ(back->satellites, image->satellites);
    EXPECT_EQ(back->transponders, image->transponders);
    EXPECT_EQ(back->programs, image->programs);
    EXPECT_EQ(back->groups, image->groups);
    EXPECT_EQ(back->settings, image->settings);
    EXPECT_EQ(back->trailerWord, image->trailerWord);
    EXPECT_EQ(back->capacity.modelConstant, 4242u);

    // A fresh image, as a conversion leaves behind, costs next to nothing.
    EXPECT_LT(codec.PackImage(*MakeModelImage(GetParam())).packed.Footprint(), 4096u);
}

INSTANTIATE_TEST_SUITE_P(AllModels, HistoryImages, ::testing::ValuesIn(kKnownModelCodes),
                         [](const auto& param) { return ModelTestName(param.param); });

// A conversion keeps the opened file's image; the history counts it. (A model
// without the degree byte: random names would be refused there.)
TEST(HistoryMemory, AConversionCountsTheImageItKeeps) {
    DocumentCore doc;
    // Random records in use: the image does not compress.
    ASSERT_TRUE(
        doc.LoadImage(MakeImage(ReferenceLayoutOf(kModel5), {300, 3000, 3000, 20}, 3)).ok());
    const Status converted = doc.ApplyReplacingImage(
        "Convert", [&](ChannelDatabase& db, std::unique_ptr<ModelImage>& replaced) {
            return ConvertToModel(db, kModel600005, doc.codePage(), &replaced);
        });
    ASSERT_TRUE(converted.ok()) << converted.message();
    const size_t inUse = 3000 * 84 + 3000 * 16 + 300 * 32;
    EXPECT_GT(doc.history().MemoryUsed(), inUse);
    EXPECT_LT(doc.history().MemoryUsed(), size_t{2} << 20) << "kept packed";

    // Undo and redo swap the images; what the step holds is counted anew.
    const size_t converting = doc.history().MemoryUsed();
    ASSERT_TRUE(doc.Undo());
    EXPECT_LT(doc.history().MemoryUsed(), 64u << 10) << "a fresh image";
    ASSERT_TRUE(doc.Redo());
    EXPECT_EQ(doc.history().MemoryUsed(), converting);
}

// Each step rewrites every program record with random bytes (about 0.6 MB
// that does not compress), against a limit of 2 MB.
TEST(HistoryMemory, TheOldestStepsGoBeyondTheLimit) {
    constexpr size_t kLimit = size_t{2} << 20;
    EditHistory history(kLimit);
    auto db = EmptyDatabase(kModel5);
    std::vector<std::vector<uint8_t>> states;
    auto state = [&] {
        const std::span<const uint8_t> bytes = RecordBytes(*db);
        return std::vector<uint8_t>(bytes.begin(), bytes.end());
    };
    for (uint32_t step = 0; step < 8; ++step) {
        states.push_back(state());
        history.Begin(*db);
        const std::vector<uint8_t> noise = RandomBytes(sizeof db->programs, step);
        std::memcpy(db->programs.data(), noise.data(), noise.size());
        ASSERT_TRUE(history.Commit(*db, "Step " + std::to_string(step)));
        if (step == 0) history.MarkSaved();
        EXPECT_LE(history.MemoryUsed(), kLimit) << step;
    }
    states.push_back(state());
    ASSERT_GE(history.StepCount(), 2u);
    ASSERT_LT(history.StepCount(), 8u);
    EXPECT_EQ(history.UndoName(), "Step 7");

    // Back to the state before the oldest step kept, and no further.
    while (history.Undo(*db)) {
    }
    const size_t oldest = states.size() - 1 - history.StepCount();
    EXPECT_EQ(state(), states[oldest]);
    EXPECT_EQ(history.IsModified(), oldest != 1) << "saved after the first step";
    while (history.Redo(*db)) {
    }
    EXPECT_EQ(state(), states.back());

    // A new step after undoing everything holds only itself.
    while (history.Undo(*db)) {
    }
    history.Begin(*db);
    db->programs[0].pmtPid ^= 1;
    ASSERT_TRUE(history.Commit(*db, "Small"));
    EXPECT_EQ(history.StepCount(), 1u);
    EXPECT_LT(history.MemoryUsed(), 1024u);
}

}  // namespace
}  // namespace sonvik::testing
