// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// Moving and sorting list entries, and finding duplicate programs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/EditOps.h"
#include "tests/editing/EditFixture.h"
#include "text/NameKeys.h"

namespace sonvik::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Group 3 of a database with enough programs: the entries given.
std::unique_ptr<ChannelDatabase> WithGroup(std::vector<uint16_t> entries, int programs = 8) {
    auto db = EmptyDatabase(kModel5);
    // One satellite, one transponder, the given number of programs and four groups, so slot 3 is
    // the last group in use.
    SetCounts(*db, 1, 1, programs, 4);
    FavoriteGroup& g = db->groups[3];
    // The count says how many programIndices are entries; the copy writes exactly that many.
    g.count = static_cast<uint16_t>(entries.size());
    std::copy(entries.begin(), entries.end(), g.programIndices);
    return db;
}

struct MoveCase {
    const char* name;
    std::vector<uint16_t> entries;
    std::vector<int> rows;
    int to;  // MoveEntriesTo: a position; MoveEntriesBy: -1 or +1
    bool by;
    std::vector<uint16_t> expected;
};
void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}

class Moves : public ::testing::TestWithParam<MoveCase> {};

// Neither kind of move may add or drop entries, and changed() must be true exactly when the order
// differs.
TEST_P(Moves, LeaveTheEntriesInTheExpectedOrder) {
    const MoveCase& c = GetParam();
    auto db = WithGroup(c.entries);
    const Status status =
        c.by ? MoveEntriesBy(*db, 3, c.rows, c.to) : MoveEntriesTo(*db, 3, c.rows, c.to);
    EXPECT_THAT(GroupEntries(*db, 3), ElementsAreArray(c.expected));
    EXPECT_TRUE(status.ok());
    EXPECT_EQ(status.changed(), c.expected != c.entries);
    EXPECT_EQ(db->groups[3].count, c.entries.size());
}

// MoveEntriesTo takes the rows out and inserts them, in their old order, at the position within
// what remains. Moving rows 0 and 2 of 0..5 to position 2 leaves 1 3 4 5 and gives 1 3 0 2 4 5; a
// position past the end means the bottom. With MoveEntriesBy a row blocked at an edge stays put,
// and a row right behind it cannot pass it: moving rows 0, 1 and 3 up moves only 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, Moves,
    ::testing::Values(
        MoveCase{"TopToTop", {0, 1, 2, 3, 4}, {0}, 0, false, {0, 1, 2, 3, 4}},
        MoveCase{"LastToTop", {0, 1, 2, 3, 4}, {4}, 0, false, {4, 0, 1, 2, 3}},
        MoveCase{"FirstToBottom", {0, 1, 2, 3, 4}, {0}, 4, false, {1, 2, 3, 4, 0}},
        MoveCase{"PositionPastTheEndIsTheBottom", {0, 1, 2}, {1}, 99, false, {0, 2, 1}},
        MoveCase{
            "SeveralKeepTheirOrder", {0, 1, 2, 3, 4, 5}, {1, 4, 5}, 0, false, {1, 4, 5, 0, 2, 3}},
        MoveCase{"SeveralToAPosition", {0, 1, 2, 3, 4, 5}, {0, 2}, 2, false, {1, 3, 0, 2, 4, 5}},
        MoveCase{"AGroupOfOne", {7}, {0}, 0, false, {7}},
        MoveCase{"RowsOutOfRangeAreSkipped", {0, 1, 2}, {5, -1}, 0, false, {0, 1, 2}},
        MoveCase{"UpOne", {0, 1, 2, 3}, {2}, -1, true, {0, 2, 1, 3}},
        MoveCase{"UpAtTheTopStays", {0, 1, 2, 3}, {0}, -1, true, {0, 1, 2, 3}},
        MoveCase{"UpABlockMovesTogether", {0, 1, 2, 3, 4}, {2, 3}, -1, true, {0, 2, 3, 1, 4}},
        MoveCase{"UpBlockedAtTheTop", {0, 1, 2, 3, 4}, {0, 1, 3}, -1, true, {0, 1, 3, 2, 4}},
        MoveCase{"DownOne", {0, 1, 2, 3}, {1}, 1, true, {0, 2, 1, 3}},
        MoveCase{"DownAtTheBottomStays", {0, 1, 2, 3}, {3}, 1, true, {0, 1, 2, 3}},
        MoveCase{"DownSpreadRows", {0, 1, 2, 3, 4}, {0, 2}, 1, true, {1, 0, 3, 2, 4}}),
    [](const auto& row) { return std::string(row.param.name); });

