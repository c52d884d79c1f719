// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// Importing from another database: what is appended, what is found already
// here and left alone, and where the appended programs go in the lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "database/EditOps.h"
#include "tests/editing/ImportFixture.h"

namespace sonvik::testing {
namespace {

using Lines = std::vector<std::string>;

void ExpectReport(const ImportReport& r, const ImportReport& want) {
    EXPECT_EQ(ImportReportText(r), ImportReportText(want));
}

TEST(ImportReport, IsOneLineWithAllSevenNumbers) {
    EXPECT_EQ(ImportReportText({1, 12, 140, 35, 22, 1, 0}),
              "Imported 1 satellites, 12 transponders, 140 programs (35 already there), 22 group "
              "entries; 1 groups created, 0 groups skipped");
}

// Ours has the program "Here" and two groups named "Fav"; the other has it
// too, four more on a new transponder, one on a transponder not in use, and
// lists that name programs several times.
TEST(Import, ListsAndGroupsTakeTheProgramsInTheOthersOrder) {
    auto doc = Loaded({{"Astra"},
                       {{0, 11000}},
                       {{0, 100, "Here"}, {0, 999, "Mine"}},
                       {{"TV", {0, 1}},
                        {"Radio", {}},
                        {"All", {0, 1}},
                        {"Fav", {1}},
                        {"Fav", {}},
                        {"Mine", {1}}}},
                      kModel5);
    const auto other = Database({{"Astra"},
                                 {{0, 11000}, {0, 12000, 1}},
                                 {{0, 100, "Here"},
                                  {1, 201, "B"},
                                  {1, 202, "C"},
                                  {1, 203, "D"},
                                  {1, 204, "E"},
                                  {7, 300, "Lost"}},
                                 {{"TV", {3, 1, 3, 0}},
                                  {"Radio", {2, 1}},
                                  {"All", {4, 3, 2, 1, 0}},
                                  {"Fav", {2, 0}},
                                  {"Fav", {1, 2}},
                                  {"New", {3, 3, 0}},
                                  {"Gone", {5}}}},
                                kModel600005);
    ImportReport report;
    const Status status = Import(*doc, *other, {}, &report);
    ASSERT_TRUE(status.changed()) << status.message();
    EXPECT_EQ(Describe(doc->database()),
              (Lines{"sat Astra", "tp 0 11000/0", "tp 0 12000/1", "pg 0 100 Here", "pg 0 999 Mine",
                     "pg 1 201 B", "pg 1 202 C", "pg 1 203 D", "pg 1 204 E",
                     // Appended programs in the order the other's lists name them, once each.
                     "list 0 TV: 0 1 4 2", "list 1 Radio: 3 2", "list 2 All: 0 1 2 3 4 5",
                     // k-th "Fav" to k-th "Fav"; "Here" is ours now, so it counts.
                     "list 3 Fav: 1 3 0", "list 4 Fav: 2 3", "list 5 Mine: 1", "list 6 New: 4 0"}));
    ExpectReport(report, {0, 1, 4, 1, 6, 1, 0});
}

// The other's three satellites, of which "Thor" and its program are here.
struct SubsetCase {
    const char* label;
    std::optional<std::vector<int>> satellites;
    bool groups;
    Lines result;
    ImportReport report;
};

const SubsetCase kSubsets[] = {
    {"Everything",
     std::nullopt,
     true,
     {"sat Thor", "sat Astra", "sat Hotbird", "tp 0 10700/0", "tp 1 11000/0", "tp 2 11200/0",
      "tp 2 11300/1", "pg 0 3 T1 here", "pg 1 1 A1", "pg 2 2 H1", "pg 3 4 H2", "list 0 TV: 0 1 2 3",
      "list 1 Radio:", "list 2 All: 0 1 2 3", "list 3 Fav: 3 0 2 1"},
     {2, 3, 3, 1, 4, 1, 0}},
    {"HotbirdAndThor",
     std::vector<int>{2, 1},
     true,
     {"sat Thor", "sat Hotbird", "tp 0 10700/0", "tp 1 11200/0", "tp 1 11300/1", "pg 0 3 T1 here",
      "pg 1 2 H1", "pg 2 4 H2", "list 0 TV: 0 1 2", "list 1 Radio:", "list 2 All: 0 1 2",
      "list 3 Fav: 2 0 1"},
     {1, 2, 2, 1, 3, 1, 0}},
    {"HotbirdAndThorWithoutGroups",
     std::vector<int>{1, 2, 1},
     false,
     {"sat Thor", "sat Hotbird", "tp 0 10700/0", "tp 1 11200/0", "tp 1 11300/1", "pg 0 3 T1 here",
      "pg 1 2 H1", "pg 2 4 H2", "list 0 TV: 0 1 2", "list 1 Radio:", "list 2 All: 0 1 2"},
     {1, 2, 2, 1, 0, 0, 0}},
    // Its program is here, so the group is made with that one.
    {"Thor",
     std::vector<int>{2},
     true,
     {"sat Thor", "tp 0 10700/0", "pg 0 3 T1 here", "list 0 TV: 0",
      "list 1 Radio:", "list 2 All: 0", "list 3 Fav: 0"},
     {0, 0, 0, 1, 1, 1, 0}},
    {"None",
     std::vector<int>{},
     true,
     {"sat Thor", "tp 0 10700/0", "pg 0 3 T1 here", "list 0 TV: 0",
      "list 1 Radio:", "list 2 All: 0"},
     {}},
};

class ImportSubset : public ::testing::TestWithParam<SubsetCase> {};

TEST_P(ImportSubset, TakesOnlyTheChosenSatellites) {
    const SubsetCase& c = GetParam();
    auto doc = Loaded(
        {{"Thor"}, {{0, 10700}}, {{0, 3, "T1 here"}}, {{"TV", {0}}, {"Radio", {}}, {"All", {0}}}},
        kModel300005);
    const auto other = Database(
        {{"Astra", "Hotbird", "Thor"},
         {{0, 11000}, {1, 11200}, {2, 10700}, {1, 11300, 1}},
         {{0, 1, "A1"}, {1, 2, "H1"}, {2, 3, "T1"}, {3, 4, "H2"}},
         {{"TV", {0, 1, 2, 3}}, {"Radio", {}}, {"All", {0, 1, 2, 3}}, {"Fav", {3, 2, 1, 0}}}},
        kModel5);
    ImportReport report;
    const Status status = Import(*doc, *other, {c.satellites, c.groups}, &report);
    ASSERT_TRUE(status.ok()) << status.message();
    EXPECT_EQ(Describe(doc->database()), c.result);
    ExpectReport(report, c.report);
    EXPECT_EQ(status.changed(), c.report.programs + c.report.groupEntries > 0);
    EXPECT_EQ(doc->history().StepCount(), status.changed() ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Choices, ImportSubset, ::testing::ValuesIn(kSubsets),
                         [](const auto& p) { return std::string(p.param.label); });

// A program found here keeps every field of ours, as do its transponder and
// satellite; the cursors stay where they were.
TEST(Import, WhatIsAlreadyHereIsLeftExactlyAsItIs) {
    auto ours =
        Database({{"Astra"}, {{0, 11000}}, {{0, 100, "Old name"}}, StandardLists()}, kModel600009);
    ours->programs[0].pcrPid = 7;
    ours->satellites[0].lnbFreqLow = 9750;
    ours->settings.currentSatellite = 0;
    ours->settings.currentProgram = 0;
    auto doc = Loaded(*ours);

    auto other = Database({{"Astra"},
                           {{0, 11000}},
                           {{0, 100, "New name"}, {0, 101, "Fresh"}},
                           {{"TV", {1, 0}}, {"Radio", {}}, {"All", {0, 1}}}},
                          kModel209);
    other->programs[0].pcrPid = 8;
    other->programs[0].videoPid = 4000;
    other->satellites[0].lnbFreqLow = 10600;
    other->transponders[0].symbolRate = 22000;
    other->settings.currentProgram = 1;
    const std::vector<uint8_t> before = Records(doc->database());

    ImportReport report;
    ASSERT_TRUE(Import(*doc, *other, {}, &report).changed());
    ExpectReport(report, {0, 0, 1, 1, 0, 0, 0});
    const ChannelDatabase& db = doc->database();
    const std::vector<uint8_t> after = Records(db);
    auto same = [&](const auto& record) {
        const auto* start =
            reinterpret_cast<const uint8_t*>(static_cast<const DatabaseRecords*>(&db));
        const auto at = static_cast<size_t>(reinterpret_cast<const uint8_t*>(&record) - start);
        return std::equal(before.begin() + long(at), before.begin() + long(at + sizeof record),
                          after.begin() + long(at));
    };
    EXPECT_TRUE(same(db.satellites[0]));
    EXPECT_TRUE(same(db.transponders[0]));
    EXPECT_TRUE(same(db.programs[0]));
    EXPECT_EQ(db.settings.currentProgram, 0);
    EXPECT_EQ(db.settings.currentSatellite, 0);
    EXPECT_EQ(Describe(db),
              (Lines{"sat Astra", "tp 0 11000/0", "pg 0 100 Old name", "pg 0 101 Fresh",
                     "list 0 TV: 1", "list 1 Radio:", "list 2 All: 1"}));
    // The appended one is the other's, field by field.
    EXPECT_EQ(db.programs[1].videoPid, other->programs[1].videoPid);
}

struct NameCut {
    const char* codePage;
    std::string stored;
};

class ImportNameCut : public ::testing::TestWithParam<NameCut> {};

// A name longer than our field is cut at a character boundary of the code
// page, and a second import finds the satellite by the cut name.
TEST_P(ImportNameCut, AtACharacterBoundaryAndFoundAgain) {
    const CodePage codePage = *CodePage::Named(GetParam().codePage);
    auto doc = Loaded({{}, {}, {}, StandardLists()}, kModel5, codePage);
    const auto other =
        Database({{"ABCDEFGHIJKLMNO\xB0\xA1XY"}, {{0, 11000}}, {{0, 1, "P"}}, StandardLists()},
                 kModel600005);
    ASSERT_TRUE(Import(*doc, *other).changed());
    EXPECT_EQ(Text(doc->database().satellites[0].name, kSatelliteNameLength), GetParam().stored);

    ImportReport again;
    EXPECT_FALSE(Import(*doc, *other, {}, &again).changed());
    ExpectReport(again, {0, 0, 0, 1, 0, 0, 0});
}

INSTANTIATE_TEST_SUITE_P(CodePages, ImportNameCut,
                         ::testing::Values(NameCut{"CP949", "ABCDEFGHIJKLMNO"},
                                           NameCut{"CP1252", "ABCDEFGHIJKLMNO\xB0"}),
                         [](const auto& p) { return std::string(p.param.codePage); });

// A model that writes the degree sign as 0xBA would read "부산" back as
// another name: the import is refused unless that satellite stays behind.
TEST(Import, ANameTheModelWouldNotReadBackIsRefused) {
    auto doc = Loaded({{"Astra"}, {}, {}, StandardLists()}, kModel300005);
    const auto other =
        Database({{"Astra", "\xBA\xCE\xBB\xEA"}, {{1, 11000}}, {}, StandardLists()}, kModel5);
    const std::vector<uint8_t> before = Records(doc->database());
    ImportReport report{1, 1, 1, 1, 1, 1, 1};
    const Status refused = Import(*doc, *other, {}, &report);
    EXPECT_EQ(refused.code(), StatusCode::kOverCapacity);
    EXPECT_TRUE(refused.message().starts_with(
        "The import does not fit model 0x300005:\nsatellite 1, \"\\xBA\\xCE\\xBB\\xEA\": model "
        "0x300005 reads its character"))
        << refused.message();
    EXPECT_EQ(Records(doc->database()), before);
    ExpectReport(report, {});
    EXPECT_EQ(doc->history().StepCount(), 0u);

    EXPECT_EQ(Import(*doc, *other, {std::vector<int>{0}}).code(), StatusCode::kUnchanged);
}

// Ours on a model of 25 group slots, one of them free: the first group the
// other has programs for is created, the next skipped; groups that bring no
// program of ours are neither.
TEST(Import, AGroupIsCreatedWhileASlotIsFreeAndSkippedAfter) {
    Tables ours{{"Astra"}, {{0, 11000}}, {}, StandardLists()};
    for (int g = 0; g < 21; ++g)
        ours.groups.push_back({std::string("F").append(std::to_string(g)), {}});
    auto doc = Loaded(ours, kModel8209);
    ASSERT_EQ(GroupLimit(doc->database()) - doc->database().groupCount, 1);
    const auto other = Database({{"Astra"},
                                 {{0, 11000}},
                                 {{0, 1, "P"}, {0, 2, "Q"}, {9, 3, "Lost"}},
                                 {{"TV", {0, 1}},
                                  {"Radio", {}},
                                  {"All", {0, 1}},
                                  {"Empty", {}},
                                  {"Lost", {2}},
                                  {"X", {1, 0}},
                                  {"Y", {0}},
                                  {"F3", {0}}}},
                                kModel600009);
    ImportReport report;
    ASSERT_TRUE(Import(*doc, *other, {}, &report).changed());
    ExpectReport(report, {0, 0, 2, 0, 3, 1, 1});
    const Lines lines = Describe(doc->database());
    EXPECT_EQ(std::ranges::count(lines, "list 6 F3: 0"), 1);
    EXPECT_EQ(lines.back(), "list 24 X: 1 0");
}

TEST(Import, RefusedWithoutTheThreeListsOrForASatelliteNotInUse) {
    auto doc = Loaded({{"Astra"}, {}, {}, {{"TV", {}}, {"Radio", {}}}}, kModel5);
    const auto other = Database({{"Astra", "Thor"}, {}, {}, StandardLists()}, kModel5);
    EXPECT_EQ(Import(*doc, *other).message(),
              "Import refused: the database has no TV, Radio and All-programs lists.");

    auto withLists = Loaded({{"Astra"}, {}, {}, StandardLists()}, kModel5);
    const Status refused = Import(*withLists, *other, {std::vector<int>{1, 2}});
    EXPECT_EQ(refused.message(), "no satellite 2: the database holds 2 satellites (0 to 1)");
    EXPECT_EQ(withLists->database().satelliteCount, 1);
}

// The dialog's counts: per satellite of the other, its programs on
// transponders in use and those of them already here.
TEST(TallyImport, CountsEachSatellitesProgramsAndThoseAlreadyHere) {
    auto ours = Database({{"Astra", "Thor"},
                          {{0, 11000}, {1, 10700}},
                          {{0, 1, "A"}, {1, 5, "T"}, {1, 6, "T2"}},
                          StandardLists()},
                         kModel5);
    const auto other = Database({{"Thor", "Astra", "Hotbird"},
                                 {{1, 11000}, {0, 10700}, {2, 12000}},
                                 // Service 1 twice on Astra: only one of them is here.
                                 {{0, 1, "A"},
                                  {0, 1, "A again"},
                                  {1, 5, "T"},
                                  {2, 9, "H"},
                                  {1, 7, "T new"},
                                  {5, 6, "No transponder"}},
                                 StandardLists()},
                                kModel5);
    std::vector<std::pair<int, int>> tallies;
    for (const ImportTally& t : TallyImport(*ours, *other, CodePage())) {
        tallies.emplace_back(t.programs, t.alreadyThere);
    }
    EXPECT_EQ(tallies, (std::vector<std::pair<int, int>>{{2, 1}, {2, 1}, {1, 0}}));
}

}  // namespace
}  // namespace sonvik::testing
