// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// Ordering our program lists after a reference database's lists.
#include "database/ReferenceOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "tests/editing/EditFixture.h"

namespace sonvik {
namespace {

using testing::EmptyDatabase;
using testing::GroupEntries;
using testing::SetCounts;
using testing::SetGroup;
using Entries = std::vector<uint16_t>;

struct Program {
    uint16_t frequency;
    uint32_t polarization;
    uint16_t serviceId;
    std::string name;
};

void SetText(uint8_t* field, size_t length, const std::string& text) {
    std::fill(field, field + length, 0);
    std::copy_n(text.begin(), std::min(length, text.size()), field);
}

// A database of `code` with one transponder per program and the group slots
// named as given (slot 0 TV, 1 Radio, 2 all programs, then favourites).
std::unique_ptr<ChannelDatabase> Database(const std::vector<Program>& programs,
                                          const std::vector<std::string>& groupNames,
                                          ModelCode code = kModel5) {
    auto db = EmptyDatabase(code);
    for (size_t i = 0; i < programs.size(); ++i) {
        db->transponders[i].frequencyMhz = programs[i].frequency;
        db->transponders[i].setPolarization(programs[i].polarization);
        db->programs[i].setTransponderIndex(static_cast<uint32_t>(i));
        db->programs[i].serviceId = programs[i].serviceId;
        SetText(db->programs[i].name, kProgramNameLength, programs[i].name);
    }
    for (size_t g = 0; g < groupNames.size(); ++g) {
        SetText(db->groups[g].name, kGroupNameLength, groupNames[g]);
    }
    const int n = static_cast<int>(programs.size());
    SetCounts(*db, 1, n, n, static_cast<int>(groupNames.size()));
    return db;
}

const std::vector<std::string> kLists = {"TV", "Radio", "All"};

TEST(ReferenceOrder, FollowsAReorderedReference) {
    // Ours: A B C D at indices 0 to 3; the reference holds them as D C B A.
    const std::vector<Program> ours = {
        {11000, 0, 1, "A"}, {11000, 0, 2, "B"}, {11100, 1, 3, "C"}, {11200, 0, 4, "D"}};
    auto db = Database(ours, kLists);
    auto ref = Database({ours[3], ours[2], ours[1], ours[0]}, kLists, kModel8209);
    SetGroup(*db, 0, {0, 1, 2, 3});
    SetGroup(*ref, 0, {1, 0, 3, 2});  // C D A B

    const OrderResult result = ApplyReferenceOrder(*db, *ref);
    EXPECT_EQ(GroupEntries(*db, 0), (Entries{2, 3, 0, 1}));
    EXPECT_EQ(result.placed, 4);
    EXPECT_EQ(result.total, 4);
    EXPECT_EQ(OrderResultText(result), "4 of 4 programs placed by the reference list");
}

TEST(ReferenceOrder, MissingProgramsFollowExtraOnesAreSkipped) {
    const std::vector<Program> ours = {
        {11000, 0, 1, "A"}, {11000, 0, 2, "B"}, {11100, 1, 3, "C"}, {11200, 0, 4, "D"}};
    auto db = Database(ours, kLists);
    auto ref = Database({{12000, 0, 9, "X"}, ours[3], ours[1]}, kLists);
    SetGroup(*db, 1, {0, 1, 2, 3});
    SetGroup(*ref, 1, {0, 1, 2});  // X D B

    const OrderResult result = ApplyReferenceOrder(*db, *ref);
    EXPECT_EQ(GroupEntries(*db, 1), (Entries{3, 1, 0, 2}));
    EXPECT_EQ(OrderResultText(result), "2 of 4 programs placed by the reference list");
}

TEST(ReferenceOrder, DuplicateKeysTakeEntriesInPresentOrder) {
    // Programs 0 and 1 share a key; the TV list holds program 0 twice.
    const std::vector<Program> ours = {
        {11000, 0, 1, "A1"}, {11000, 0, 1, "A2"}, {11100, 0, 2, "B"}};
    auto db = Database(ours, kLists);
    auto ref = Database({{11000, 0, 1, "K"}, ours[2]}, kLists);
    SetGroup(*db, 0, {0, 2, 0, 1});
    SetGroup(*ref, 0, {0, 0, 1});  // K K B

    const OrderResult result = ApplyReferenceOrder(*db, *ref);
    EXPECT_EQ(GroupEntries(*db, 0), (Entries{0, 0, 2, 1}));
    EXPECT_EQ(result.placed, 3);
}

TEST(ReferenceOrder, NameMatchesOnlyWhenNoKeyDoes) {
    const std::vector<Program> ours = {
        {11000, 0, 1, "Sport"},  // 0: name of the reference's first entry
        {11100, 0, 2, "Kino"},   // 1: key of the reference's first entry
        {11200, 0, 3, "News"},   // 2: matched by name only
        {11300, 0, 4, ""},       // 3: an empty name never matches
        {11400, 0, 5, "Twin"},   // 4, 5: the second reference "Twin" finds no key left
        {11500, 0, 6, "Twin"}};
    auto db = Database(ours, kLists);
    auto ref = Database(
        {{11100, 0, 2, "Sport"}, {19999, 1, 3, "News"}, {19998, 0, 7, ""}, {11400, 0, 5, "Twin"}},
        kLists);
    SetGroup(*db, 0, {5, 3, 0, 4, 2, 1});
    SetGroup(*ref, 0, {0, 1, 2, 3, 3});  // Sport/key of Kino, News, "", Twin, Twin

    const OrderResult result = ApplyReferenceOrder(*db, *ref);
    EXPECT_EQ(GroupEntries(*db, 0), (Entries{1, 2, 4, 5, 3, 0}));
    EXPECT_EQ(result.placed, 4);
    EXPECT_EQ(result.total, 6);
}

TEST(ReferenceOrder, BrokenReferencesNeitherPlaceNorArePlaced) {
    const std::vector<Program> ours = {{11000, 0, 1, "A"}, {11100, 0, 2, "B"}, {11200, 0, 3, "C"}};
    auto db = Database(ours, kLists);
    db->programs[2].setTransponderIndex(50);  // "C" on a transponder not in use
    auto ref = Database(ours, kLists);
    ref->programs[0].setTransponderIndex(60);  // the reference's "A" is broken too
    SetGroup(*db, 0, {0, 99, 2, 1});           // 99: a program not in use
    SetGroup(*ref, 0, {1, 2, 0, 77});

    const OrderResult result = ApplyReferenceOrder(*db, *ref);
    EXPECT_EQ(GroupEntries(*db, 0), (Entries{1, 0, 99, 2}));
    EXPECT_EQ(result.placed, 1);
    EXPECT_EQ(result.total, 4);
}

TEST(ReferenceOrder, FavouriteGroupsByTheFirstReferenceGroupOfTheirName) {
    const std::vector<Program> programs = {
        {11000, 0, 1, "A"}, {11100, 0, 2, "B"}, {11200, 0, 3, "C"}};
    auto db = Database(programs, {"TV", "Radio", "All", "Data", "Sport", "News", "Kids"});
    auto ref = Database(programs, {"TV", "Radio", "All", "Data", "News", "Sport", "Sport"});
    for (int slot = 2; slot < 7; ++slot) SetGroup(*db, slot, {0, 1, 2});
    SetGroup(*ref, 2, {2, 1, 0});
    SetGroup(*ref, 3, {2, 1, 0});  // the data list is no favourite group
    SetGroup(*ref, 4, {1, 2, 0});  // News
    SetGroup(*ref, 5, {2, 0, 1});  // the first Sport
    SetGroup(*ref, 6, {1, 0, 2});

    const OrderResult result = ApplyReferenceOrder(*db, *ref);
    EXPECT_EQ(GroupEntries(*db, 2), (Entries{0, 1, 2}));  // all programs: not touched
    EXPECT_EQ(GroupEntries(*db, 3), (Entries{0, 1, 2}));  // Data
    EXPECT_EQ(GroupEntries(*db, 4), (Entries{2, 0, 1}));  // Sport
    EXPECT_EQ(GroupEntries(*db, 5), (Entries{1, 2, 0}));  // News
    EXPECT_EQ(GroupEntries(*db, 6), (Entries{0, 1, 2}));  // Kids: no such reference group
    EXPECT_EQ(result.placed, 6);
    EXPECT_EQ(result.total, 6);  // TV and Radio are empty
}

TEST(ReferenceOrder, ASlotThreeNotNamedDataIsAFavouriteGroup) {
    const std::vector<Program> programs = {{11000, 0, 1, "A"}, {11100, 0, 2, "B"}};
    auto db = Database(programs, {"TV", "Radio", "All", "Dat"});
    auto ref = Database(programs, {"TV", "Radio", "All", "Dat"});
    SetGroup(*db, 3, {0, 1});
    SetGroup(*ref, 3, {1, 0});
    EXPECT_EQ(ApplyReferenceOrder(*db, *ref).placed, 2);
    EXPECT_EQ(GroupEntries(*db, 3), (Entries{1, 0}));
}

// ---- against a plain reading of the rule, on random lists ------------------------

bool InUse(const ChannelDatabase& db, uint16_t entry) {
    return entry < db.programCount &&
           int(db.programs[entry].transponderIndex()) < db.transponderCount;
}

bool SameKey(const ChannelDatabase& a, uint16_t x, const ChannelDatabase& b, uint16_t y) {
    const ProgramRecord& p = a.programs[x];
    const ProgramRecord& q = b.programs[y];
    const TransponderRecord& s = a.transponders[p.transponderIndex()];
    const TransponderRecord& t = b.transponders[q.transponderIndex()];
    return s.frequencyMhz == t.frequencyMhz && s.polarization() == t.polarization() &&
           p.serviceId == q.serviceId;
}

std::string NameOf(const ChannelDatabase& db, uint16_t entry) {
    const auto* name = reinterpret_cast<const char*>(db.programs[entry].name);
    return std::string(name, strnlen(name, kProgramNameLength));
}

Entries PlainOrder(const ChannelDatabase& db, const Entries& ours, const ChannelDatabase& ref,
                   const Entries& theirs, int& placed) {
    std::vector<bool> taken(ours.size(), false);
    Entries order;
    for (uint16_t r : theirs) {
        if (!InUse(ref, r)) continue;
        size_t pick = ours.size();
        for (size_t i = 0; i < ours.size() && pick == ours.size(); ++i) {
            if (!taken[i] && InUse(db, ours[i]) && SameKey(db, ours[i], ref, r)) pick = i;
        }
        for (size_t i = 0; i < ours.size() && pick == ours.size(); ++i) {
            if (!taken[i] && InUse(db, ours[i]) && !NameOf(ref, r).empty() &&
                NameOf(db, ours[i]) == NameOf(ref, r)) {
                pick = i;
            }
        }
        if (pick == ours.size()) continue;
        taken[pick] = true;
        order.push_back(ours[pick]);
        ++placed;
    }
    for (size_t i = 0; i < ours.size(); ++i) {
        if (!taken[i]) order.push_back(ours[i]);
    }
    return order;
}

// Keys and names from small pools, so that duplicates and name-only matches
// are common; some entries point past the tables.
std::unique_ptr<ChannelDatabase> RandomLists(std::mt19937& rng) {
    const char* names[] = {"", "A", "B", "C", "Sixteen byte nam"};
    std::vector<Program> programs(120);
    for (Program& p : programs) {
        p = {static_cast<uint16_t>(11000 + rng() % 4), static_cast<uint32_t>(rng() % 4),
             static_cast<uint16_t>(rng() % 6), names[rng() % 5]};
    }
    auto db = Database(programs, {"TV", "Radio", "All", "F1", "F2", "F1"});
    db->transponderCount = db->programCount = 110;  // 110 to 119 not in use
    for (int slot : {0, 1, 3, 4, 5}) {
        FavoriteGroup& g = db->groups[size_t(slot)];
        g.count = static_cast<uint16_t>(rng() % 200);
        for (int i = 0; i < g.count; ++i) g.programIndices[i] = static_cast<uint16_t>(rng() % 125);
    }
    return db;
}

TEST(ReferenceOrder, AgreesWithAPlainReadingOfTheRule) {
    std::mt19937 rng(2024);
    for (int round = 0; round < 20; ++round) {
        auto db = RandomLists(rng);
        auto ref = RandomLists(rng);
        const auto before = db->groups;
        const std::vector<uint8_t> snapshot = testing::Snapshot(*db);

        int expectedPlaced = 0;
        int expectedTotal = 0;
        std::vector<Entries> expected;
        // Slots 0, 1, 3 by theirs; our slot 4 "F2" by their 4; slot 5 "F1" by their 3.
        const std::pair<int, int> kByTheirs[] = {{0, 0}, {1, 1}, {3, 3}, {4, 4}, {5, 3}};
        for (auto [slot, theirs] : kByTheirs) {
            expected.push_back(PlainOrder(*db, GroupEntries(*db, slot), *ref,
                                          GroupEntries(*ref, theirs), expectedPlaced));
            expectedTotal += db->groups[size_t(slot)].count;
        }
        const OrderResult result = ApplyReferenceOrder(*db, *ref);
        EXPECT_EQ(result.placed, expectedPlaced);
        EXPECT_EQ(result.total, expectedTotal);
        size_t k = 0;
        for (int slot : {0, 1, 3, 4, 5}) EXPECT_EQ(GroupEntries(*db, slot), expected[k++]) << slot;
        EXPECT_EQ(GroupEntries(*db, 2),
                  (Entries(before[2].programIndices, before[2].programIndices + before[2].count)));

        // Only the order of list entries changed.
        for (size_t g = 0; g < kMaxGroups; ++g) {
            std::sort(db->groups[g].programIndices,
                      db->groups[g].programIndices + db->groups[g].count);
        }
        auto sorted = before;
        for (FavoriteGroup& g : sorted) std::sort(g.programIndices, g.programIndices + g.count);
        EXPECT_EQ(0, std::memcmp(sorted.data(), db->groups.data(), sizeof sorted));
        db->groups = before;
        EXPECT_EQ(testing::Snapshot(*db), snapshot);
    }
}

}  // namespace
}  // namespace sonvik
