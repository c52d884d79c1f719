// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// irdtool diff as a user runs it: two small databases written as files, the
// JSON parsed back, the exit status and the report for a terminal.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "database/EditOps.h"
#include "tests/database/SmallDatabase.h"
#include "tests/tools/IrdToolProcess.h"

namespace {

using namespace irdtool_test;
using namespace sonvik;
using namespace sonvik::testing;
using Json = nlohmann::json;

// Either function may be left empty, and WriteCase skips it. A is always built as model 5 and B as
// modelB.
struct DiffCase {
    const char* name;
    // Changes to the tables of B (both start as the base); then to the databases.
    std::function<void(SmallTables& a, SmallTables& b)> tables;
    // Applied after the tables are built, to reach fields SmallTables does not carry, such as PIDs
    // and LNB frequencies.
    std::function<void(ChannelDatabase& a, ChannelDatabase& b)> databases;
    ModelCode modelB;
    // The parts of the JSON that differ: the tables by name, and "lists"
    // holding exactly the lists that have a difference, in order.
    const char* expected;
};

void PrintTo(const DiffCase& c, std::ostream* os) {
    *os << c.name;
}

const DiffCase kCases[] = {
    {"Identical", {}, {}, kModel5, "{}"},
    {"ProgramAddedAtTheTopMovesNothing",
     [](SmallTables&, SmallTables& b) {
         // The new program gets index 6 in B. Putting it first in the TV list shifts every other
         // entry, yet the expected JSON reports no moves.
         b.programs.push_back({1, 202, "Sport Arena"});
         b.groups[0].entries.insert(b.groups[0].entries.begin(), 6);
     },
     {},
     kModel5,
     R"({"programs": {"added": [{"b": 6, "name": "Sport Arena", "satellite": "Astra 19.2°E",
                                 "frequencyMhz": 11744, "polarization": 1, "serviceId": 202}],
                      "removed": [], "changed": []},
         "lists": [{"slot": [0, 0], "name": "TV", "added": [{"position": 1, "b": 6}],
                    "removed": [], "moved": []}]})"},
    {"ProgramRemoved",
     {},
     [](ChannelDatabase&, ChannelDatabase& b) { ASSERT_TRUE(DeleteProgram(b, 5).ok()); },
     kModel5,
     R"({"programs": {"added": [], "changed": [],
                      "removed": [{"a": 5, "name": "Jazz Radio", "satellite": "Hotbird",
                                   "frequencyMhz": 10992, "polarization": 0, "serviceId": 302}]},
         "lists": [{"slot": [1, 1], "name": "Radio", "added": [],
                    "removed": [{"position": 2, "a": 5}], "moved": []}]})"},
    {"FieldsChanged", [](SmallTables&, SmallTables& b) { b.programs[1].name = "Nordsee 1"; },
     [](ChannelDatabase&, ChannelDatabase& b) {
         // Changed on the built database, since SmallTables holds neither of these fields.
         b.programs[0].videoPid = 512;
         b.satellites[1].lnbFreqLow = 9751;
     },
     kModel5,
     R"({"satellites": {"added": [], "removed": [],
                        "changed": [{"a": 1, "b": 1, "fields": {"lnbFreqLow": [9750, 9751]}}]},
         "programs": {"added": [], "removed": [],
                      "changed": [{"a": 0, "b": 0, "fields": {"videoPid": [511, 512]}},
                                  {"a": 1, "b": 1, "fields": {"name": ["Nordsee TV", "Nordsee 1"]}}]}})"},
    {"MovedInTheTvList",
     [](SmallTables&, SmallTables& b) {
         // Swaps the first two TV entries. "from" and "to" are 1-based positions, so program 0
         // goes from 1 to 2.
         b.groups[0].entries = {1, 0, 3, 4};
     },
     {},
     kModel5,
     R"({"lists": [{"slot": [0, 0], "name": "TV", "added": [], "removed": [],
                    "moved": [{"a": 0, "b": 0, "from": 1, "to": 2},
                              {"a": 1, "b": 1, "from": 2, "to": 1}]}]})"},
    {"MovedInTheRadioList",
     [](SmallTables&, SmallTables& b) {
         b.groups[1].entries = {5, 2};
     },
     {},
     kModel5,
     R"({"lists": [{"slot": [1, 1], "name": "Radio", "added": [], "removed": [],
                    "moved": [{"a": 2, "b": 2, "from": 1, "to": 2},
                              {"a": 5, "b": 5, "from": 2, "to": 1}]}]})"},
    {"MovedInAGroupPastAnEntryOfNoProgram",
     // An entry naming no program keeps its place: the stored places count it.
     [](SmallTables& a, SmallTables& b) {
         // 3000 names no program but still takes position 2 in A, so program 0's stored position
         // there is 3.
         a.groups[3].entries = {3, 3000, 0};
         b.groups[3].entries = {0, 3};
     },
     {},
     kModel5,
     R"({"lists": [{"slot": [3, 3], "name": "News", "added": [], "removed": [],
                    "moved": [{"a": 3, "b": 3, "from": 1, "to": 2},
                              {"a": 0, "b": 0, "from": 3, "to": 1}]}]})"},
    {"GroupAdded",
     [](SmallTables&, SmallTables& b) {
         // The new group has no slot in A, hence the null, and takes slot 5 in B.
         b.groups.push_back({"Kids", {1, 0}});
     },
     {},
     kModel5,
     R"({"lists": [{"slot": [null, 5], "name": "Kids", "removed": [], "moved": [],
                    "added": [{"position": 1, "b": 1}, {"position": 2, "b": 0}]}]})"},
    {"GroupRemoved",
     [](SmallTables&, SmallTables& b) { b.groups.pop_back(); },
     {},
     kModel5,
     R"({"lists": [{"slot": [4, null], "name": "Sport", "added": [], "moved": [],
                    "removed": [{"position": 1, "a": 4}]}]})"},
    {"SatelliteRenamedIsRemovedAndAdded",
     // Its programs then pair by name, and show where each side has them.
     [](SmallTables&, SmallTables& b) { b.satellites[1] = "Hot Bird"; },
     {},
     kModel5,
     R"({"satellites": {"added": [{"b": 1, "name": "Hot Bird"}],
                        "removed": [{"a": 1, "name": "Hotbird"}], "changed": []},
         "transponders": {"added": [{"b": 2, "satellite": "Hot Bird", "frequencyMhz": 10992,
                                     "polarization": 0}],
                          "removed": [{"a": 2, "satellite": "Hotbird", "frequencyMhz": 10992,
                                       "polarization": 0}],
                          "changed": []},
         "programs": {"added": [], "removed": [],
                      "changed": [{"a": 4, "b": 4, "fields": {"transponder":
                                     [["Hotbird", 10992, 0], ["Hot Bird", 10992, 0]]}},
                                  {"a": 5, "b": 5, "fields": {"transponder":
                                     [["Hotbird", 10992, 0], ["Hot Bird", 10992, 0]]}}]}})"},
    {"EqualKeysPairKthToKth",
     // A second satellite of the same name with the same transponder and
     // service: the second pairs with the second.
     [](SmallTables& a, SmallTables& b) {
         // Adds an identical satellite, transponder and program, index 6, to both sides. The
         // videoPid change must then show up on pair 6 with 6.
         for (SmallTables* t : {&a, &b}) {
             t->satellites.push_back(kAstraName);
             t->transponders.push_back({2, 11494, 1});
             t->programs.push_back({3, 101, "Alpen Eins"});
         }
     },
     [](ChannelDatabase&, ChannelDatabase& b) { b.programs[6].videoPid = 600; }, kModel5,
     R"({"programs": {"added": [], "removed": [],
                      "changed": [{"a": 6, "b": 6, "fields": {"videoPid": [511, 600]}}]}})"},
    {"ProgramMatchedByNameInTheSecondPass",
     [](SmallTables&, SmallTables& b) {
         // Changing both transponder and service id leaves no key to pair on, so the pair is found
         // by name.
         b.programs[3].transponder = 2;
         b.programs[3].serviceId = 999;
     },
     {},
     kModel5,
     R"({"programs": {"added": [], "removed": [],
                      "changed": [{"a": 3, "b": 3, "fields": {
                          "transponder": [["Astra 19.2°E", 11744, 1], ["Hotbird", 10992, 0]],
                          "serviceId": [201, 999]}}]}})"},
    {"TransponderNotInUseIsNull",
     [](SmallTables&, SmallTables& b) {
         // Index 7 points at no transponder in use, which is reported as three nulls.
         b.programs[3].transponder = 7;
         b.programs[3].serviceId = 999;
     },
     {},
     kModel5,
     R"({"programs": {"added": [], "removed": [],
                      "changed": [{"a": 3, "b": 3, "fields": {
                          "transponder": [["Astra 19.2°E", 11744, 1], [null, null, null]],
                          "serviceId": [201, 999]}}]}})"},
    {"OtherModelSkipsWhatOnlyOneStores",
     // Model 5 keeps ten audio PIDs, 0x209 one; 0x209 keeps an aux language
     // and satExtra3, model 5 neither.
     {},
     [](ChannelDatabase& a, ChannelDatabase& b) {
         // Only audioPids[0] is stored by both models. The other three changes touch fields one
         // model lacks and must not appear in the diff.
         a.programs[0].audioPids[1] = 513;
         b.programs[0].audioPids[0] = 700;
         std::memcpy(b.programs[1].auxLang, "eng", 3);
         b.satellites[0].satExtra3 = 7;
     },
     kModel209,
     R"({"programs": {"added": [], "removed": [],
                      "changed": [{"a": 0, "b": 0, "fields": {"audioPids": [[512], [700]]}}]}})"},
};

