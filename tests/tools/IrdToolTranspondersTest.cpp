// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// irdtool transponders on the model-5 example as a user runs it: the report,
// the update written, --map, --dry-run and the refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/IrdToolProcess.h"

namespace {

using namespace irdtool_test;

// Astra 19.2°E: 11744 is 11745 now, 12603 V is new, 10744 is missing. Thor
// 0.8°W keeps 10778 and misses two. Hotbird, Astra 28.2°E and Turksat have
// no entry at their positions.
constexpr char kList[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<satellites>
	<sat name="19.2E Astra 1KR/1L/1M/1N" flags="1" position="192">
		<transponder frequency="11494000" symbol_rate="22000000" polarization="0"/>
		<transponder frequency="11745000" symbol_rate="22000000" polarization="0"/>
		<transponder frequency="12188000" symbol_rate="27500000" polarization="0"/>
		<transponder frequency="12603000" symbol_rate="22000000" polarization="1"/>
	</sat>
	<sat name="0.8W Thor 5/6/7" position="-8">
		<transponder frequency="10778000" symbol_rate="30000000" polarization="1"/>
	</sat>
</satellites>
)";

// Fixture for every test: IN is the model-5 example, the list is kList written to a temporary
// satellites.xml, and OUT is a temporary path that the tests expect to stay absent whenever a run
// writes nothing.
class IrdToolTransponders : public IrdTool {
protected:
    void SetUp() override {
        IrdTool::SetUp();
        in_ = ExamplePath(sonvik::kModel5).string();
        list_ = Temp("satellites.xml").string();
        WriteText(list_, kList);
        out_ = Temp("out.ird").string();
    }
    // The characters are copied byte for byte, so the UTF-8 in kList and in the test's own strings
    // reaches the file exactly as written.
    static void WriteText(const std::string& path, const std::string& text) {
        WriteFile(path, Bytes(text.begin(), text.end()));
    }
    // The transponders of a file as "satellite frequency symbolRate polarization".
    std::vector<std::string> Table(const std::string& file) const {
        const RunResult run = Run({"export", "--table", "transponders", file});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        std::vector<std::string> rows;
        std::istringstream lines(run.out);
        std::string line;
        std::getline(lines, line);  // the header
        while (std::getline(lines, line)) rows.push_back(line.substr(0, line.find('\r')));
        return rows;
    }

    std::string in_, list_, out_;
};

// Traced on kList: Astra 19.2°E has 11494 and 12188 unchanged, 11744 updated to 11745, 12603 added
// and 10744 kept, which gives "1 updated, 2 unchanged, 1 added, 1 kept"; Thor's list has only
// 10778, so its other two are kept.
TEST_F(IrdToolTransponders, ReportsEverySatelliteAndWritesTheUpdate) {
    RunResult run = Run({"transponders", "--dry-run", in_, list_, out_});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err,
              "Read 2 satellites, 5 transponders (0 skipped, 0 duplicates dropped)\n"
              "Astra 19.2°E ← 19.2E Astra 1KR/1L/1M/1N: 1 updated, 2 unchanged, 1 added, 1 kept\n"
              "Thor 0.8°W ← 0.8W Thor 5/6/7: 0 updated, 1 unchanged, 0 added, 2 kept\n"
              "Hotbird 13.0°E: no <sat> at 130\n"
              "Astra 28.2°E: no <sat> at 282\n"
              "Turksat 42.0°E: no <sat> at 420\n");
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(fs::exists(out_));

    // With --remove-missing the transponders absent from the list are dropped instead of kept, and
    // the report counts the programs on them.
    run = Run({"transponders", "--remove-missing", in_, list_, out_});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("Astra 19.2°E ← 19.2E Astra 1KR/1L/1M/1N: 1 updated, 2 unchanged, 1 "
                           "added, 1 removed (3 programs)\n"),
              std::string::npos)
        << run.err;
    const std::vector<std::string> before = Table(in_);
    const std::vector<std::string> after = Table(out_);
    ASSERT_EQ(before.size(), 15u);
    // 15 rows minus Astra's 10744 and Thor's two missing ones, plus 12603, gives 15 - 3 + 1 = 13.
    ASSERT_EQ(after.size(), 13u);  // three gone, one new
    EXPECT_EQ(Run({"verify", out_}).exitCode, 0);
    // The updated transponder keeps its row (the second), while the added one is appended as the
    // last row.
    EXPECT_NE(after[1].find(",11745,"), std::string::npos) << after[1];
    EXPECT_NE(after.back().find(",12603,"), std::string::npos) << after.back();
}

