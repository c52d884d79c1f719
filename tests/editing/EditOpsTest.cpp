// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "database/EditOps.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "database/Document.h"
#include "tests/editing/EditFixture.h"

namespace sonvik {
namespace {

using ::sonvik::testing::Bytes;
using ::sonvik::testing::EmptyDatabase;
using ::sonvik::testing::GroupEntries;
using ::sonvik::testing::ModelTestName;
using ::sonvik::testing::SetCounts;
using ::sonvik::testing::SetGroup;
using ::sonvik::testing::Snapshot;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// ---- RemoveProgramFromGroup ------------------------------------------------

struct RemoveCase {
    std::string name;
    // The group's entries before the call; they are copied into slot 4, the last of the five slots
    // in use.
    std::vector<uint16_t> before;
    // The program index passed to RemoveProgramFromGroup; it need not appear in the group, and the
    // absent cases expect no refusal.
    int program;
    // The cases show what the flag selects. When clear, only the first matching entry goes and no
    // value changes. When set, every matching entry goes and every entry above the program drops
    // by one. For example, {7, 5, 2} with program 4 becomes {6, 4, 2}.
    bool renumber;
    // The group's entries expected after the call, in order; its length is the expected count.
    std::vector<uint16_t> after;
};
// gtest calls this overload to print a parameter, so a failure shows the case's name rather than a
// dump of the struct's bytes.
void PrintTo(const RemoveCase& c, std::ostream* os) {
    *os << c.name;
}

class RemoveProgramFromGroupTest : public ::testing::TestWithParam<RemoveCase> {};

// Slot 4 is used so the call must find the right slot among several in use, not just slot 0.
TEST_P(RemoveProgramFromGroupTest, LeavesTheExpectedEntries) {
    const RemoveCase& c = GetParam();
    auto db = EmptyDatabase();
    // Only the group count matters here: the other tables stay empty because
    // RemoveProgramFromGroup only compares and lowers the stored indices.
    SetCounts(*db, 0, 0, 0, 5);
    FavoriteGroup& g = db->groups[4];
    g.count = static_cast<uint16_t>(c.before.size());
    std::copy(c.before.begin(), c.before.end(), g.programIndices);
    // A sentinel one place past the last entry in use. It shows whether the call wrote beyond the
    // count. For the empty case it sits at index 0.
    const uint16_t tail = 0xBEEF;  // the slot behind the entries in use
    g.programIndices[c.before.size()] = tail;

    RemoveProgramFromGroup(*db, 4, c.program, c.renumber);

    EXPECT_THAT(GroupEntries(*db, 4), ElementsAreArray(c.after));
    // The tail is only checked when nothing was removed. A removal shifts later entries down and
    // may rewrite the slots up to the old count, as the batch test near the end shows.
    if (c.after.size() == c.before.size()) {
        EXPECT_EQ(g.programIndices[c.before.size()], tail);
    }
}

// Each row's name becomes the test's name suffix, for example
// Cases/RemoveProgramFromGroupTest.SetRemovesEveryOccurrence/SetRemovesEveryOccurrence. Gtest only
// accepts letters, digits and underscores there, so the names keep to these.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemoveProgramFromGroupTest,
    ::testing::Values(
        RemoveCase{"DeletedProgramRenumbers", {7, 5, 2, 9}, 5, true, {6, 2, 8}},
        RemoveCase{"AbsentKeepsAllWhenClear", {7, 5, 2}, 4, false, {7, 5, 2}},
        RemoveCase{"AbsentStillLowersWhenSet", {7, 5, 2}, 4, true, {6, 4, 2}},
        RemoveCase{"ClearKeepsValues", {7, 2, 9}, 2, false, {7, 9}},
        RemoveCase{"ClearRemovesFirstOccurrenceOnly", {2, 7, 2}, 2, false, {7, 2}},
        RemoveCase{"SetRemovesEveryOccurrence", {2, 7, 2, 3}, 2, true, {6, 2}},
        RemoveCase{"EmptyGroup", {}, 0, true, {}},
        RemoveCase{"EntryPastTheTableIsOnlyCompared", {65000, 1, 4095}, 1, true, {64999, 4094}},
        RemoveCase{"LastEntry", {3, 8}, 8, false, {3}}),
    [](const auto& row) { return row.param.name; });

// Slot 2 lies past the two slots in use, and -1 and 30 lie outside the table. Each call must leave
// every byte that Snapshot covers as it was, whatever the flag.
TEST(RemoveProgramFromGroup, SlotNotInUseChangesNothing) {
    auto db = EmptyDatabase();
    SetCounts(*db, 0, 0, 0, 2);
    SetGroup(*db, 2, {1, 2, 3});
    const auto before = Snapshot(*db);
    RemoveProgramFromGroup(*db, 2, 2, false);
    RemoveProgramFromGroup(*db, -1, 2, true);
    RemoveProgramFromGroup(*db, 30, 2, true);
    EXPECT_EQ(Snapshot(*db), before);
}

// ---- Deleting programs, transponders and satellites -------------------------

// Programs carry their original index in serviceId, transponders in tpExtra5,
// satellites in satExtra3, so moved records can be recognised.
void FillPrograms(ChannelDatabase& db, std::initializer_list<uint32_t> transponderOfProgram) {
    // Record i gets serviceId 100 + i, so after a delete the survivors can be told apart by their
    // original position.
    int i = 0;
    for (uint32_t t : transponderOfProgram) {
        ProgramRecord& p = db.programs[static_cast<size_t>(i)];
        p.serviceWord = 0xA0000000u;  // high bits that must survive renumbering
        p.setTransponderIndex(t);
        p.serviceId = static_cast<uint16_t>(100 + i);
        ++i;
    }
}

// Transponder i gets tpExtra5 200 + i. Its word starts with the top twelve bits set, so a
// satellite renumbering that disturbed them shows in `word >> 20`.
void FillTransponders(ChannelDatabase& db, std::initializer_list<uint32_t> satelliteOfTransponder) {
    int i = 0;
    for (uint32_t s : satelliteOfTransponder) {
        TransponderRecord& t = db.transponders[static_cast<size_t>(i)];
        t.word = 0xFFF00000u;
        t.setSatelliteIndex(s);
        t.tpExtra5 = static_cast<uint16_t>(200 + i);
        ++i;
    }
}

// Only records below programCount are read. The freed slot left at the old end after a delete is
// deliberately excluded and checked separately.
std::vector<int> ProgramIds(const ChannelDatabase& db) {
    std::vector<int> ids;
    for (int i = 0; i < db.programCount; ++i) ids.push_back(db.programs[size_t(i)].serviceId);
    return ids;
}

// These are the transponder indices of the programs in use, in table order; they show both which
// programs survived and how their references were lowered.
std::vector<uint32_t> ProgramTransponders(const ChannelDatabase& db) {
    std::vector<uint32_t> t;
    for (int i = 0; i < db.programCount; ++i)
        t.push_back(db.programs[size_t(i)].transponderIndex());
    return t;
}

// There are ten programs on transponder 0, and five group slots in use each list {7, 5, 2, 9}.
// Deleting program 5 drops entry 5 from every group in use and lowers 7 and 9 to 6 and 8, giving
// {6, 2, 8}. Slot 5 lies past groupCount and must keep its raw entries.
TEST(DeleteProgram, RenumbersEveryGroupInUse) {
    auto db = EmptyDatabase();
    FillPrograms(*db, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    SetCounts(*db, 1, 1, 10, 5);
    for (int slot = 0; slot < 5; ++slot) SetGroup(*db, slot, {7, 5, 2, 9});
    SetGroup(*db, 5, {7, 5, 2, 9});  // beyond groupCount: untouched
    db->settings.currentProgram = 9;

    DeleteProgram(*db, 5);

    EXPECT_EQ(db->programCount, 9);
    EXPECT_EQ(db->programCount, 9);
    EXPECT_THAT(ProgramIds(*db), ElementsAre(100, 101, 102, 103, 104, 106, 107, 108, 109));
    // Records after 5 move down one place. Slot 9 is past the new count 9, and it still holds the
    // bytes of program 109, which now also sit in slot 8.
    EXPECT_EQ(db->programs[9].serviceId, 109) << "the freed slot keeps its old bytes";
    for (int slot = 0; slot < 5; ++slot) EXPECT_THAT(GroupEntries(*db, slot), ElementsAre(6, 2, 8));
    EXPECT_THAT(GroupEntries(*db, 5), ElementsAre(7, 5, 2, 9));
    // The cursor was on 9, which no longer exists with nine programs left, so it is expected at
    // the new last record, 8.
    EXPECT_EQ(db->settings.currentProgram, 8);
}

// Program 2 appears twice in slot 3. Deleting it must remove both copies, because a copy left
// behind would name an index past the new count.
TEST(DeleteProgram, ProgramListedTwiceLeavesNoStaleEntry) {
    auto db = EmptyDatabase();
    FillPrograms(*db, {0, 0, 0});
    SetCounts(*db, 1, 1, 3, 4);
    SetGroup(*db, 2, {0, 1, 2});
    SetGroup(*db, 3, {2, 0, 2});

    DeleteProgram(*db, 2);

    EXPECT_THAT(GroupEntries(*db, 2), ElementsAre(0, 1));
    EXPECT_THAT(GroupEntries(*db, 3), ElementsAre(0));
}

// Deleting transponder 3 removes programs 0 and 4, with ids 100 and 104, which both use it.
// Program references to transponders above 3 drop by one: 5 becomes 4, 9 becomes 8, 8 becomes 7
// and 4095 becomes 4094. Group entries are mapped to the survivors' new positions, so old 7
// becomes 5 and old 1 becomes 0.
TEST(DeleteTransponder, RemovesItsProgramsAndRenumbersTheRest) {
    auto db = EmptyDatabase();
    FillTransponders(*db, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // Programs 0 and 4 on transponder 3, program 7 on transponder 8; program 8
    // holds a loaded reference past the table.
    FillPrograms(*db, {3, 1, 2, 5, 3, 9, 2, 8, 4095});
    SetCounts(*db, 1, 10, 9, 3);
    SetGroup(*db, 0, {0, 7, 4, 1});
    SetGroup(*db, 1, {8, 4});
    SetGroup(*db, 2, {0, 1, 2, 3, 4, 5, 6, 7, 8});
    db->settings.currentTransponder = 9;
    db->settings.currentProgram = 8;

    DeleteTransponder(*db, 3);

    EXPECT_EQ(db->transponderCount, 9);
    EXPECT_EQ(db->transponderCount, 9);
    // Transponder records after 3 move down one slot, so slot 3 now holds the record that started
    // as 4, tagged 204.
    EXPECT_EQ(db->transponders[3].tpExtra5, 204);
    EXPECT_EQ(db->programCount, 7);
    EXPECT_EQ(db->programCount, 7);
    EXPECT_THAT(ProgramIds(*db), ElementsAre(101, 102, 103, 105, 106, 107, 108));
    EXPECT_THAT(ProgramTransponders(*db), ElementsAre(1, 2, 4, 8, 2, 7, 4094));
    // Slot 5 holds old program 7, whose transponder index went from 8 to 7. Its top nibble 0xA,
    // set by FillPrograms, must be untouched.
    EXPECT_EQ(db->programs[5].serviceWord >> 28, 0xAu) << "only the index bits change";
    // Group 0 was {0, 7, 4, 1}. Programs 0 and 4 are gone, old 7 is now 5 and old 1 is now 0,
    // which gives {5, 0}.
    EXPECT_THAT(GroupEntries(*db, 0), ElementsAre(5, 0));
    EXPECT_THAT(GroupEntries(*db, 1), ElementsAre(6));
    EXPECT_THAT(GroupEntries(*db, 2), ElementsAre(0, 1, 2, 3, 4, 5, 6));
    // Both cursors are clamped to the last record in use: transponder 9 becomes 8 with nine left,
    // and program 8 becomes 6 with seven left.
    EXPECT_EQ(db->settings.currentTransponder, 8);
    EXPECT_EQ(db->settings.currentProgram, 6);
}

// No transponder uses satellite 1, so nothing cascades. Only the satellite references above 1
// drop, turning {0, 2, 2, 0, 3} into {0, 1, 1, 0, 2}, and the program and transponder counts stay
// 5.
TEST(DeleteSatellite, WithoutTranspondersOnlyLowersLaterReferences) {
    auto db = EmptyDatabase();
    FillTransponders(*db, {0, 2, 2, 0, 3});
    FillPrograms(*db, {0, 1, 2, 3, 4});
    SetCounts(*db, 4, 5, 5, 3);
    for (int i = 0; i < 4; ++i)
        db->satellites[size_t(i)].satExtra3 = static_cast<uint16_t>(300 + i);

    DeleteSatellite(*db, 1);

    EXPECT_EQ(db->satelliteCount, 3);
    EXPECT_EQ(db->satelliteCount, 3);
    // Satellites 2 and 3 moved down, so slot 1 now carries tag 302. Slot 3 is past the new count
    // of 3 and keeps its old bytes.
    EXPECT_EQ(db->satellites[1].satExtra3, 302);
    EXPECT_EQ(db->satellites[3].satExtra3, 303) << "the freed slot keeps its old bytes";
    std::vector<uint32_t> sats;
    for (int i = 0; i < 5; ++i) sats.push_back(db->transponders[size_t(i)].satelliteIndex());
    EXPECT_THAT(sats, ElementsAre(0, 1, 1, 0, 2));
    EXPECT_EQ(db->transponders[1].word >> 20, 0xFFFu) << "only the index bits change";
    EXPECT_EQ(db->transponderCount, 5);
    EXPECT_EQ(db->programCount, 5);
}

// Transponders 0, 2 and 4 are on satellite 1 and go with it, taking programs 0, 2 and 4 with them.
// The survivors are transponders 1 and 3, now 0 and 1, and programs 1, 3, 5 and 6, now 0 to 3.
TEST(DeleteSatellite, CascadesThroughTranspondersToPrograms) {
    auto db = EmptyDatabase();
    FillTransponders(*db, {1, 0, 1, 2, 1});
    FillPrograms(*db, {0, 1, 2, 3, 4, 1, 3});
    SetCounts(*db, 3, 5, 7, 3);
    SetGroup(*db, 0, {6, 5, 1, 3});
    SetGroup(*db, 2, {0, 1, 2, 3, 4, 5, 6});

    DeleteSatellite(*db, 1);

    EXPECT_EQ(db->satelliteCount, 2);
    EXPECT_EQ(db->transponderCount, 2);
    std::vector<int> tps;
    for (int i = 0; i < 2; ++i) tps.push_back(db->transponders[size_t(i)].tpExtra5);
    // These tags show that the transponders which started at positions 1 and 3 remain, in their
    // original order.
    EXPECT_THAT(tps, ElementsAre(201, 203));
    // Transponder 1 was on satellite 0 and stays 0. Transponder 3 was on satellite 2, which drops
    // to 1 once satellite 1 is gone.
    EXPECT_EQ(db->transponders[0].satelliteIndex(), 0u);
    EXPECT_EQ(db->transponders[1].satelliteIndex(), 1u);
    EXPECT_THAT(ProgramIds(*db), ElementsAre(101, 103, 105, 106));
    EXPECT_THAT(ProgramTransponders(*db), ElementsAre(0, 1, 0, 1));
    // Group 0 was {6, 5, 1, 3}, and with the mapping 1→0, 3→1, 5→2, 6→3 it becomes {3, 2, 0, 1}.
    EXPECT_THAT(GroupEntries(*db, 0), ElementsAre(3, 2, 0, 1));
    EXPECT_THAT(GroupEntries(*db, 2), ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(db->programCount, 4);
    EXPECT_EQ(db->transponderCount, 2);
}

// ---- Cursor rule and refused deletes, over all four tables -------------------

enum class Table { kSatellite, kTransponder, kProgram, kGroup };

// This bundles each table's delete, count and cursor accessors so that one test body covers
// satellites, transponders, programs and groups alike.
struct TableOps {
    std::function<void(ChannelDatabase&, int)> remove;
    std::function<int(const ChannelDatabase&)> count;
    std::function<int(const ChannelDatabase&)> cursor;
    // The cursor is narrowed to the settings field's own width: uint8_t for groups and uint16_t
    // for the other tables.
    std::function<void(ChannelDatabase&, int)> setCursor;
};

TableOps OpsFor(Table table) {
    switch (table) {
        case Table::kSatellite:
            // The delete functions return a Status. A std::function with a void result still
            // accepts them and discards that value, which these tests do not need.
            return {DeleteSatellite, [](const auto& db) { return int(db.satelliteCount); },
                    [](const auto& db) { return int(db.settings.currentSatellite); },
                    [](auto& db, int c) { db.settings.currentSatellite = uint16_t(c); }};
        case Table::kTransponder:
            return {DeleteTransponder, [](const auto& db) { return int(db.transponderCount); },
                    [](const auto& db) { return int(db.settings.currentTransponder); },
                    [](auto& db, int c) { db.settings.currentTransponder = uint16_t(c); }};
        case Table::kProgram:
            return {DeleteProgram, [](const auto& db) { return int(db.programCount); },
                    [](const auto& db) { return int(db.settings.currentProgram); },
                    [](auto& db, int c) { db.settings.currentProgram = uint16_t(c); }};
        case Table::kGroup:
            return {DeleteGroup, [](const auto& db) { return int(db.groupCount); },
                    [](const auto& db) { return int(db.settings.currentGroup); },
                    [](auto& db, int c) { db.settings.currentGroup = uint8_t(c); }};
    }
    // This is reached only for a value outside the four enumerators. The functions returned here
    // are empty.
    return {};
}

// A database of `n` records in every table, unrelated to one another (each
// satellite one transponder, each transponder one program) so a delete
// removes one record of each table below it.
std::unique_ptr<ChannelDatabase> ChainDatabase(int n) {
    // Satellite i has transponder i and transponder i has program i, so a delete at index k in any
    // table removes exactly one record from each table below it.
    auto db = EmptyDatabase();
    for (int i = 0; i < n; ++i) {
        db->transponders[size_t(i)].setSatelliteIndex(uint32_t(i));
        db->programs[size_t(i)].setTransponderIndex(uint32_t(i));
    }
    // All four counts are n. The group slots hold no entries, so DeleteGroup sees n slots to
    // choose from.
    SetCounts(*db, n, n, n, n);
    return db;
}

// These fields hold the records in every table, the cursor set before the delete, the index
// deleted, and the expected count and cursor afterwards.
struct CursorCase {
    std::string name;
    int count, cursor, deleted;
    // In every case the cursor either stays or drops to the new last index, and it is 0 when the
    // table is left empty. For example, count 3 with cursor 9 becomes count 2 with cursor 1.
    int countAfter, cursorAfter;
};
void PrintTo(const CursorCase& c, std::ostream* os) {
    *os << c.name;
}

// These names also form part of the generated test names, so they keep to letters only.
std::string TableName(Table table) {
    switch (table) {
        case Table::kSatellite:
            return "Satellite";
        case Table::kTransponder:
            return "Transponder";
        case Table::kProgram:
            return "Program";
        case Table::kGroup:
            return "Group";
    }
    return {};
}
void PrintTo(Table table, std::ostream* os) {
    *os << TableName(table);
}

// The parameter pairs a table with a cursor case, and Combine yields all 4 × 5 pairings.
class CursorRuleTest : public ::testing::TestWithParam<std::tuple<Table, CursorCase>> {};

TEST_P(CursorRuleTest, ClampsToTheRecordsInUse) {
    // Both names bind to members of the tuple held by GetParam, so nothing is copied.
    const auto& [table, c] = GetParam();
    const TableOps ops = OpsFor(table);
    auto db = ChainDatabase(c.count);
    ops.setCursor(*db, c.cursor);

    // A deleted index equal to the cursor leaves the cursor where it was. After the delete it
    // points at the record that moved into that place, as in CursorOnDeletedStays.
    ops.remove(*db, c.deleted);

    EXPECT_EQ(ops.count(*db), c.countAfter);
    EXPECT_EQ(ops.cursor(*db), c.cursorAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CursorRuleTest,
    ::testing::Combine(::testing::Values(Table::kSatellite, Table::kTransponder, Table::kProgram,
                                         Table::kGroup),
                       ::testing::Values(CursorCase{"LastOfFive", 5, 4, 4, 4, 3},
                                         CursorCase{"OnlyRecord", 1, 0, 0, 0, 0},
                                         CursorCase{"CursorBelowStays", 5, 2, 4, 4, 2},
                                         CursorCase{"CursorOnDeletedStays", 5, 2, 2, 4, 2},
                                         CursorCase{"CursorAlreadyPast", 3, 9, 0, 2, 1})),
    [](const auto& row) {
        // This gives names such as "SatelliteLastOfFive": the table first, then the case.
        return TableName(std::get<0>(row.param)) + std::get<1>(row.param).name;
    });

// The parameters are the table, the record count (0 or 3) and an index. Every index tried lies
// outside 0 to count - 1, so all 32 combinations must be refused.
class RefusedDeleteTest : public ::testing::TestWithParam<std::tuple<Table, int, int>> {};

TEST_P(RefusedDeleteTest, ChangesNothing) {
    const auto& [table, count, index] = GetParam();
    auto db = ChainDatabase(count);
    // A group with entries means that any renumbering of group entries by a refused delete would
    // show up in the snapshot.
    SetGroup(*db, 0, {0, 1, 2});
    const auto before = Snapshot(*db);
    OpsFor(table).remove(*db, index);
    EXPECT_EQ(Snapshot(*db), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedDeleteTest,
    ::testing::Combine(::testing::Values(Table::kSatellite, Table::kTransponder, Table::kProgram,
                                         Table::kGroup),
                       ::testing::Values(0, 3), ::testing::Values(-1, 3, 30, 4000)),
    [](const auto& row) {
        // Gtest names may not contain '-', so a negative index is spelled out, as in
        // "ProgramOf3AtMinus1".
        const int index = std::get<2>(row.param);
        return TableName(std::get<0>(row.param)) + "Of" + std::to_string(std::get<1>(row.param)) +
               "At" + (index < 0 ? "Minus" + std::to_string(-index) : std::to_string(index));
    });

// ---- Adding -----------------------------------------------------------------

TEST(AddSatellite, FillsTheDefaultsAndKeepsTheOtherBits) {
    // The slot past the two satellites in use is filled with 0xFF. The expectations then separate
    // the fields AddSatellite sets from the bits it keeps.
    auto db = EmptyDatabase(kModel300005);
    SetCounts(*db, 2, 0, 0, 0);
    // The option word carries the value 2 at bit 9, and the new satellite's mode bits are expected
    // to take that 2.
    db->settings.optionWordA = 2u << 9;
    SatelliteRecord& slot = db->satellites[2];
    std::memset(&slot, 0xFF, sizeof slot);  // what a deleted satellite left behind

    ASSERT_TRUE(AddSatellite(*db, Bytes("Astra 19.2E"), CodePage()).ok());

    EXPECT_EQ(db->satelliteCount, 3);
    EXPECT_EQ(db->satelliteCount, 3);
    // The cursor moves to the added satellite, index 2.
    EXPECT_EQ(db->settings.currentSatellite, 2);
    EXPECT_EQ(slot.modeBits(), 2u);
    EXPECT_EQ(slot.inUse(), 1u);
    EXPECT_EQ(slot.selected(), 0u);
    EXPECT_EQ(slot.stateWord >> 5, 0xFFFFFFFFu >> 5) << "bits 5-31 keep what the slot held";
    // For example, 0xFFFFFFFF with bits 1 to 9, that is mask 0x3FE, cleared gives 0xFFFFFC01.
    EXPECT_EQ(slot.lnbWord, 0xFFFFFC01u) << "bits 1-9 cleared, bit 0 and 10-31 kept";
    EXPECT_EQ(slot.satExtra3, 0xFFFF);
    EXPECT_EQ(slot.satExtra4, 0xFF);
    EXPECT_EQ(slot.satExtra7, 0);
    EXPECT_EQ(slot.lnbFreqHigh, 5150);
    EXPECT_EQ(slot.lnbFreqLow, 5150);
    // STREQ needs a zero byte after the 11 characters, so the bytes of the name field after the
    // text must have been cleared over the 0xFF fill.
    EXPECT_STREQ(reinterpret_cast<const char*>(slot.name), "Astra 19.2E");
}

// Twenty-six letters go in and only the first 21 are kept. The field then holds no terminating
// zero, so the comparison reads exactly 21 bytes.
TEST(AddSatellite, NameFillsAtMostTheField) {
    auto db = EmptyDatabase();
    ASSERT_TRUE(AddSatellite(*db, Bytes("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), CodePage()).ok());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(db->satellites[0].name), 21),
              "ABCDEFGHIJKLMNOPQRSTU");
    // In an empty database lnbWord is expected to be 0, so it still being 0 shows that the
    // truncated name wrote nothing past its field.
    EXPECT_EQ(db->satellites[0].lnbWord, 0u) << "the name stays inside its field";
}

// These are the per-model satellite and group limits that EmptyDatabase(code) is expected to
// install.
struct CapacityCase {
    ModelCode code;
    int maxSatellites, maxGroups;
};

void PrintTo(const CapacityCase& c, std::ostream* os) {
    *os << ModelTestName(c.code) << ", " << c.maxSatellites << " satellites, " << c.maxGroups
        << " groups";
}

class CapacityTest : public ::testing::TestWithParam<CapacityCase> {};

// Starting one below the limit, the first add must succeed, reach the limit and move the cursor to
// the new last index. The second add must fail without changing any byte.
TEST_P(CapacityTest, AddSatelliteStopsAtTheModelLimit) {
    const CapacityCase& c = GetParam();
    auto db = EmptyDatabase(c.code);
    SetCounts(*db, c.maxSatellites - 1, 0, 0, 0);

    ASSERT_TRUE(AddSatellite(*db, Bytes("last"), CodePage()).ok());
    EXPECT_EQ(db->satelliteCount, c.maxSatellites);
    EXPECT_EQ(db->settings.currentSatellite, c.maxSatellites - 1);

    const auto before = Snapshot(*db);
    EXPECT_FALSE(AddSatellite(*db, Bytes("one too many"), CodePage()).ok());
    EXPECT_EQ(Snapshot(*db), before);
}

// Groups are added one by one from an empty table. Each add before the limit must succeed; the one
// at the limit must fail and leave every byte as it was.
TEST_P(CapacityTest, AddGroupStopsAtTheModelLimit) {
    const CapacityCase& c = GetParam();
    auto db = EmptyDatabase(c.code);
    for (int i = 0; i < c.maxGroups; ++i) ASSERT_TRUE(AddGroup(*db, Bytes("G")).ok());
    EXPECT_EQ(db->groupCount, c.maxGroups);
    EXPECT_EQ(db->groupCount, c.maxGroups);

    const auto before = Snapshot(*db);
    EXPECT_FALSE(AddGroup(*db, Bytes("one too many")).ok());
    EXPECT_EQ(Snapshot(*db), before);
}

// Models differ in satellite limit (400 or 360) and group limit (30 or 25). The test names use the
// model code in decimal.
INSTANTIATE_TEST_SUITE_P(
    Models, CapacityTest,
    ::testing::Values(CapacityCase{kModel5, 400, 30}, CapacityCase{kModel300005, 360, 30},
                      CapacityCase{kModel400005, 400, 30}, CapacityCase{kModel600005, 400, 30},
                      CapacityCase{kModel600009, 400, 30}, CapacityCase{kModel209, 360, 30},
                      CapacityCase{kModel8209, 360, 25}),
    [](const auto& row) { return "Model" + std::to_string(row.param.code); });

// The descriptor's limits exceed the fixed tables, so the refusal at kMaxSatellites and kMaxGroups
// must come from the table size itself.
TEST(AddSatellite, NeverPassesTheCommonTable) {
    auto db = EmptyDatabase();
    db->capacity.maxSatellites = 1000;  // a descriptor that claims more than the table holds
    db->capacity.maxGroups = 1000;
    SetCounts(*db, kMaxSatellites, 0, 0, kMaxGroups);
    EXPECT_FALSE(AddSatellite(*db, Bytes("x"), CodePage()).ok());
    EXPECT_FALSE(AddGroup(*db, Bytes("x")).ok());
    EXPECT_EQ(db->satelliteCount, kMaxSatellites);
    EXPECT_EQ(db->groupCount, kMaxGroups);
}

// Slot 1 is filled with 0x5A. The expectations below show that AddGroup zeroes the whole slot,
// entries included, before writing the name.
TEST(AddGroup, StoresTenBytesOfTheNameInAZeroedSlot) {
    auto db = EmptyDatabase();
    SetCounts(*db, 0, 0, 0, 1);
    db->settings.currentGroup = 0;
    std::memset(&db->groups[1], 0x5A, sizeof(FavoriteGroup));

    ASSERT_TRUE(AddGroup(*db, Bytes("ABCDEFGHIJKLMNOP")).ok());
    const FavoriteGroup& g = db->groups[1];
    // Sixteen letters go in, and only 10 bytes are stored, with no terminator in the field.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(g.name), 10), "ABCDEFGHIJ");
    EXPECT_EQ(g.count, 0);
    EXPECT_TRUE(std::all_of(std::begin(g.programIndices), std::end(g.programIndices),
                            [](uint16_t e) { return e == 0; }));
    EXPECT_EQ(db->groupCount, 2);
    // Unlike AddSatellite, adding a group leaves the cursor on the group it was on.
    EXPECT_EQ(db->settings.currentGroup, 0) << "the cursor stays";

    ASSERT_TRUE(AddGroup(*db, Bytes("Sport")).ok());
    // A name shorter than the field is padded with zeros to all 10 bytes.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(db->groups[2].name), 10),
              std::string("Sport\0\0\0\0\0", 10));
}

// ---- StoreTransponder ---------------------------------------------------------

TEST(StoreTransponder, UpdateChangesTuningOnly) {
    // Transponder 6 is on satellite 3. The update passes satellite 2, index 6, frequency 950,
    // symbol rate 220 and polarization 1.
    auto db = EmptyDatabase();
    FillTransponders(*db, {0, 0, 0, 1, 1, 1, 3, 3});
    SetCounts(*db, 4, 8, 0, 0);
    db->settings.currentTransponder = 2;
    const uint32_t wordBefore = db->transponders[6].word;

    ASSERT_TRUE(StoreTransponder(*db, 950, 220, 1, 2, 6).ok());

    const TransponderRecord& t = db->transponders[6];
    EXPECT_EQ(t.frequencyMhz, 950);
    EXPECT_EQ(t.symbolRate, 220);
    EXPECT_EQ(t.polarization(), 1u);
    EXPECT_EQ(t.satelliteIndex(), 3u) << "the satellite argument is ignored";
    // Only bits 10 and 11, the polarization, may differ in the word. The satellite index and the
    // high bits set by FillTransponders stay.
    EXPECT_EQ(t.word & ~(3u << 10), wordBefore & ~(3u << 10));
    EXPECT_EQ(t.tpExtra5, 206);
    EXPECT_EQ(db->transponderCount, 8);
    EXPECT_EQ(db->settings.currentTransponder, 2);
}

// Index -1 asks for an append, which goes into slot 1, after the one transponder in use. The slot
// is filled with 0xFF so that kept bits can be told from set ones.
TEST(StoreTransponder, AppendSetsTheDefaults) {
    auto db = EmptyDatabase();
    SetCounts(*db, 3, 1, 0, 0);
    TransponderRecord& slot = db->transponders[1];
    std::memset(&slot, 0xFF, sizeof slot);

    ASSERT_TRUE(StoreTransponder(*db, 0x12F01, 27500, 6, 2, -1).ok());

    EXPECT_EQ(db->transponderCount, 2);
    EXPECT_EQ(db->transponderCount, 2);
    // The cursor is not moved to the appended record 1.
    EXPECT_EQ(db->settings.currentTransponder, 0);
    EXPECT_EQ(slot.tpExtra1(), 0u);
    EXPECT_EQ(slot.satelliteIndex(), 2u);
    // Polarization 6 is stored as 6 & 3, which is 2.
    EXPECT_EQ(slot.polarization(), 2u) << "the low two bits";
    EXPECT_EQ(slot.tpExtra2(), 0u);
    EXPECT_EQ(slot.tpExtra3(), 0xFFFu) << "kept from the slot";
    // The frequency 0x12F01 keeps only its low 16 bits, 0x2F01.
    EXPECT_EQ(slot.frequencyMhz, 0x2F01);
    EXPECT_EQ(slot.symbolRate, 27500);
    EXPECT_EQ(slot.tpExtra4, 0);
    EXPECT_EQ(slot.tpExtra5, 0);
    EXPECT_EQ(slot.tpExtra6, 0);
    EXPECT_EQ(slot.tpTag[0], 0x20);
    EXPECT_EQ(slot.tpTag[1], 0x00);
}

// These fields are the satellite and transponder counts, then the satellite and index arguments.
// Index -1 means append; any other negative index is refused.
struct RefusedStoreCase {
    std::string name;
    int satellites, transponders;
    int satellite, index;
};
void PrintTo(const RefusedStoreCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedStoreTest : public ::testing::TestWithParam<RefusedStoreCase> {};

// Each row must be refused with every byte that Snapshot covers left as it was, before
// StoreTransponder writes anything.
TEST_P(RefusedStoreTest, ReturnsFalseAndChangesNothing) {
    const RefusedStoreCase& c = GetParam();
    auto db = EmptyDatabase();
    SetCounts(*db, c.satellites, c.transponders, 0, 0);
    const auto before = Snapshot(*db);
    EXPECT_FALSE(StoreTransponder(*db, 11000, 27500, 1, c.satellite, c.index).ok());
    EXPECT_EQ(Snapshot(*db), before);
}

// Appends are checked against capacity, against no satellites, and against a satellite index
// outside 0 to count - 1. Updates are checked against indices at or past the count and below -1.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedStoreTest,
    ::testing::Values(RefusedStoreCase{"AppendAtCapacity", 3, kMaxTransponders, 0, -1},
                      RefusedStoreCase{"AppendWithoutSatellites", 0, 0, 0, -1},
                      RefusedStoreCase{"AppendForSatelliteNotInUse", 3, 5, 3, -1},
                      RefusedStoreCase{"AppendForNegativeSatellite", 3, 5, -2, -1},
                      RefusedStoreCase{"UpdatePastTheCount", 3, 5, 0, 5},
                      RefusedStoreCase{"UpdatePastTheTable", 3, 5, 0, 4000},
                      RefusedStoreCase{"UpdateBelowZero", 3, 5, 0, -2}),
    [](const auto& row) { return row.param.name; });

// ---- DeleteGroup ----------------------------------------------------------------

TEST(DeleteGroup, OnlyGroupLeavesAnEmptyZeroedTable) {
    // AddGroup makes slot 0 the only group, and SetGroup gives it entries so the zeroing after the
    // delete has something to clear.
    auto db = EmptyDatabase();
    ASSERT_TRUE(AddGroup(*db, Bytes("TV")).ok());
    SetGroup(*db, 0, {1, 2, 3});

    // With no group left, the count and cursor are 0 and every byte of slot 0 is zero, name and
    // entries included.
    DeleteGroup(*db, 0);

    EXPECT_EQ(db->groupCount, 0);
    EXPECT_EQ(db->groupCount, 0);
    EXPECT_EQ(db->settings.currentGroup, 0);
    const auto* bytes = reinterpret_cast<const uint8_t*>(&db->groups[0]);
    EXPECT_TRUE(
        std::all_of(bytes, bytes + sizeof(FavoriteGroup), [](uint8_t b) { return b == 0; }));
}

// There are eight groups, G0 to G7, and group i lists {i, i + 10}. Deleting 5 moves groups 6 and 7
// down to 5 and 6 and zeroes slot 7.
TEST(DeleteGroup, MovesLaterGroupsDownAndZeroesTheFreedSlot) {
    auto db = EmptyDatabase();
    for (int i = 0; i < 8; ++i) {
        // Appended, not "G" + ...: GCC 12 at -O3 takes that for an overlapping copy.
        const std::string name = std::string("G").append(std::to_string(i));
        ASSERT_TRUE(AddGroup(*db, Bytes(name)).ok());
        SetGroup(*db, i, {uint16_t(i), uint16_t(i + 10)});
        // These per-group words live in the settings, not in the group records. The test checks
        // that the delete leaves them in place.
        db->settings.groupWords[i] = uint16_t(500 + i);
    }
    db->settings.currentGroup = 7;

    DeleteGroup(*db, 5);

    EXPECT_EQ(db->groupCount, 7);
    EXPECT_STREQ(reinterpret_cast<const char*>(db->groups[5].name), "G6");
    EXPECT_STREQ(reinterpret_cast<const char*>(db->groups[6].name), "G7");
    EXPECT_THAT(GroupEntries(*db, 6), ElementsAre(7, 17));
    EXPECT_EQ(db->groups[7].count, 0);
    EXPECT_EQ(db->groups[7].name[0], 0);
    EXPECT_EQ(db->groups[7].programIndices[1], 0);
    // Slot 5 keeps 505, the word of the deleted group, rather than taking group 6's word 506.
    EXPECT_EQ(db->settings.groupWords[5], 505) << "group attributes are not moved";
    // The cursor was on 7, which is now past the count of 7, so it drops to 6.
    EXPECT_EQ(db->settings.currentGroup, 6);
}

// ---- what each operation reports --------------------------------------------

// Two satellites, three transponders, four programs; the TV, Radio and
// All-programs lists, "Data" and a favourite group.
std::unique_ptr<ChannelDatabase> StatusFixture() {
    // Transponder 0 is on satellite 0 and transponders 1 and 2 on satellite 1. Programs 2 and 3
    // share transponder 2.
    auto db = EmptyDatabase();
    FillTransponders(*db, {0, 1, 1});
    FillPrograms(*db, {0, 1, 2, 2});
    for (int g = 0; g < 5; ++g) {
        const char* names[] = {"TV", "Radio", "All", "Data", "Fav"};
        // Only the letters are copied. Whatever follows them in each name field is what
        // EmptyDatabase left there.
        std::memcpy(db->groups[size_t(g)].name, names[g], std::strlen(names[g]));
    }
    SetGroup(*db, 0, {0, 1});
    SetGroup(*db, 1, {2});
    SetGroup(*db, 2, {0, 1, 2, 3});
    SetGroup(*db, 4, {1});
    SetCounts(*db, 2, 3, 4, 5);
    return db;
}

// This holds a named edit and its expected status. The message is only compared for refusals,
// meaning codes other than kOk and kUnchanged.
struct StatusCase {
    const char* name;
    std::function<Status(ChannelDatabase&)> edit;
    StatusCode code;      // kOk when it changes the database
    std::string message;  // a refusal's whole text
};
void PrintTo(const StatusCase& c, std::ostream* os) {
    *os << c.name;
}

class Reports : public ::testing::TestWithParam<StatusCase> {};

// Run as the pages and irdtool run them: a change is one step of the
// history, nothing changed and a refusal are none, and a refusal leaves every
// byte as it was.
TEST_P(Reports, ChangedUnchangedOrRefusedWithItsText) {
    // The fixture is loaded through Apply and the history is then reset, so only the edit under
    // test can add a step.
    const StatusCase& c = GetParam();
    DocumentCore doc;
    auto fixture = StatusFixture();
    doc.Apply("Set up", [&](ChannelDatabase& d) {
        d.image = std::move(fixture->image);
        // The cast assigns only the DatabaseRecords base part of the fixture; the image is moved
        // in separately on the line before.
        static_cast<DatabaseRecords&>(d) = *fixture;
    });
    doc.ResetHistory();
    // This snapshot is taken from the document after setup, so a refusal is compared against
    // exactly what the edit saw.
    const auto before = Snapshot(doc.database());

    const Status status = doc.Apply(c.name, c.edit);

    EXPECT_EQ(status.code(), c.code) << status.message();
    // changed() must be true for kOk and false for every other code, kUnchanged included.
    EXPECT_EQ(status.changed(), c.code == StatusCode::kOk);
    EXPECT_EQ(doc.history().StepCount(), c.code == StatusCode::kOk ? 1u : 0u);
    // kUnchanged carries no text to check, and its bytes are not compared; only refusals are held
    // to both.
    if (c.code != StatusCode::kOk && c.code != StatusCode::kUnchanged) {
        EXPECT_EQ(status.message(), c.message);
        EXPECT_EQ(Snapshot(doc.database()), before);
    }
}

// An empty list, which DeletePrograms must report as kUnchanged.
const std::vector<int> kNone;
// Program 9 is past the four in use and 3 appears twice, so a batch call has to skip the missing
// program and the repeat.
const int kSome[] = {3, 9, 0, 3};

INSTANTIATE_TEST_SUITE_P(
    Operations, Reports,
    ::testing::Values(
        StatusCase{"DeleteSatellite", [](ChannelDatabase& d) { return DeleteSatellite(d, 1); },
                   StatusCode::kOk, ""},
        StatusCase{"DeleteSatelliteNotInUse",
                   [](ChannelDatabase& d) { return DeleteSatellite(d, 2); },
                   StatusCode::kInvalidArgument,
                   "no satellite 2: the database holds 2 satellites (0 to 1)"},
        StatusCase{"DeleteTransponderBelowZero",
                   [](ChannelDatabase& d) { return DeleteTransponder(d, -1); },
                   StatusCode::kInvalidArgument,
                   "no transponder -1: the database holds 3 transponders (0 to 2)"},
        StatusCase{"DeleteProgramNotInUse", [](ChannelDatabase& d) { return DeleteProgram(d, 4); },
                   StatusCode::kInvalidArgument,
                   "no program 4: the database holds 4 programs (0 to 3)"},
        // Rows of a list a moment old may have gone: skipped, not refused.
        StatusCase{"DeleteProgramsSkipsWhatIsNotInUse",
                   [](ChannelDatabase& d) { return DeletePrograms(d, kSome); }, StatusCode::kOk,
                   ""},
        StatusCase{"DeleteProgramsOfNone",
                   [](ChannelDatabase& d) { return DeletePrograms(d, kNone); },
                   StatusCode::kUnchanged, ""},
        StatusCase{"DeleteGroupNotInUse", [](ChannelDatabase& d) { return DeleteGroup(d, 5); },
                   StatusCode::kInvalidArgument,
                   "no group slot 5: the database holds 5 group slots (0 to 4)"},
        StatusCase{"RemoveAProgramTheGroupLacks",
                   [](ChannelDatabase& d) { return RemoveProgramFromGroup(d, 4, 2, false); },
                   StatusCode::kUnchanged, ""},
        StatusCase{"RemoveSeveral",
                   [](ChannelDatabase& d) { return RemoveProgramsFromGroup(d, 2, kSome); },
                   StatusCode::kOk, ""},
        StatusCase{"RemoveFromASlotNotInUse",
                   [](ChannelDatabase& d) { return RemoveProgramsFromGroup(d, 7, kSome); },
                   StatusCode::kInvalidArgument,
                   "no group slot 7: the database holds 5 group slots (0 to 4)"},
        StatusCase{"CopyAProgramListedAlready",
                   [](ChannelDatabase& d) { return CopyToGroup(d, 4, 1); }, StatusCode::kUnchanged,
                   ""},
        StatusCase{"CopySeveralOneNotInUse",
                   [](ChannelDatabase& d) {
                       // Program 7 is not in use, so the whole call is refused and program 0 is
                       // not copied either, as the snapshot check confirms.
                       const int programs[] = {0, 7};
                       return CopyProgramsToGroup(d, 4, programs);
                   },
                   StatusCode::kInvalidArgument,
                   "no program 7: the database holds 4 programs (0 to 3)"},
        StatusCase{"RenameToItsOwnName",
                   [](ChannelDatabase& d) { return RenameGroup(d, 4, Bytes("Fav")); },
                   StatusCode::kUnchanged, ""},
        StatusCase{"RenameToAnotherGroupsName",
                   [](ChannelDatabase& d) { return RenameGroup(d, 4, Bytes("TV")); },
                   StatusCode::kRefused, "Name exists"},
        StatusCase{"MoveAnEntryOntoItself",
                   [](ChannelDatabase& d) { return MoveGroupEntry(d, 2, 1, 2); },
                   StatusCode::kUnchanged, ""},
        StatusCase{"MoveFromPastTheGroup",
                   [](ChannelDatabase& d) { return MoveGroupEntry(d, 2, 4, 0); },
                   StatusCode::kInvalidArgument,
                   "group slot 2: no entry 4: the group holds 4 entries (0 to 3)"},
        StatusCase{"MoveToPastTheEnd",
                   [](ChannelDatabase& d) { return MoveGroupEntry(d, 2, 0, 5); },
                   StatusCode::kInvalidArgument,
                   "group slot 2: TO must be 0 to 4 (the count moves to the end), not 5"},
        StatusCase{"MoveEntriesWhereTheyAre",
                   [](ChannelDatabase& d) {
                       // Rows 0 and 1 moved to place 0 are already there, so the order stays and
                       // nothing is recorded.
                       const int rows[] = {0, 1};
                       return MoveEntriesTo(d, 2, rows, 0);
                   },
                   StatusCode::kUnchanged, ""},
        StatusCase{"MoveEntriesByTwo",
                   [](ChannelDatabase& d) {
                       // Only steps of -1 or 1 are accepted, and 2 is refused with its text.
                       const int rows[] = {1};
                       return MoveEntriesBy(d, 2, rows, 2);
                   },
                   StatusCode::kInvalidArgument, "a move by 2 places: entries move by -1 or 1"},
        StatusCase{"SortASlotNotInUse",
                   [](ChannelDatabase& d) { return SortGroup(d, 9, SortBy::kServiceId); },
                   StatusCode::kInvalidArgument,
                   "no group slot 9: the database holds 5 group slots (0 to 4)"},
        StatusCase{"UpdateATransponderToWhatItHolds",
                   [](ChannelDatabase& d) {
                       // This reads transponder 1's own values and stores them back. Satellite 0
                       // differs from its satellite 1, but an update ignores that argument, so the
                       // result is kUnchanged.
                       const TransponderRecord& held = d.transponders[1];
                       return StoreTransponder(d, held.frequencyMhz, held.symbolRate,
                                               int(held.polarization()), 0, 1);
                   },
                   StatusCode::kUnchanged, ""},
        StatusCase{"AddATransponderToASatelliteNotInUse",
                   [](ChannelDatabase& d) { return StoreTransponder(d, 11000, 27500, 0, 2, -1); },
                   StatusCode::kInvalidArgument,
                   "no satellite 2: the database holds 2 satellites (0 to 1)"},
        StatusCase{"UpdateAProgramToWhatItHolds",
                   [](ChannelDatabase& d) {
                       // The ProgramInfo sets only serviceId, to the value program 0 already
                       // holds.
                       ProgramInfo same;
                       same.Set("serviceId", d.programs[0].serviceId);
                       return ApplyProgramInfo(d, 0, same);
                   },
                   StatusCode::kUnchanged, ""},
        StatusCase{"UpdateASatelliteNotInUse",
                   [](ChannelDatabase& d) {
                       // The fixture has satellites 0 and 1, so index 2 is refused before the
                       // empty SatelliteInfo is looked at.
                       return ApplySatelliteInfo(d, 2, SatelliteInfo{}, CodePage());
                   },
                   StatusCode::kInvalidArgument,
                   "no satellite 2: the database holds 2 satellites (0 to 1)"},
        StatusCase{"AddAProgramOfAnUnknownType",
                   [](ChannelDatabase& d) {
                       // Type 3 is outside the three named types.
                       NewProgram program;
                       program.serviceType = 3;
                       return AddProgram(d, program);
                   },
                   StatusCode::kInvalidArgument,
                   "the type must be 0 (UNKNOWN), 1 (TV) or 2 (RADIO), not 3"},
        StatusCase{"AddAProgramOnATransponderNotInUse",
                   [](ChannelDatabase& d) {
                       // The fixture has transponders 0 to 2, so transponder 3 is refused.
                       NewProgram program;
                       program.transponder = 3;
                       return AddProgram(d, program);
                   },
                   StatusCode::kInvalidArgument,
                   "no transponder 3: the database holds 3 transponders (0 to 2)"}),
    [](const auto& row) { return std::string(row.param.name); });

// "the database holds no ...", "1 ... (0 to 0)", "N ...s (0 to N-1)".
TEST(CheckInUse, CountsNoneOneOrMany) {
    // The counts give the three message forms: none for satellites and groups, one transponder,
    // and three programs.
    auto db = EmptyDatabase();
    SetCounts(*db, 0, 1, 3, 0);
    // Transponder 0 is the one record in use, so the check passes.
    EXPECT_TRUE(CheckInUse(*db, ::sonvik::Table::kTransponders, 0).ok());
    EXPECT_EQ(CheckInUse(*db, ::sonvik::Table::kSatellites, 0).message(),
              "no satellite 0: the database holds no satellites");
    // With one transponder the noun stays singular and the range reads "0 to 0".
    EXPECT_EQ(CheckInUse(*db, ::sonvik::Table::kTransponders, 1).message(),
              "no transponder 1: the database holds 1 transponder (0 to 0)");
    EXPECT_EQ(CheckInUse(*db, ::sonvik::Table::kPrograms, 3).message(),
              "no program 3: the database holds 3 programs (0 to 2)");
    // Negative indices are reported as given, and groups are counted as "group slots".
    EXPECT_EQ(CheckInUse(*db, ::sonvik::Table::kGroups, -1).message(),
              "no group slot -1: the database holds no group slots");
}

// ---- the batch forms of the pages' actions on several rows --------------------

TEST(RemoveProgramsFromGroup, TheFirstEntryOfEachInTurn) {
    // Group 4 holds {2, 7, 2, 3, 1}. Removing 2, 3, 2 and then 9 in turn takes the first 2, then
    // 3, then the second 2, and skips 9, leaving {7, 1} with values unchanged.
    auto db = StatusFixture();
    SetGroup(*db, 4, {2, 7, 2, 3, 1});
    // A sentinel at index 5, the first place past the five entries, which the batch must not
    // touch.
    db->groups[4].programIndices[5] = 0xBEEF;  // behind the entries in use
    const int programs[] = {2, 3, 2, 9};
    ASSERT_TRUE(RemoveProgramsFromGroup(*db, 4, programs).changed());
    EXPECT_THAT(GroupEntries(*db, 4), ElementsAre(7, 1));
    // Each removal moved the rest down and left the old last entry behind.
    EXPECT_EQ(db->groups[4].programIndices[2], 1);
    EXPECT_EQ(db->groups[4].programIndices[5], 0xBEEF);
}

// Group 4 holds {1}. The list adds 3, skips 1 as already present, adds 0, and then skips the
// second 3 because it was just appended, giving {1, 3, 0}.
TEST(CopyProgramsToGroup, AppendsWhatTheGroupLacksOnceInTheOrderGiven) {
    auto db = StatusFixture();
    const int programs[] = {3, 1, 0, 3};
    ASSERT_TRUE(CopyProgramsToGroup(*db, 4, programs).changed());
    EXPECT_THAT(GroupEntries(*db, 4), ElementsAre(1, 3, 0));
}

// A group the chosen programs do not all fit takes none of them.
TEST(CopyProgramsToGroup, AllOrNothingAtTheModelsGroupRecord) {
    // The limit differs by model, so each model is set before GroupEntryLimit is read and the
    // group is sized from it.
    for (ModelCode model : {kModel5, kModel400005}) {
        auto db = StatusFixture();
        db->activeModel = model;
        const int limit = GroupEntryLimit(*db);
        // Raising the count exposes zeroed entries, so the group lists program 1 followed by
        // program 0 repeated.
        db->groups[4].count = uint16_t(limit - 1);  // entry 0 is program 1, the rest 0
        const auto before = Snapshot(*db);
        // Programs 1 and 0 are already present, 2 and 3 are lacking, and only one place is free,
        // so the whole call must fail.
        const int programs[] = {2, 1, 3};  // two it lacks, one free slot
        const Status status = CopyProgramsToGroup(*db, 4, programs);
        EXPECT_EQ(status.code(), StatusCode::kOverCapacity) << ModelTestName(model);
        // The refusal text is the group-full message filled in with this model's limit.
        EXPECT_EQ(status.message(), FormatText(kStatusGroupFull, {std::to_string(limit)}));
        EXPECT_EQ(Snapshot(*db), before);

        // Only program 2 is new, so it fills the last free place and 1 is skipped.
        const int one[] = {2, 1};
        EXPECT_TRUE(CopyProgramsToGroup(*db, 4, one).changed()) << ModelTestName(model);
        EXPECT_EQ(db->groups[4].count, limit);
        // The appended program lands at index limit - 1, and the group is then full.
        EXPECT_EQ(db->groups[4].programIndices[limit - 1], 2);
    }
}

}  // namespace
}  // namespace sonvik