class IrdToolDiff : public IrdTool, public ::testing::WithParamInterface<DiffCase> {
protected:
    // Writes A and B of the case and returns their paths.
    std::pair<std::string, std::string> WriteCase(const DiffCase& c) {
        // Both sides start from the same tables, so only the case's changes can differ.
        SmallTables tablesA = TablesToCompare(), tablesB = TablesToCompare();
        if (c.tables) c.tables(tablesA, tablesB);
        auto a = SmallDatabase(tablesA);
        auto b = SmallDatabase(tablesB, c.modelB);
        if (c.databases) c.databases(*a, *b);
        const fs::path pathA = Temp("a.ird"), pathB = Temp("b.ird");
        // The databases are serialized to real files, so irdtool reads them as a user's files
        // would be read.
        WriteFile(pathA, FileImageOf(*a));
        WriteFile(pathB, FileImageOf(*b));
        return {pathA.string(), pathB.string()};
    }
};

TEST_P(IrdToolDiff, JsonSaysWhatDiffers) {
    const DiffCase& c = GetParam();
    const auto [a, b] = WriteCase(c);
    const RunResult run = Run({"diff", "--json", a, b});
    const Json expected = Json::parse(c.expected);
    // Equal means no difference is expected and both sides are model 5. Exit status 0 means equal
    // and 1 means they differ.
    const bool equal = expected.empty() && c.modelB == kModel5;
    ASSERT_EQ(run.exitCode, equal ? 0 : 1) << run.err;
    EXPECT_EQ(run.err, "");
    const Json out = Json::parse(run.out);

    EXPECT_EQ(out["equal"], equal);
    // A is always model 5, and B is the case's model.
    EXPECT_EQ(out["modelCode"], Json::array({kModel5, c.modelB}));
    // A table the case does not mention must still appear, as three empty arrays.
    const Json none = {
        {"added", Json::array()}, {"removed", Json::array()}, {"changed", Json::array()}};
    for (const char* table : {"satellites", "transponders", "programs"}) {
        EXPECT_EQ(out[table], expected.contains(table) ? expected[table] : none) << table;
    }
    // Every list compared is there; those that differ are the expected ones.
    Json differing = Json::array();
    for (const Json& list : out["lists"]) {
        // A list counts as differing when it has any change, or when it exists on only one side (a
        // null slot).
        if (!list["added"].empty() || !list["removed"].empty() || !list["moved"].empty() ||
            list["slot"][0].is_null() || list["slot"][1].is_null()) {
            differing.push_back(list);
        }
    }
    // Order matters, and the lists must come out in the order the case gives them.
    EXPECT_EQ(differing, expected.value("lists", Json::array()));
    // Unchanged lists are reported too, so at least the four base groups appear.
    EXPECT_GE(out["lists"].size(), 4u);  // TV, Radio, News, Sport at least
    EXPECT_EQ(out["lists"][0]["slot"][0], 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, IrdToolDiff, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<DiffCase>& p) {
                             return std::string(p.param.name);
                         });

