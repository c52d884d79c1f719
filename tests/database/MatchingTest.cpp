// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// Which record of one database is which record of another.
#include "database/Matching.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/editing/EditFixture.h"

namespace sonvik::match {
namespace {

using testing::EmptyDatabase;
using testing::SetCounts;
using testing::SetGroup;
using Indices = std::vector<int>;

struct Transponder {
    int satellite;
    uint16_t frequency;
    uint32_t polarization;
};
struct Program {
    int transponder;
    uint16_t serviceId;
    std::string name;
};
struct Group {
    std::string name;
    std::vector<uint16_t> entries;
};
struct Tables {
    std::vector<std::string> satellites;
    std::vector<Transponder> transponders;
    std::vector<Program> programs;
    std::vector<Group> groups;
};

void SetText(uint8_t* field, size_t length, const std::string& text) {
    std::fill(field, field + length, 0);
    std::copy_n(text.begin(), std::min(length, text.size()), field);
}

std::unique_ptr<ChannelDatabase> Database(const Tables& t, ModelCode code = kModel5) {
    auto db = EmptyDatabase(code);
    for (size_t i = 0; i < t.satellites.size(); ++i) {
        SetText(db->satellites[i].name, kSatelliteNameLength, t.satellites[i]);
    }
    for (size_t i = 0; i < t.transponders.size(); ++i) {
        db->transponders[i].setSatelliteIndex(static_cast<uint32_t>(t.transponders[i].satellite));
        db->transponders[i].frequencyMhz = t.transponders[i].frequency;
        db->transponders[i].setPolarization(t.transponders[i].polarization);
    }
    for (size_t i = 0; i < t.programs.size(); ++i) {
        db->programs[i].setTransponderIndex(static_cast<uint32_t>(t.programs[i].transponder));
        db->programs[i].serviceId = t.programs[i].serviceId;
        SetText(db->programs[i].name, kProgramNameLength, t.programs[i].name);
    }
    for (size_t g = 0; g < t.groups.size(); ++g) {
        SetText(db->groups[g].name, kGroupNameLength, t.groups[g].name);
    }
    SetCounts(*db, static_cast<int>(t.satellites.size()), static_cast<int>(t.transponders.size()),
              static_cast<int>(t.programs.size()), static_cast<int>(t.groups.size()));
    for (size_t g = 0; g < t.groups.size(); ++g) {
        db->groups[g].count = static_cast<uint16_t>(t.groups[g].entries.size());
        std::copy(t.groups[g].entries.begin(), t.groups[g].entries.end(),
                  db->groups[g].programIndices);
    }
    return db;
}

TEST(Matching, SatellitesAndTranspondersPairKthToKthAmongEqualKeys) {
    // Two satellites share a name; the second of A pairs with the second of B.
    auto a = Database({{"Astra", "Hotbird", "Astra"},
                       {{0, 11000, 0}, {2, 11000, 0}, {2, 11000, 0}, {1, 12000, 1}},
                       {},
                       {}});
    auto b = Database({{"Astra", "Thor", "Astra"},
                       {{2, 11000, 0}, {0, 11000, 1}, {0, 11000, 0}, {2, 11000, 0}, {1, 12000, 1}},
                       {},
                       {}},
                      kModel209);
    const DatabaseMatch m = MatchDatabases(*a, *b);
    EXPECT_EQ(m.satellites.aToB, (Indices{0, kNone, 2}));
    EXPECT_EQ(m.satellites.bToA, (Indices{0, kNone, 2}));
    // A's transponder 0 (Astra#1 11000 V) finds B's 2; A's 1 and 2 (Astra#2)
    // find B's 0 and 3 in order; Hotbird's has no partner satellite.
    EXPECT_EQ(m.transponders.aToB, (Indices{2, 0, 3, kNone}));
    EXPECT_EQ(m.transponders.bToA, (Indices{1, kNone, 0, 2, kNone}));
}

TEST(Matching, ProgramsByServiceOnPairedTranspondersThenByName) {
    const Tables tablesA = {{"Astra"},
                            {{0, 11000, 0}, {0, 12000, 0}},
                            {{0, 100, "One"}, {0, 100, "Two"}, {1, 7, "Moved"}, {0, 5, ""}},
                            {}};
    // B: the service IDs on 11000 are there once; "Moved" sits on another
    // transponder; the empty name never matches by name.
    const Tables tablesB = {{"Astra"},
                            {{0, 11000, 0}, {0, 13000, 0}},
                            {{1, 9, "Moved"}, {0, 100, "Two"}, {1, 6, ""}},
                            {}};
    auto a = Database(tablesA);
    auto b = Database(tablesB);
    const DatabaseMatch m = MatchDatabases(*a, *b);
    EXPECT_EQ(m.programs.aToB, (Indices{1, kNone, 0, kNone}));
    EXPECT_EQ(m.programByName, (std::vector<uint8_t>{0, 0, 1, 0}));

    // Without the name pass only the service pairs.
    const DatabaseMatch first = MatchDatabases(*a, *b, {.programNames = false});
    EXPECT_EQ(first.programs.aToB, (Indices{1, kNone, kNone, kNone}));
}

TEST(Matching, OtherNamesCutAsOurModelWouldStoreThem) {
    // 18 bytes: "Astra 19.2" then four two-byte characters; cut to 16 at a boundary.
    const std::string longName = "Astra 19.2\xB0\xA1\xB0\xA2\xB0\xA3\xB0\xA4";
    const std::string stored = longName.substr(0, 16);  // 10 + 3 whole characters
    auto ours = Database({{stored}, {}, {}, {}});
    auto other = Database({{longName}, {}, {}, {}}, kModel300005);
    EXPECT_EQ(MatchDatabases(*ours, *other).satellites.aToB, (Indices{kNone}));
    const CodePage cp949;
    const DatabaseMatch m =
        MatchDatabases(*ours, *other, {.bSatelliteNameLength = 16, .codePage = &cp949});
    EXPECT_EQ(m.satellites.aToB, (Indices{0}));
    // A cut that would split a character keeps the whole characters before it.
    auto shorter = Database({{longName.substr(0, 14)}, {}, {}, {}});
    EXPECT_EQ(MatchDatabases(*shorter, *other, {.bSatelliteNameLength = 15, .codePage = &cp949})
                  .satellites.aToB,
              (Indices{0}));
}

TEST(Matching, ListsPairByRoleAndFavouritesByName) {
    auto a = Database(
        {{},
         {},
         {},
         {{"TV", {}}, {"Radio", {}}, {"All", {}}, {"News", {}}, {"Kids", {}}, {"News", {}}}});
    // B has a Data list in slot 3, so its favourites start at 4.
    auto b = Database(
        {{},
         {},
         {},
         {{"TV", {}}, {"Radio", {}}, {"All", {}}, {"Data", {}}, {"News", {}}, {"Film", {}}}});
    const std::vector<ListPair> lists = PairLists(*a, *b);
    const std::vector<std::pair<int, int>> expected = {{0, 0},     {1, 1},     {3, 4},
                                                       {4, kNone}, {5, kNone}, {kNone, 5}};
    ASSERT_EQ(lists.size(), expected.size());
    for (size_t i = 0; i < lists.size(); ++i) {
        EXPECT_EQ(lists[i].slotA, expected[i].first) << i;
        EXPECT_EQ(lists[i].slotB, expected[i].second) << i;
    }
    // A database with only a TV list still pairs it; the Radio list is B's alone.
    auto tvOnly = Database({{}, {}, {}, {{"TV", {}}}});
    const std::vector<ListPair> two = PairLists(*tvOnly, *b);
    ASSERT_GE(two.size(), 2u);
    EXPECT_EQ(two[1].slotA, kNone);
    EXPECT_EQ(two[1].slotB, 1);
}

TEST(Matching, EntriesPairByProgramKthToKth) {
    const Tables tables = {{"Astra"},
                           {{0, 11000, 0}},
                           {{0, 1, "A"}, {0, 2, "B"}, {0, 3, "C"}},
                           {{"TV", {}}, {"Radio", {}}, {"All", {}}}};
    auto a = Database(tables);
    auto b = Database(tables);
    // A lists B twice and a program not in use; B lists B once, C and A.
    SetGroup(*a, 0, {1, 0, 1, 3000});
    SetGroup(*b, 0, {1, 2, 0});
    const DatabaseMatch m = MatchDatabases(*a, *b);
    const EntryPairing e = PairEntries(*a, 0, *b, 0, m.programs);
    EXPECT_EQ(e.entries.aToB, (Indices{0, 2, kNone, kNone}));
    EXPECT_EQ(e.entries.bToA, (Indices{0, kNone, 1}));
    EXPECT_EQ(e.aInUse, (std::vector<uint8_t>{1, 1, 1, 0}));
    EXPECT_EQ(e.bInUse, (std::vector<uint8_t>{1, 1, 1}));
}

}  // namespace
}  // namespace sonvik::match
