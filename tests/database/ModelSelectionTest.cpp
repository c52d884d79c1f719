// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "database/ModelImage.h"
#include "tests/database/TestSupport.h"

namespace sonvik {
namespace {

using testing::ReferenceLayout;

// A model code, the 19 descriptor words SelectModel must copy, and the image length ImageLengthOf
// must report for that code.
struct CapacityRow {
    ModelCode code;
    // Compared as raw memory, so the capacity struct must be exactly these 19 consecutive 32-bit
    // words.
    std::array<uint32_t, 19> values;  // the nineteen descriptor words in order
    uint32_t imageLength;
};

// The descriptor table of every model, word for word.
const CapacityRow kCapacityRows[] = {
    {0x5,
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFFFF, 400, 10, 3900, 100, 16, 3900, 4000, 400, 30},
     0xE0040},
    {0x300005,
     {0, 0, 0, 1, 0, 0, 0, 0, 0, 0xFFFF, 360, 10, 3900, 100, 21, 3900, 4000, 360, 30},
     0xE0040},
    {0x400005,
     {0, 0, 1, 0, 0, 0, 0, 0, 0, 0xFFFF, 400, 10, 3400, 100, 16, 3400, 4000, 400, 30},
     0xE0040},
    {0x600005,
     {0, 0, 0, 0, 1, 0, 0, 0, 1, 0xFFFF, 400, 20, 3900, 100, 16, 3900, 4000, 400, 30},
     0xE0040},
    {0x600009,
     {0, 0, 0, 0, 1, 0, 0, 0, 1, 0xFFFF, 400, 20, 3900, 100, 16, 3900, 4000, 400, 30},
     0xD0040},
    {0x209,
     {0, 1, 0, 1, 1, 1, 0, 1, 1, 0xFFFF, 360, 20, 3900, 150, 21, 3900, 4000, 360, 30},
     0xA0040},
    {0x8209,
     {0, 1, 0, 1, 1, 1, 0, 1, 1, 0xFFFF, 360, 20, 3900, 150, 21, 3900, 4000, 360, 25},
     0x90040},
};

void PrintTo(const CapacityRow& row, std::ostream* os) {
    *os << std::hex << row.code;
}

class ModelSelection : public ::testing::TestWithParam<CapacityRow> {};

// Selecting a model must copy the same descriptor into the database's capacity and into its new
// image's capacity. It must not mark the model active.
TEST_P(ModelSelection, CopiesTheModelsDescriptor) {
    const CapacityRow& row = GetParam();
    auto db = MakeChannelDatabase();
    ASSERT_TRUE(SelectModel(*db, row.code));
    ASSERT_NE(db->image, nullptr);

    std::array<uint32_t, 19> words{};
    // memcpy of the whole struct into 19 words checks every field, in layout order, in one
    // comparison.
    std::memcpy(words.data(), &db->capacity, sizeof db->capacity);
    EXPECT_EQ(words, row.values);
    std::memcpy(words.data(), &db->image->capacity, sizeof db->image->capacity);
    EXPECT_EQ(words, row.values);
    // ImageLengthOf reads from the same per-model data, checked here against the row.
    EXPECT_EQ(ImageLengthOf(row.code), row.imageLength);
    // Selecting is not accepting a body.
    EXPECT_EQ(db->activeModel, 0u);
}

INSTANTIATE_TEST_SUITE_P(AllModels, ModelSelection, ::testing::ValuesIn(kCapacityRows),
                         [](const auto& p) {
                             return testing::ReferenceLayoutOf(p.param.code).label;
                         });

// A failed selection must leave the previously selected 0x8209 image and its capacity (25 groups,
// 21-byte names) in place.
TEST(ModelSelection, UnknownCodeKeepsImageAndCapacity) {
    auto db = MakeChannelDatabase();
    ASSERT_TRUE(SelectModel(*db, kModel8209));
    const ModelImage* before = db->image.get();
    // The list covers zero, near misses of real codes and the all-ones value; every one must be
    // refused.
    for (ModelCode code : {0u, 7u, 0x123u, 0x600006u, 0x4u, 0xFFFFFFFFu}) {
        EXPECT_FALSE(SelectModel(*db, code)) << code;
        EXPECT_EQ(db->image.get(), before);
        EXPECT_EQ(db->capacity.maxGroups, 25u);
        EXPECT_EQ(db->capacity.satelliteNameLength, 21u);
    }
    // An unknown code has length 0 and no capacity descriptor.
    EXPECT_EQ(ImageLengthOf(7), 0u);
    EXPECT_EQ(CapacityOf(7), nullptr);
}

// Selecting the loaded model again discards the loaded tables and gives a zeroed image sized from
// the model's descriptor.
TEST(ModelSelection, SameCodeTwiceGivesAFreshImage) {
    const ReferenceLayout& layout = testing::ReferenceLayoutOf(kModel209);
    auto doc = testing::LoadedDocument(testing::MakeImage(layout, {5, 5, 5, 5}, 3));
    const ChannelDatabase& db = doc->database();
    ASSERT_NE(db.image, nullptr);
    // A nonzero program count proves data was loaded, so the all-zero check below shows a real
    // reset.
    ASSERT_NE(db.image->settings[testing::kProgramCountAt], 0);  // something was loaded

    // SelectModel is run through Edit on a loaded document, here with the same code it already
    // has.
    ASSERT_TRUE(testing::Edit(*doc, [](ChannelDatabase& d) { return SelectModel(d, kModel209); }));
    const ModelImage& mi = *db.image;
    for (const auto* table :
         {&mi.satellites, &mi.transponders, &mi.programs, &mi.groups, &mi.settings}) {
        EXPECT_TRUE(std::all_of(table->begin(), table->end(), [](uint8_t b) { return b == 0; }));
    }
    EXPECT_EQ(mi.trailerWord, 0u);
    // Table sizes follow the 0x209 descriptor: 360 satellites, 3900 programs and 30 groups, times
    // each record's byte length.
    EXPECT_EQ(mi.satellites.size(), 360u * 40);
    EXPECT_EQ(mi.programs.size(), 3900u * 44);
    EXPECT_EQ(mi.groups.size(), 30u * 7812);
    EXPECT_EQ(mi.settings.size(), 272u);
}

}  // namespace
}  // namespace sonvik