// Hotbird is given Thor's list by position -8, and Astra 19.2°E is excluded even though the list
// has a <sat> at its position.
TEST_F(IrdToolTransponders, MapChoosesByHandOrLeavesOut) {
    const RunResult run = Run({"transponders", "--dry-run", "--map", "Hotbird 13.0°E=-8", "--map",
                               "Astra 19.2°E=none", in_, list_, out_});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // By hand there is no check for a transponder in common.
    EXPECT_NE(run.err.find("Hotbird 13.0°E ← 0.8W Thor 5/6/7: 0 updated, 0 unchanged, 1 added, "
                           "4 kept\n"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("Astra 19.2°E: left out by --map\n"), std::string::npos) << run.err;
}

// Each case must exit with 2 and leave OUT absent; the --dry-run huge case shows the transponder
// limit is checked even when nothing would be written.
TEST_F(IrdToolTransponders, RefusalsNameWhatWasWrongAndWriteNothing) {
    WriteText(
        Temp("bad.xml").string(),
        "<satellites>\n<sat name=\"A\" position=\"19.2\"/>\n<sat name=\"B\"/>\n</satellites>\n");
    std::string huge =
        "<satellites><sat name=\"19.2E\" position=\"192\">\n"
        "<transponder frequency=\"11494000\" symbol_rate=\"22000000\" "
        "polarization=\"0\"/>\n";
    // 15 and 3986 new are one more than model 5 holds.
    for (int i = 0; i < 3986; ++i) {
        huge += "<transponder frequency=\"" + std::to_string(3000 + 2 * i) +
                "000\" symbol_rate=\"27500000\" polarization=\"1\"/>\n";
    }
    huge += "</sat></satellites>\n";
    WriteText(Temp("huge.xml").string(), huge);

    // args holds the options followed by the list path, which is moved to the end in the loop;
    // lines may be a fragment of a line, since only find is used.
    const struct {
        std::vector<std::string> args;
        std::vector<std::string> lines;  // each somewhere on standard error
    } cases[] = {
        {{Temp("bad.xml").string()},
         {"bad.xml: line 2: <sat> without a numeric position\n",
          "bad.xml: line 3: <sat> without a numeric position\n"}},
        {{"--map", "Nowhere=192", "--map", "Astra 19.2°E=130", list_},
         {"irdtool: --map Nowhere=192: " + in_ + " has no satellite named \"Nowhere\"\n",
          "irdtool: --map Astra 19.2°E=130: " + list_ + " has no <sat> at 130\n"}},
        {{"--map", "Astra=19.2E", list_}, {"POSITION is a position in tenths of a degree"}},
        {{"--map", "Astra", list_}, {"--map Astra: NAME=POSITION expected"}},
        {{Temp("huge.xml").string()}, {"irdtool: 4001 transponders; model 5 holds at most 4000\n"}},
        {{"--dry-run", Temp("huge.xml").string()},
         {"irdtool: 4001 transponders; model 5 holds at most 4000\n"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{"transponders"};
        std::vector<std::string> files = c.args;
        // Options first, then IN, then the list and OUT.
        const std::string xml = files.back();
        files.pop_back();
        args.insert(args.end(), files.begin(), files.end());
        args.insert(args.end(), {in_, xml, out_});
        const RunResult run = Run(args);
        // args[1] is the first option or the list path, enough to tell which case failed.
        EXPECT_EQ(run.exitCode, 2) << args[1];
        for (const std::string& line : c.lines) {
            EXPECT_NE(run.err.find(line), std::string::npos) << run.err << "\nlacks\n" << line;
        }
        EXPECT_FALSE(fs::exists(out_)) << args[1];
    }

    // Both IN and the list given as "-" is refused before anything is read or written.
    const RunResult both = Run({"transponders", "-", "-", out_});
    EXPECT_EQ(both.exitCode, 2);
    EXPECT_NE(both.err.find("IN and satellites.xml cannot both be standard input"),
              std::string::npos);
}

}  // namespace