// Moving the last entry to the top of a full list shifts every other entry down by one, so the
// former next-to-last lands in the last slot. Slot 4 is refused because only four groups are
// counted.
TEST(Moves, AFullListMovesItsLastEntryToTheTop) {
    std::vector<uint16_t> entries(kMaxGroupEntries);
    for (size_t i = 0; i < entries.size(); ++i) entries[i] = static_cast<uint16_t>(i);
    auto db = WithGroup(entries, kMaxPrograms);
    const int last[] = {kMaxGroupEntries - 1};
    EXPECT_TRUE(MoveEntriesTo(*db, 3, last, 0).changed());
    EXPECT_EQ(db->groups[3].programIndices[0], kMaxGroupEntries - 1);
    EXPECT_EQ(db->groups[3].programIndices[kMaxGroupEntries - 1], kMaxGroupEntries - 2);
    EXPECT_FALSE(MoveEntriesTo(*db, 4, last, 0).ok()) << "a slot not in use";
}

// Programs 0..n-1 on transponders the test sets; transponders on satellites.
class SortTest : public ::testing::Test {
protected:
    void SetUp() override {
        db = EmptyDatabase(kModel5);
        SetCounts(*db, 3, 4, 6, 4);
        struct {
            uint32_t satellite;
            uint16_t frequency;
            uint32_t polarization;
        } tps[] = {{2, 11000, 0}, {0, 12000, 1}, {0, 11000, 1}, {0, 11000, 0}};
        for (size_t t = 0; t < 4; ++t) {
            db->transponders[t].setSatelliteIndex(tps[t].satellite);
            db->transponders[t].frequencyMhz = tps[t].frequency;
            db->transponders[t].setPolarization(tps[t].polarization);
        }
        // Program 5 points at transponder 9, while only four transponders are counted.
        const uint32_t transponderOf[] = {0, 1, 2, 3, 1, 9};  // program 5: no transponder
        const uint16_t serviceIds[] = {5, 3, 3, 1, 9, 0};
        for (size_t p = 0; p < 6; ++p) {
            db->programs[p].setTransponderIndex(transponderOf[p]);
            db->programs[p].serviceId = serviceIds[p];
        }
        // Entry 7 names no program in use; entries 7 and 5 keep their order, last.
        SetGroup(*db, 3, {7, 4, 0, 5, 1, 2, 3});
    }
    std::unique_ptr<ChannelDatabase> db;
};

// Programs 4 and 1 share transponder 1, and 4 comes first because it stood first in the group;
// entries 7 and 5 stay last, in their old order.
TEST_F(SortTest, BySatelliteAndFrequencyThenPolarization) {
    EXPECT_TRUE(SortGroup(*db, 3, SortBy::kSatelliteAndFrequency).changed());
    // Satellite 0: 11000 V (3), 11000 H (2), 12000 H (1 then 4, stable); satellite 2: 0.
    EXPECT_THAT(GroupEntries(*db, 3), ElementsAre(3, 2, 4, 1, 0, 7, 5));
}

// Service IDs 1, 3, 3, 5 and 9 give programs 3, 1, 2, 0 and 4, with 1 before 2 as they stood.
// Program 5's ID of 0 would sort first, but it goes last because it has no transponder. Sorting
// again returns kUnchanged rather than a plain success.
TEST_F(SortTest, ByServiceIdStable) {
    EXPECT_TRUE(SortGroup(*db, 3, SortBy::kServiceId).changed());
    EXPECT_THAT(GroupEntries(*db, 3), ElementsAre(3, 1, 2, 0, 4, 7, 5));
    EXPECT_EQ(SortGroup(*db, 3, SortBy::kServiceId).code(), StatusCode::kUnchanged)
        << "sorted already";
}

