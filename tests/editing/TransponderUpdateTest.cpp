// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// The transponder update from a published list: which of ours each listed
// transponder updates, what is appended and removed and in which order, the
// capacity refused before anything changes, and one step of the history.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "database/Document.h"
#include "database/EditOps.h"
#include "database/TransponderUpdate.h"
#include "tests/common/EmptyDatabase.h"
#include "tests/editing/EditFixture.h"
#include "tests/editing/RandomDatabase.h"

namespace sonvik::testing {
namespace {

// Values as stored in a transponder's polarization field; the cases also use 2 and 3, which the
// update counts as circular and never matches.
constexpr int V = 0;  // our polarizations
constexpr int H = 1;

// One transponder record: its satellite, frequency, symbol rate, polarization.
struct Tp {
    int sat;
    int mhz;
    int rate;
    int pol;
    // Defaulted equality lets EXPECT_EQ compare whole tables of these records at once.
    bool operator==(const Tp&) const = default;
};

// Found by gtest through argument lookup, so a failing comparison prints the four fields instead
// of raw bytes.
void PrintTo(const Tp& t, std::ostream* os) {
    *os << "{sat " << t.sat << ", " << t.mhz << ", " << t.rate << ", pol " << t.pol << "}";
}

// One transponder as the published list gives it; otherRates holds symbol rates of entries merged
// into it, and a transponder of ours whose rate is among them keeps that rate.
struct Listed {
    int mhz;
    int rate;
    int pol;
    std::vector<uint16_t> otherRates = {};
};

// The position is the one a satellite name would give, in tenths of a degree, so 192 stands for
// 19.2.
struct ListedSat {
    int position;
    std::vector<Listed> transponders;
};

// Each listed satellite is named with its position as decimal text; the narrowing casts truncate
// values that do not fit their fields.
TransponderList MakeList(const std::vector<ListedSat>& sats) {
    TransponderList list;
    for (const ListedSat& sat : sats) {
        ListedSatellite s;
        s.position = sat.position;
        s.name = std::to_string(sat.position);
        for (const Listed& l : sat.transponders) {
            ListedTransponder t;
            t.frequencyMhz = static_cast<uint16_t>(l.mhz);
            t.symbolRate = static_cast<uint16_t>(l.rate);
            t.polarization = static_cast<uint8_t>(l.pol);
            t.otherSymbolRates = l.otherRates;
            s.transponders.push_back(t);
        }
        // Both totals are filled in as the list's own header would give them, summed over every
        // satellite.
        list.transponders += static_cast<int>(s.transponders.size());
        list.satellites.push_back(std::move(s));
    }
    list.satelliteElements = static_cast<int>(list.satellites.size());
    return list;
}

// `satellites` satellites, the transponders given, and on transponder t the
// programs `programsOn[t]`; every program in the TV and All lists.
std::unique_ptr<ChannelDatabase> MakeDatabase(int satellites, const std::vector<Tp>& transponders,
                                              const std::vector<int>& programsOn = {},
                                              ModelCode code = kModel5) {
    // Only the first `satellites` satellite records are marked in use; the rest stay as the empty
    // database has them.
    auto db = EmptyDatabase(code);
    for (int s = 0; s < satellites; ++s) db->satellites[static_cast<size_t>(s)].setInUse(1);
    for (size_t i = 0; i < transponders.size(); ++i) {
        TransponderRecord& t = db->transponders[i];
        t.setSatelliteIndex(static_cast<uint32_t>(transponders[i].sat));
        t.frequencyMhz = static_cast<uint16_t>(transponders[i].mhz);
        t.symbolRate = static_cast<uint16_t>(transponders[i].rate);
        t.setPolarization(static_cast<uint32_t>(transponders[i].pol));
        t.tpExtra4 = static_cast<uint16_t>(0x4000 + i);  // a field the update leaves alone
    }
    // Programs are numbered straight through the transponders: with programsOn {2, 1}, programs 0
    // and 1 sit on transponder 0 and program 2 on transponder 1, with service ids 100, 101 and
    // 102.
    int programs = 0;
    for (size_t t = 0; t < programsOn.size(); ++t) {
        for (int n = 0; n < programsOn[t]; ++n) {
            ProgramRecord& p = db->programs[static_cast<size_t>(programs)];
            p.setTransponderIndex(static_cast<uint32_t>(t));
            p.serviceId = static_cast<uint16_t>(100 + programs);
            // Each program is appended in index order to groups 0 and 2, so those lists read 0, 1,
            // 2, and so on.
            for (int g : {0, 2}) {
                FavoriteGroup& group = db->groups[static_cast<size_t>(g)];
                group.programIndices[group.count++] = static_cast<uint16_t>(programs);
            }
            ++programs;
        }
    }
    // Counts of satellites, transponders, programs and groups in use; records past them do not
    // count as present.
    SetCounts(*db, satellites, static_cast<int>(transponders.size()), programs, 3);
    return db;
}

// Reads back only the first transponderCount records and only the four fields a Tp holds.
std::vector<Tp> Table(const ChannelDatabase& db) {
    std::vector<Tp> table;
    for (int i = 0; i < db.transponderCount; ++i) {
        const TransponderRecord& t = db.transponders[static_cast<size_t>(i)];
        table.push_back({static_cast<int>(t.satelliteIndex()), t.frequencyMhz, t.symbolRate,
                         static_cast<int>(t.polarization())});
    }
    return table;
}

// Stands for a satellite whose name gave this position; ByName(std::nullopt) is a name with no
// position, which the plan reports as kNoPositionInName.
SatelliteChoice At(int position) {
    return SatelliteChoice::ByName(position);
}

// The plan's counters in a fixed order, so one aggregate per satellite can be compared and
// printed.
struct Counts {
    UpdateOutcome outcome;
    int updated, unchanged, added, missing, circular;
    bool operator==(const Counts&) const = default;
};

void PrintTo(const Counts& c, std::ostream* os) {
    *os << "{outcome " << static_cast<int>(c.outcome) << ", " << c.updated << " updated, "
        << c.unchanged << " unchanged, " << c.added << " added, " << c.missing << " missing, "
        << c.circular << " circular}";
}

Counts CountsOf(const SatelliteUpdate& plan) {
    return {plan.outcome, plan.updated, plan.unchanged, plan.added, plan.missing, plan.circular};
}

constexpr UpdateOutcome kUpdated = UpdateOutcome::kUpdated;

// choices and counts hold one entry per satellite of ours, in our order; after is the whole table
// once Apply has run.
struct Case {
    const char* name;
    int satellites;
    std::vector<Tp> ours;
    std::vector<ListedSat> list;
    std::vector<SatelliteChoice> choices;
    bool removeMissing;
    std::vector<Tp> after;
    std::vector<Counts> counts;  // per satellite of ours
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// First case traced: 11000 V matches exactly and is unchanged; 11002 H has no exact entry, but
// 11003 H, 1 MHz off with the same polarization, updates it; 12000 V is 3 MHz from 12003, past the
// 2 MHz reach, so it is missing and 12003 is appended. That gives 1 updated, 1 unchanged, 1 added,
// 1 missing. In the last case, missing 10700 V and 12000 H are removed because removeMissing is
// set.
const Case kCases[] = {
    {"ExactFirstThenNearestWithinTwoMhz",
     1,
     {{0, 11000, 27500, V}, {0, 11002, 22000, H}, {0, 12000, 27500, V}},
     {{192, {{11003, 22000, H}, {11000, 27500, V}, {12003, 27500, V}}}},
     {At(192)},
     false,
     // 12000 is 3 MHz from 12003: kept, and 12003 is new.
     {{0, 11000, 27500, V}, {0, 11003, 22000, H}, {0, 12000, 27500, V}, {0, 12003, 27500, V}},
     {{kUpdated, 1, 1, 1, 1, 0}}},
    {"ATieTakesTheLowerFrequency",
     1,
     {{0, 11000, 27500, V}},
     {{192, {{11001, 27500, V}, {10999, 27500, V}}}},
     {At(192)},
     false,
     {{0, 10999, 27500, V}, {0, 11001, 27500, V}},
     {{kUpdated, 1, 0, 1, 0, 0}}},
    {"NearestOnlyAmongTheSamePolarization",
     1,
     {{0, 11000, 27500, V}, {0, 11500, 27500, V}},
     {{192, {{11001, 27500, H}, {11500, 27500, V}}}},
     {At(192)},
     false,
     {{0, 11000, 27500, V}, {0, 11500, 27500, V}, {0, 11001, 27500, H}},
     {{kUpdated, 0, 1, 1, 1, 0}}},
    {"OneListedTransponderForTwoOfOursExactWinsOverNearest",
     1,
     // The first is 1 MHz off, the second exact: the exact pass runs first.
     {{0, 11000, 27500, V}, {0, 11001, 27500, V}},
     {{192, {{11001, 27500, V}}}},
     {At(192)},
     false,
     {{0, 11000, 27500, V}, {0, 11001, 27500, V}},
     {{kUpdated, 0, 1, 0, 1, 0}}},
    {"OneListedTransponderForTwoEqualOfOursTheFirstInTableOrder",
     1,
     {{0, 11000, 22000, V}, {0, 11000, 22000, V}},
     {{192, {{11000, 27500, V}}}},
     {At(192)},
     false,
     {{0, 11000, 27500, V}, {0, 11000, 22000, V}},
     {{kUpdated, 1, 0, 0, 1, 0}}},
    {"AppendedSatelliteBySatelliteInOurOrderEachInTheFileOrder",
     2,
     {{0, 11000, 27500, V}, {1, 10700, 27500, V}},
     // The file lists 19.2 first; our satellite 0 is at 13.0.
     {{192, {{12000, 27500, H}, {10700, 27500, V}, {11000, 22000, H}}},
      {130, {{11900, 27500, V}, {11000, 27500, V}, {10800, 27500, H}}}},
     {At(130), At(192)},
     false,
     {{0, 11000, 27500, V},
      {1, 10700, 27500, V},
      {0, 11900, 27500, V},
      {0, 10800, 27500, H},
      {1, 12000, 27500, H},
      {1, 11000, 22000, H}},
     {{kUpdated, 0, 1, 2, 0, 0}, {kUpdated, 0, 1, 2, 0, 0}}},
    {"SymbolRateOfOursKeptWhenAMergedEntryHasIt",
     2,
     {{0, 11000, 22000, V}, {1, 11000, 30000, V}},
     {{192, {{11000, 27500, V, {22000}}}}},
     {At(192), At(192)},
     false,
     {{0, 11000, 22000, V}, {1, 11000, 27500, V}},
     {{kUpdated, 0, 1, 0, 0, 0}, {kUpdated, 1, 0, 0, 0, 0}}},
    {"CircularOnesMatchNothingAndStayEvenWithRemoveMissing",
     1,
     {{0, 11000, 27500, 2}, {0, 11000, 27500, V}, {0, 12000, 27500, 3}},
     {{192, {{11000, 27500, V}}}},
     {At(192)},
     true,
     {{0, 11000, 27500, 2}, {0, 11000, 27500, V}, {0, 12000, 27500, 3}},
     {{kUpdated, 0, 1, 0, 0, 2}}},
    {"OnlyCircularOnesIsNoReasonToRefuseTheEntry",
     1,
     {{0, 11000, 27500, 2}},
     {{192, {{12000, 27500, H}}}},
     {At(192)},
     false,
     {{0, 11000, 27500, 2}, {0, 12000, 27500, H}},
     {{kUpdated, 0, 0, 1, 0, 1}}},
    {"NoTransponderInCommonByNameButChosenByHand",
     2,
     {{0, 11000, 27500, V}, {1, 11000, 27500, V}},
     {{201, {{3700, 27500, V}}}},
     {At(201), SatelliteChoice::ByHand(0)},
     false,
     {{0, 11000, 27500, V}, {1, 11000, 27500, V}, {1, 3700, 27500, V}},
     {{UpdateOutcome::kNoTransponderInCommon, 0, 0, 0, 0, 0}, {kUpdated, 0, 0, 1, 1, 0}}},
    {"SatellitesNotUpdatedChangeNothing",
     3,
     {{0, 11000, 27500, V}, {1, 11000, 27500, V}, {2, 11000, 27500, V}},
     {{192, {{11000, 22000, V}}}},
     {SatelliteChoice::ByName(std::nullopt), At(130), SatelliteChoice::LeftOut()},
     true,
     {{0, 11000, 27500, V}, {1, 11000, 27500, V}, {2, 11000, 27500, V}},
     {{UpdateOutcome::kNoPositionInName, 0, 0, 0, 0, 0},
      {UpdateOutcome::kNoListedAtPosition, 0, 0, 0, 0, 0},
      {UpdateOutcome::kLeftOut, 0, 0, 0, 0, 0}}},
    {"RemoveMissingOfUpdatedSatellitesOnly",
     2,
     {{0, 10700, 27500, V}, {1, 10700, 27500, V}, {0, 11000, 27500, V}, {0, 12000, 27500, H}},
     {{192, {{11000, 27500, V}, {12500, 27500, H}}}},
     {At(192), SatelliteChoice::LeftOut()},
     true,
     {{1, 10700, 27500, V}, {0, 11000, 27500, V}, {0, 12500, 27500, H}},
     {{kUpdated, 0, 1, 1, 2, 0}, {UpdateOutcome::kLeftOut, 0, 0, 0, 0, 0}}},
};

// Runs one test body for every entry of kCases.
class Update : public ::testing::TestWithParam<Case> {};

// The plans are made when the update is constructed, so counts and totals are read before Apply
// changes anything.
TEST_P(Update, TableAfterwardsAndTheCountsOfThePlan) {
    const Case& c = GetParam();
    auto db = MakeDatabase(c.satellites, c.ours);
    const TransponderList list = MakeList(c.list);
    TransponderUpdate update(*db, list, c.choices, c.removeMissing);
    std::vector<Counts> counts;
    // One plan per satellite of ours, in table order.
    for (int s = 0; s < update.satelliteCount(); ++s) counts.push_back(CountsOf(update.plan(s)));
    EXPECT_EQ(counts, c.counts);

    // Taken before Apply, so finalCount is the plan's prediction, then checked against the count
    // Apply leaves.
    const UpdateTotals totals = update.Totals();
    const Status status = update.Apply(*db);
    ASSERT_TRUE(status.ok()) << status.message();
    EXPECT_EQ(Table(*db), c.after);
    EXPECT_EQ(totals.finalCount, db->transponderCount);
    EXPECT_EQ(db->transponderCount, db->transponderCount);
}

// Each test is named after its case; the names hold only letters, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Cases, Update, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& param) {
                             return std::string(param.param.name);
                         });

// Seeds fields the update must not touch, then compares whole records byte for byte, so any other
// change fails.
TEST(UpdateFields, AMatchedTransponderChangesFrequencyAndSymbolRateOnly) {
    // One horizontal transponder 1 MHz from the listed 11000 H, carrying two programs; both its
    // frequency and its symbol rate differ from the list.
    auto db = MakeDatabase(1, {{0, 11001, 22000, H}}, {2});
    db->transponders[0].setTpExtra1(1);
    db->transponders[0].setTpExtra3(0x5A5);
    db->transponders[0].tpTag[0] = 'x';
    // The record the update should leave: the original bytes with only frequency and symbol rate
    // replaced.
    TransponderRecord expected = db->transponders[0];
    expected.frequencyMhz = 11000;
    expected.symbolRate = 27500;
    // Bytes of both program records taken before the update, to show programs are neither moved
    // nor changed.
    const std::vector<uint8_t> programs(reinterpret_cast<const uint8_t*>(db->programs.data()),
                                        reinterpret_cast<const uint8_t*>(db->programs.data() + 2));
    const TransponderList list = MakeList({{192, {{11000, 27500, H}}}});
    TransponderUpdate update(*db, list, {At(192)}, false);
    ASSERT_TRUE(update.Apply(*db).ok());
    EXPECT_EQ(std::memcmp(&db->transponders[0], &expected, sizeof expected), 0);
    EXPECT_EQ(db->programCount, 2);
    EXPECT_EQ(std::memcmp(db->programs.data(), programs.data(), programs.size()), 0);
}

// The missing ones leave with their programs exactly as Delete Transponder
// of each, highest first, would take them; then the new ones come.
TEST(UpdateRemoveMissing, DeletesAsDeleteTransponderDoesHighestFirst) {
    // Satellite 0 holds transponders 0, 1, 3 and 4; 1 and 4 match the list exactly, 12100 H is 600
    // MHz from 11500 H and so is new, and 0 and 3 are missing.
    const std::vector<Tp> ours = {{0, 10700, 27500, V},
                                  {0, 11000, 27500, V},
                                  {1, 11000, 27500, V},
                                  {0, 11500, 27500, H},
                                  {0, 12000, 27500, V}};
    // Programs on every transponder, two on each missing one.
    const std::vector<int> programsOn = {2, 1, 1, 2, 1};
    auto db = MakeDatabase(2, ours, programsOn);
    // Programs 0 and 1 sit on transponder 0 and programs 4 and 5 on transponder 3, so 0, 5 and 4
    // leave group 3; the remaining 6 and 2 are renumbered down by the four removed before them,
    // giving {2, 0}.
    SetGroup(*db, 3, {6, 0, 5, 2, 4});
    db->groupCount = 4;
    // The last program and transponder, whose indices drop when lower transponders go; the
    // expected database passes through the same deletes.
    db->settings.currentProgram = 6;
    db->settings.currentTransponder = 4;
    const TransponderList list =
        MakeList({{192, {{11000, 27500, V}, {12000, 27500, V}, {12100, 30000, H}}}});

    // The expected result replays the operations the update must match: transponder 3 is deleted
    // before 0 so index 0 still names the same record, and then the new one is stored on satellite
    // 0.
    auto expected = MakeChannelDatabase();
    // Assigning through the base type copies the records part only.
    static_cast<DatabaseRecords&>(*expected) = *db;
    DeleteTransponder(*expected, 3);
    DeleteTransponder(*expected, 0);
    StoreTransponder(*expected, 12100, 30000, H, 0, -1);

    TransponderUpdate update(*db, list, {At(192), SatelliteChoice::LeftOut()}, true);
    const UpdateTotals totals = update.Totals();
    EXPECT_EQ(totals.removed, 2);
    EXPECT_EQ(totals.removedPrograms, 4);
    EXPECT_EQ(totals.added, 1);
    EXPECT_EQ(totals.finalCount, 4);
    EXPECT_EQ(SatelliteUpdateText(update.plan(0), true),
              "0 updated, 2 unchanged, 1 added, 2 removed (4 programs)");
    ASSERT_TRUE(update.Apply(*db).ok());
    // The whole record area is compared, so programs, groups and settings must all match the
    // replayed deletes.
    const std::span<const uint8_t> got = RecordBytes(*db);
    const std::span<const uint8_t> want = RecordBytes(*expected);
    EXPECT_EQ(std::memcmp(got.data(), want.data(), got.size()), 0);
    EXPECT_EQ(db->programCount, 3);
    EXPECT_EQ(GroupEntries(*db, 3), (std::vector<uint16_t>{2, 0}));
}

// Model 0x600005 holds 4000 transponders; these alternate between satellites 0 and 1, so satellite
// 0 has 2000 of them, all vertical from 10000 MHz in steps of 2.
TEST(UpdateCapacity, OverTheModelNothingChangesAndTheRefusalNamesCountAndLimit) {
    std::vector<Tp> ours;
    for (int i = 0; i < 4000; ++i) ours.push_back({i % 2, 10000 + i, 27500, i % 2 == 0 ? V : H});
    auto db = MakeDatabase(2, ours, {}, kModel600005);
    // Snapshot taken before Apply so a refused update can be shown to leave every byte.
    const std::vector<uint8_t> before = Snapshot(*db);
    // One of satellite 0's 2000 matches, three are new.
    const TransponderList list = MakeList(
        {{192, {{10000, 27500, V}, {9000, 27500, V}, {9001, 27500, V}, {9002, 27500, V}}}});
    // 10000 matches exactly; 9000 to 9002 are over 2 MHz from all of ours, so 4000 + 3 = 4003 goes
    // past the limit.
    TransponderUpdate update(*db, list, {At(192), SatelliteChoice::LeftOut()}, false);
    const Status status = update.Apply(*db);
    EXPECT_EQ(status.code(), StatusCode::kOverCapacity);
    EXPECT_EQ(status.message(), "4003 transponders; model 0x600005 holds at most 4000");
    // Check reports the same refusal without changing the database.
    EXPECT_EQ(update.Check().message(), status.message());
    EXPECT_EQ(Snapshot(*db), before);

    // Removing the missing ones of satellite 0 makes room.
    update.setRemoveMissing(true);
    EXPECT_TRUE(update.Check().ok());
    EXPECT_EQ(update.Totals().finalCount, 4000 - 1999 + 3);
}

// Satellite 0 matches 11000 and adds 11100; satellite 1's position 999 has no listed satellite, so
// at first it is not updated.
TEST(UpdateChoice, ReplanningOneSatelliteLeavesTheOthersAndMovesTheTotals) {
    auto db = MakeDatabase(2, {{0, 11000, 27500, V}, {1, 11000, 27500, V}});
    const TransponderList list =
        MakeList({{192, {{11000, 27500, V}, {11100, 27500, V}}}, {130, {{10700, 22000, H}}}});
    TransponderUpdate update(*db, list, {At(192), At(999)}, false);
    EXPECT_EQ(update.Totals().added, 1);
    EXPECT_EQ(update.plan(1).outcome, UpdateOutcome::kNoListedAtPosition);
    EXPECT_EQ(OutcomeText(update.plan(1)), "no <sat> at 999");

    // ByHand(1) picks the second listed satellite in file order: its 10700 H adds one, and our
    // 11000 V is missing.
    update.Choose(1, SatelliteChoice::ByHand(1));
    EXPECT_EQ(CountsOf(update.plan(1)), (Counts{kUpdated, 0, 0, 1, 1, 0}));
    EXPECT_EQ(CountsOf(update.plan(0)), (Counts{kUpdated, 0, 1, 1, 0, 0}));
    EXPECT_EQ(update.Totals().added, 2);
    EXPECT_EQ(update.Totals().kept, 1);
    // Leaving satellite 0 out drops its added transponder: 2 + 1 = 3.
    update.Choose(0, SatelliteChoice::LeftOut());
    EXPECT_EQ(update.Totals().satellitesUpdated, 1);
    EXPECT_EQ(update.Totals().finalCount, 3);
}

// One step of the history: undo gives back every byte, redo the update.
TEST(UpdateHistory, UndoRestoresTheBytes) {
    DocumentCore doc;
    // A fixed seed makes the random database the same on every run.
    RandomDatabase random(23);
    auto empty = EmptyDatabase(kModel5);
    doc.Apply("Load", [&](ChannelDatabase& target) {
        target.image = std::move(empty->image);
        static_cast<DatabaseRecords&>(target) = *empty;
        random.Fill(target, 0.3);
        // At least one satellite is counted, so satellite 0 exists for the hand choice below.
        if (target.satelliteCount == 0) target.satelliteCount = 1;
    });
    const ChannelDatabase& db = doc.database();
    // A list at every position our names could give, built from our own
    // transponders of satellite 0, shifted and thinned, so every kind of
    // change happens.
    TransponderList list;
    ListedSatellite sat;
    sat.position = 192;
    for (int t = 0; t < db.transponderCount; ++t) {
        const TransponderRecord& r = db.transponders[static_cast<size_t>(t)];
        // Every third transponder is left out of the list, so removeMissing has something to
        // remove.
        if (r.satelliteIndex() != 0 || t % 3 == 0) continue;
        ListedTransponder l;
        // Odd indices are shifted 1 MHz, within the nearest-match reach, so they are updated
        // rather than unchanged.
        l.frequencyMhz = static_cast<uint16_t>(r.frequencyMhz + t % 2);
        l.symbolRate = 27500;
        // Masking with 1 turns stored values 2 and 3 into 0 and 1.
        l.polarization = static_cast<uint8_t>(r.polarization() & 1);
        sat.transponders.push_back(l);
    }
    for (int i = 0; i < 5; ++i) {
        sat.transponders.push_back({0, static_cast<uint16_t>(3000 + i), 27500, 0, {}});
    }
    list.satellites.push_back(sat);
    // Clears the Load step, so the update is the only step in the history.
    doc.ResetHistory();
    // A view of the live database, read again after Apply, Undo and Redo to see the current bytes.
    const std::span<const uint8_t> now = RecordBytes(db);
    const std::vector<uint8_t> before(now.begin(), now.end());

    // Planned from the document's database before the step; Apply then runs on the database
    // doc.Apply hands it.
    TransponderUpdate update(db, list, {SatelliteChoice::ByHand(0)}, true);
    // The lambda returns Apply's status, and doc.Apply passes it back.
    const Status status =
        doc.Apply("Update Transponders", [&](ChannelDatabase& d) { return update.Apply(d); });
    ASSERT_TRUE(status.ok()) << status.message();
    const std::vector<uint8_t> after(now.begin(), now.end());
    ASSERT_NE(after, before);
    EXPECT_EQ(doc.history().StepCount(), 1u);
    EXPECT_EQ(doc.history().UndoName(), "Update Transponders");

    ASSERT_TRUE(doc.Undo());
    EXPECT_EQ(std::vector<uint8_t>(now.begin(), now.end()), before);
    ASSERT_TRUE(doc.Redo());
    EXPECT_EQ(std::vector<uint8_t>(now.begin(), now.end()), after);
}

}  // namespace
}  // namespace sonvik::testing
