// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// irdtool import as a user runs it: the report line, the satellites chosen by
// name, a file imported into itself, and refusals that write nothing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/database/FilledDatabase.h"
#include "tests/tools/IrdToolProcess.h"

namespace {

using namespace irdtool_test;
using Json = nlohmann::json;

class IrdToolImport : public IrdTool {
protected:
    Json Dump(const fs::path& file) const {
        const RunResult run = Run({"dump", file.string()});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return Json::parse(run.out);
    }
    static std::vector<std::string> Names(const Json& table) {
        std::vector<std::string> names;
        for (const Json& record : table) names.push_back(record["name"]);
        return names;
    }
    // The model-5 example without its satellites, and so without any
    // transponder or program; its five lists stay.
    fs::path Emptied() const {
        const fs::path empty = Temp("empty.ird");
        std::vector<std::string> args{"edit", ExamplePath(sonvik::kModel5).string(),
                                      empty.string()};
        for (int i = 0; i < 5; ++i) args.insert(args.end(), {"--delete-satellite", "0"});
        const RunResult run = Run(args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return empty;
    }
};

// A whole file of another model into an empty one and back into the result,
// which is written over itself: the second time everything is there.
TEST_F(IrdToolImport, ReportsWhatItDidOnOneLineAndASecondImportAddsNothing) {
    const fs::path out = Emptied();
    const fs::path other = ExamplePath(sonvik::kModel300005);
    RunResult run = Run({"import", out.string(), other.string(), out.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "Imported 5 satellites, 15 transponders, 45 programs (0 already there), 5 group "
              "entries; 0 groups created, 0 groups skipped\n");
    const Json first = Dump(out);
    const Json source = Dump(other);
    EXPECT_EQ(Names(first["satellites"]), Names(source["satellites"]));
    EXPECT_EQ(Names(first["programs"]), Names(source["programs"]));
    // The lists and both favourite groups ("News", "Sport") as the other has them.
    for (size_t g = 0; g < 5; ++g) {
        EXPECT_EQ(first["groups"][g]["programIndices"], source["groups"][g]["programIndices"]);
    }

    run = Run({"import", out.string(), other.string(), out.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err,
              "Imported 0 satellites, 0 transponders, 0 programs (45 already there), 0 group "
              "entries; 0 groups created, 0 groups skipped\n");
    EXPECT_EQ(Dump(out), first);
}

// "Thor 0.8°W" as UTF-8 names the satellite the file holds as CP949 bytes;
// a second satellite of that name is chosen with it.
TEST_F(IrdToolImport, SatellitesChosenByNameEveryOneOfTheName) {
    const fs::path other = Temp("other.ird");
    RunResult run =
        Run({"edit", ExamplePath(sonvik::kModel600009).string(), other.string(), "--add-satellite",
             "Thor 0.8°W", "--add-transponder", "5", "11111", "27500", "0"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const fs::path out = Temp("out.ird");
    run = Run({"import", "--satellite", "Thor 0.8°W", "--no-groups", Emptied().string(),
               other.string(), out.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err,
              "Imported 2 satellites, 4 transponders, 9 programs (0 already there), 0 group "
              "entries; 0 groups created, 0 groups skipped\n");
    EXPECT_EQ(Names(Dump(out)["satellites"]),
              (std::vector<std::string>{"Thor 0.8°W", "Thor 0.8°W"}));
}

struct Refusal {
    const char* label;
    std::vector<std::string>
        args;  // IN, OTHER and options (EXAMPLE: the model-5 example); OUT is added
    std::string says;
};

void PrintTo(const Refusal& refusal, std::ostream* os) {
    *os << refusal.label;
}

class IrdToolImportRefusal : public IrdToolImport, public testing::WithParamInterface<Refusal> {};

// Each refusal exits with 2, names the file or the name at fault and writes nothing.
TEST_P(IrdToolImportRefusal, WritesNothing) {
    // A model-0x400005 file whose program table is full.
    WriteFile(Temp("full.ird"),
              sonvik::testing::RandomImage(sonvik::kModel400005, {1, 1, 3400, 3, 0}, 5));
    WriteFile(Temp("short.ird"), Bytes(100, 0));
    std::vector<std::string> args{"import"};
    for (const std::string& arg : GetParam().args) {
        if (arg == "EXAMPLE") {
            args.push_back(ExamplePath(sonvik::kModel5).string());
        } else {
            args.push_back(arg.ends_with(".ird") ? Temp(arg).string() : arg);
        }
    }
    args.push_back(Temp("out.ird").string());
    const RunResult run = Run(args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find(GetParam().says), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(Temp("out.ird")));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IrdToolImportRefusal,
    testing::Values(
        Refusal{"OverCapacity",
                {"full.ird", "EXAMPLE"},
                "The import does not fit model 0x400005:\n3445 programs; model 0x400005 holds at "
                "most 3400\n"},
        Refusal{"UnknownSatellite",
                {"EXAMPLE", "EXAMPLE", "--satellite", "Astra 19.2°E", "--satellite", "Nowhere"},
                "holds no satellite named \"Nowhere\""},
        Refusal{"OtherRefused", {"EXAMPLE", "short.ird"}, "short.ird: Invalid Magic Number"},
        Refusal{"OtherMissing", {"EXAMPLE", "missing.ird"}, "missing.ird: cannot open"},
        Refusal{"InRefused", {"short.ird", "EXAMPLE"}, "short.ird: Invalid Magic Number"}),
    [](const auto& p) { return std::string(p.param.label); });

}  // namespace