TEST_F(SortTest, ByNameComparesCaseFoldedCodePoints) {
    // CP949: U+AC00 (B0 A1) sorts after every Latin letter; "b" and "B" fold alike.
    const std::vector<std::string> names = {"b", "\xB0\xA1", "a", "B", "\xC5\xB8", "Z"};
    for (size_t p = 0; p < names.size(); ++p) {
        std::memcpy(db->programs[p].name, names[p].data(), names[p].size());
    }
    std::vector<std::u32string> keys;
    // Builds one key per program from its CP949-decoded name; SortGroup compares these keys
    // instead of the raw name bytes.
    ASSERT_TRUE(text::ProgramNameKeys(*db, "CP949", keys).ok());
    ASSERT_EQ(keys.size(), 6u);
    // Programs 0 and 3, "b" and "B", fold to the same key, so only stability decides their order.
    EXPECT_EQ(keys[0], keys[3]);
    EXPECT_TRUE(SortGroup(*db, 3, SortBy::kName, keys).changed());
    // "a", then "b" and "B" in their present order, then U+AC00 and U+D0C0;
    // program 5 has no transponder: last, after entry 7, as they stood.
    EXPECT_THAT(GroupEntries(*db, 3), ElementsAre(2, 0, 3, 1, 4, 7, 5));
}

struct DuplicateCase {
    const char* name;
    std::vector<std::pair<int, uint16_t>> programs;  // (transponder, service ID)
    std::vector<std::string> names;
    // Each expected set lists program indices in ascending order, and the sets are ordered by
    // their lowest member.
    std::vector<std::vector<int>> sets;
};
void PrintTo(const DuplicateCase& c, std::ostream* os) {
    *os << c.name;
}

class Duplicates : public ::testing::TestWithParam<DuplicateCase> {};

// Transponders: 0 and 1 are the same frequency and polarization on
// satellite 0, 2 another frequency; 3 is not in use.
TEST_P(Duplicates, SetsLinkedByEitherRule) {
    const DuplicateCase& c = GetParam();
    auto db = EmptyDatabase(kModel5);
    const int n = static_cast<int>(c.programs.size());
    // With three transponders counted, transponder 3 is out of range. Only the frequency is set,
    // so satellite and polarization stay as EmptyDatabase made them.
    SetCounts(*db, 1, 3, n, 3);
    for (int t = 0; t < 3; ++t)
        db->transponders[static_cast<size_t>(t)].frequencyMhz = t == 2 ? 12000 : 11000;
    for (int p = 0; p < n; ++p) {
        ProgramRecord& r = db->programs[static_cast<size_t>(p)];
        r.setTransponderIndex(static_cast<uint32_t>(c.programs[static_cast<size_t>(p)].first));
        r.serviceId = c.programs[static_cast<size_t>(p)].second;
        const std::string& name = c.names[static_cast<size_t>(p)];
        std::memcpy(r.name, name.data(), name.size());
    }
    // Links programs that have one service ID on the same frequency, or one non-empty name on the
    // same transponder, and merges the links into sets.
    EXPECT_EQ(FindDuplicates(*db), c.sets);
}

// In LinkedTransitively, programs 1 and 2 share service 1 on transponders 0 and 1, which have the
// same frequency. Programs 2 and 3 share the name Z on transponder 1. So 1, 2 and 3 form one set,
// though 1 and 3 match on neither rule. Without a transponder, the same service ID links nothing
// and only names count.
INSTANTIATE_TEST_SUITE_P(
    Cases, Duplicates,
    ::testing::Values(DuplicateCase{"SameServiceOnTheSameFrequency",
                                    {{0, 7}, {1, 7}, {2, 7}, {0, 8}},
                                    {"A", "B", "C", "D"},
                                    {{0, 1}}},
                      DuplicateCase{"SameNameOnTheSameTransponder",
                                    {{0, 1}, {0, 2}, {1, 3}, {0, 4}},
                                    {"News", "News", "News", "Other"},
                                    {{0, 1}}},
                      DuplicateCase{"EmptyNamesAreNoMatch", {{0, 1}, {0, 2}}, {"", ""}, {}},
                      DuplicateCase{"LinkedTransitively",
                                    {{2, 5}, {0, 1}, {1, 1}, {1, 9}, {2, 5}},
                                    {"X", "Y", "Z", "Z", "W"},
                                    {{0, 4}, {1, 2, 3}}},
                      DuplicateCase{"WithoutATransponderByNameOnly",
                                    {{3, 1}, {3, 1}, {3, 2}},
                                    {"A", "B", "B"},
                                    {{1, 2}}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Duplicates, TheCleanUpKeepsTheLowestOfEachSetAndDeletesFromTheTop) {
    // Each set keeps its lowest index, 0 and 1. The rest come out highest first, so deleting one
    // cannot shift the index of any deleted after it.
    EXPECT_THAT(DuplicatesToDelete({{0, 4}, {1, 2, 3}}), ElementsAre(4, 3, 2));
}

}  // namespace
}  // namespace sonvik::testing