TEST_F(IrdToolDiff, ReportForATerminal) {
    const DiffCase c = {"Several",
                        [](SmallTables&, SmallTables& b) {
                            b.programs.push_back({1, 202, "Sport Arena"});
                            // Swaps the first two TV entries and appends program 6 at position 5,
                            // giving the two moves and one entry added in the summary.
                            b.groups[0].entries = {1, 0, 3, 4, 6};
                            // Dropping the last group removes the Sport list and its one entry.
                            b.groups.pop_back();
                        },
                        [](ChannelDatabase&, ChannelDatabase& b) {
                            b.programs[0].videoPid = 512;
                            b.programs[0].audioPids[0] = 513;
                        },
                        kModel5, ""};
    const auto [a, b] = WriteCase(c);
    const RunResult run = Run({"diff", a, b});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(run.out,
              "1 program added, 1 changed, 2 moved; 1 list entry added, 1 removed; "
              "1 list removed\n"
              "+ program \"Sport Arena\" (Astra 19.2°E 11744 H, service 202)\n"
              "~ program \"Alpen Eins\": videoPid 511 → 512\n"
              "~ program \"Alpen Eins\": audioPids [512, 0, 0, 0, 0, 0, 0, 0, 0, 0] → "
              "[513, 0, 0, 0, 0, 0, 0, 0, 0, 0]\n"
              "+ TV 5 \"Sport Arena\"\n"
              "↕ TV 1 → 2 \"Alpen Eins\"\n"
              "↕ TV 2 → 1 \"Nordsee TV\"\n"
              "- list \"Sport\"\n"
              "- Sport 1 \"Kino Plus\"\n");
    // The names are decoded with --encoding: latin1 shows the code page's bytes as they are.
    const RunResult latin1 = Run({"diff", "--encoding", "latin1", a, b});
    EXPECT_NE(latin1.out.find("(Astra 19.2\u00A1\u00C6E 11744 H"), std::string::npos) << latin1.out;

    // Comparing a file with itself must give exit status 0 and the one-line report.
    const RunResult same = Run({"diff", a, a});
    EXPECT_EQ(same.exitCode, 0) << same.err;
    EXPECT_EQ(same.out, "no differences\n");
}

TEST_F(IrdToolDiff, RefusedFilesAreNamed) {
    const fs::path good = Temp("good.ird");
    WriteFile(good, FileImageOf(*SmallDatabase(TablesToCompare())));
    Bytes bad = ReadFile(good);
    bad[20] ^= 0xFF;  // the model code
    WriteFile(Temp("bad.ird"), bad);
    const std::string missing = Temp("missing.ird").string();
    const std::string wrong = Temp("bad.ird").string();

    struct Refusal {
        std::vector<std::string> args;
        std::vector<std::string> named;
    };
    // Rows in order: a missing file, a corrupted model code, both files bad (both must be named),
    // too few arguments, standard input given twice, and an unknown encoding.
    const Refusal refusals[] = {
        {{"diff", good.string(), missing}, {missing}},
        {{"diff", "--json", wrong, good.string()}, {wrong}},
        {{"diff", missing, wrong}, {missing, wrong}},
        {{"diff", good.string()}, {"usage"}},
        {{"diff", "-", "-"}, {"standard input"}},
        {{"diff", "--encoding", "no-such-encoding", good.string(), good.string()},
         {"no-such-encoding"}},
    };
    for (const Refusal& r : refusals) {
        const RunResult run = Run(r.args);
        // Every refusal exits with 2 and writes nothing on standard output. The last argument
        // identifies the row in failure messages.
        EXPECT_EQ(run.exitCode, 2) << r.args.back();
        EXPECT_EQ(run.out, "") << r.args.back();
        for (const std::string& name : r.named) {
            EXPECT_NE(run.err.find(name), std::string::npos) << run.err;
        }
    }
}

}  // namespace
