// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// irdtool convert and export as a user runs them.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "database/ByteOrder.h"
#include "database/ModelImage.h"
#include "tests/database/FilledDatabase.h"
#include "tests/tools/IrdToolProcess.h"

namespace {

using namespace irdtool_test;
using Json = nlohmann::json;

// Formats a model code as lower-case hex with a 0x prefix, so a code of 0x300005 prints as
// "0x300005". The convert tests pass this form to --model, and the suite names below drop the
// prefix.
std::string Hex(sonvik::ModelCode code) {
    std::ostringstream text;
    text << "0x" << std::hex << code;
    return text.str();
}

// Counts occurrences of `what` in `text`, overlapping ones included, because each search resumes
// one byte past the previous hit: "aaa" holds "aa" twice. The CSV tests use it to count line ends.
size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Fixture whose parameter is the model code to convert to; one instance runs per known model code.
class IrdToolConvert : public IrdTool, public testing::WithParamInterface<sonvik::ModelCode> {
protected:
    // A failed dump is reported by the EXPECT, and parsing its output then throws a parse error.
    // Google Test records that as a failure of the running test.
    Json Dump(const fs::path& file) const {
        const RunResult run = Run({"dump", file.string()});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return Json::parse(run.out);
    }
};

// Converts the model-5 example to every known model. The result must be a whole, valid image of
// the target model, and its records must match the source field by field.
TEST_P(IrdToolConvert, TheModel5ExampleBecomesAWholeImageOfTheModel) {
    const sonvik::ModelCode target = GetParam();
    const fs::path in = ExamplePath(sonvik::kModel5);
    const fs::path out = Temp("out.ird");
    // --model gets the hex form here; the same-model test below passes decimal, so both forms must
    // be accepted.
    const RunResult run = Run({"convert", "--model", Hex(target), in.string(), out.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");

    const Bytes image = ReadFile(out);
    // The output must have the target model's full image length, not the input's length.
    ASSERT_EQ(image.size(), sonvik::ImageLengthOf(target));
    // Byte 20 holds the little-endian model code. It is the same word the refusal tests overwrite
    // to get "Invalid Magic Number".
    EXPECT_EQ(sonvik::GetLE32(image.data() + 20), target);
    // The word at byte 28 must count every byte after the first 64 of the image.
    EXPECT_EQ(sonvik::GetLE32(image.data() + 28), image.size() - 64);
    // An exit code of 0 from verify means every checksum of the converted image matched.
    const RunResult verify = Run({"verify", out.string()});
    EXPECT_EQ(verify.exitCode, 0) << verify.out;

    // The example fits every model: its lists and names come through whole.
    const Json before = Dump(in);
    const Json after = Dump(out);
    EXPECT_EQ(after["groups"], before["groups"]);
    // Asserted rather than expected, so that the loop below never indexes past the end of
    // `after`'s program array.
    ASSERT_EQ(after["programs"].size(), before["programs"].size());
    for (size_t i = 0; i < before["programs"].size(); ++i) {
        const Json& a = before["programs"][i];
        const Json& b = after["programs"][i];
        // Only these fields and the first audio PID are compared; the rest of each program record
        // is left out of the comparison.
        for (const char* field : {"name", "transponderIndex", "serviceType", "cas", "lock",
                                  "ageLimit", "pmtPid", "videoPid", "pcrPid", "serviceId"}) {
            EXPECT_EQ(b[field], a[field]) << field;
        }
        EXPECT_EQ(b["audioPids"][0], a["audioPids"][0]);
    }
    // Satellites are compared by name only, whereas transponders and groups are compared whole.
    for (size_t i = 0; i < before["satellites"].size(); ++i) {
        EXPECT_EQ(after["satellites"][i]["name"], before["satellites"][i]["name"]);
    }
    EXPECT_EQ(after["transponders"], before["transponders"]);
}

// Creates one instance per entry of kKnownModelCodes.
INSTANTIATE_TEST_SUITE_P(EveryModel, IrdToolConvert,
                         testing::ValuesIn(sonvik::kKnownModelCodes.begin(),
                                           sonvik::kKnownModelCodes.end()),
                         [](const testing::TestParamInfo<sonvik::ModelCode>& p) {
                             // Names the instance from the hex form without its 0x, so code
                             // 0x300005 becomes "Model300005".
                             return "Model" + Hex(p.param).substr(2);
                         });

// Converting an example to its own model must give the same bytes as rebuild does. Each loop pass
// writes over the c.ird and r.ird of the previous pass.
TEST_F(IrdTool, ConvertToTheSameModelWritesWhatRebuildWrites) {
    for (sonvik::ModelCode code : {sonvik::kModel5, sonvik::kModel209, sonvik::kModel600009}) {
        const std::string in = ExamplePath(code).string();
        // std::to_string gives the decimal form of the code, so this also checks that --model
        // accepts decimal.
        ASSERT_EQ(Run({"convert", "--model", std::to_string(code), in, Temp("c.ird")}).exitCode, 0);
        ASSERT_EQ(Run({"rebuild", in, Temp("r.ird")}).exitCode, 0);
        EXPECT_EQ(ReadFile(Temp("c.ird")), ReadFile(Temp("r.ird"))) << code;
    }
}

TEST_F(IrdTool, ConvertSaysHowManySatelliteNamesWereCut) {
    // The generated names include 21-byte ones; model 5 keeps 16 bytes.
    const fs::path in = Temp("long-names.ird");
    // The source image comes from the test helper with fixed counts and seed 1. The expected count
    // of 4 cut names rests on what that seeded image contains.
    WriteFile(in, sonvik::testing::RandomImage(sonvik::kModel300005, {10, 10, 10, 3, 5}, 1));
    // "5" is the decimal model code; the message names the model the same way.
    const RunResult run = Run({"convert", "--model", "5", in.string(), Temp("out.ird").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("4 satellite names were cut to the 16 bytes of model 5"),
              std::string::npos)
        << run.err;
}

TEST_F(IrdTool, ConvertRefusesADatabaseTheModelCannotHoldAndWritesNothing) {
    const fs::path in = Temp("in.ird");
    // The counts 400, 3900 and 30 in this list reappear in the expected messages as satellites,
    // programs and groups. Each case below exceeds at least one limit of its model.
    const Bytes full = sonvik::testing::RandomImage(sonvik::kModel5, {400, 10, 3900, 30, 5}, 2);
    WriteFile(in, full);

    struct Case {
        const char* model;
        std::vector<std::string> says;
    };
    // Each case lists every limit message expected. The 0x8209 case exceeds two limits at once and
    // must report both.
    const Case cases[] = {
        {"0x300005", {"400 satellites; model 0x300005 holds at most 360"}},
        {"0x400005", {"3900 programs; model 0x400005 holds at most 3400"}},
        {"0x8209",
         {"400 satellites; model 0x8209 holds at most 360",
          "30 groups; model 0x8209 holds at most 25"}},
    };
    for (const Case& c : cases) {
        RunResult run = Run({"convert", "--model", c.model, in.string(), Temp("out.ird").string()});
        // A refused convert exits with 2 and must not create out.ird.
        EXPECT_EQ(run.exitCode, 2) << c.model;
        for (const std::string& says : c.says) {
            EXPECT_NE(run.err.find(says), std::string::npos) << run.err;
        }
        EXPECT_FALSE(fs::exists(Temp("out.ird")));

        // Over itself: the file stays as it was, and no temporary file is left.
        run = Run({"convert", "--model", c.model, in.string(), in.string()});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(ReadFile(in), full);
        // RunProgram deletes its stdout and stderr capture files after reading them, so a single
        // entry means only in.ird is left in the folder.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
    }
}

TEST_F(IrdTool, ConvertAndExportArgumentErrors) {
    const std::string file = ExamplePath(sonvik::kModel5).string();
    const std::string out = Temp("out.ird").string();
    struct Bad {
        std::vector<std::string> args;
        const char* says;
    };
    // 7 and 0x30005 parse as numbers but are not known codes, while "five" does not parse at all
    // and is quoted in its message. The two "missing arguments" cases lack OUT or everything after
    // the command.
    const Bad cases[] = {
        {{"convert", file, out}, "--model CODE is required"},
        {{"convert", "--model", "7", file, out}, "7 is not a known model code"},
        {{"convert", "--model", "0x30005", file, out}, "0x30005 is not a known model code"},
        {{"convert", "--model", "five", file, out}, "\"five\" is not a model code"},
        {{"convert", "--model", "5", file}, "missing arguments"},
        {{"export", "--table", "channels", file}, "Unknown table \"channels\""},
        {{"export", "--codepage", "NO-SUCH-PAGE", file}, "NO-SUCH-PAGE"},
        {{"export"}, "missing arguments"},
    };
    // Every argument error must exit with 2, print the specific message and a usage line on
    // stderr, and leave stdout empty.
    for (const Bad& c : cases) {
        const RunResult run = Run(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.says;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("usage: irdtool"), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
    // No case creates out.ird, including the one with a valid model but a missing argument.
    EXPECT_FALSE(fs::exists(out));
    for (const char* command : {"convert", "export"}) {
        const RunResult run = Run({command, "--help"});
        EXPECT_EQ(run.exitCode, 0);
        // rfind(prefix, 0) == 0 is a starts-with test: help goes to stdout, begins with the usage
        // line and exits with 0.
        EXPECT_EQ(run.out.rfind(std::string("usage: irdtool ") + command, 0), 0u) << run.out;
    }
}

TEST_F(IrdTool, ExportWritesTheProgramsOrATableAsCsvOnStandardOutput) {
    const std::string file = ExamplePath(sonvik::kModel8209).string();
    // The dump of the same file supplies the expected row counts.
    const Json dump = Json::parse(Run({"dump", file}).out);

    RunResult run = Run({"export", file});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // The header must begin the output, and every line, the header included, ends with CRLF.
    EXPECT_EQ(run.out.rfind("index,name,type,satellite,frequency,polarization,symbolRate,"
                            "serviceId,videoPid,audioPid,pcrPid,pmtPid,teletextPid,cas,lock,"
                            "tvPosition,radioPosition,favorites\r\n",
                            0),
              0u);
    // There is one CRLF per program plus one for the header line.
    EXPECT_EQ(Count(run.out, "\r\n"), dump["programs"].size() + 1);
    // Every \n must be part of a \r\n, so no line ends with a bare LF.
    EXPECT_EQ(Count(run.out, "\n"), Count(run.out, "\r\n"));
    // The literal is split so that the following E is not read as part of the \xB0 hex escape.
    EXPECT_NE(run.out.find(",Hotbird 13.0\xC2\xB0"
                           "E,"),
              std::string::npos);

    // --table selects another table; the groups table has its own header and one line per group.
    run = Run({"export", "--table", "groups", file});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.rfind("index,name,count,programIndices\r\n", 0), 0u);
    EXPECT_EQ(Count(run.out, "\r\n"), dump["groups"].size() + 1);
}

TEST_F(IrdTool, ExportOfARefusedFileWritesNoCsv) {
    Bytes image = ReadFile(ExamplePath(sonvik::kModel5));
    // Overwrites the model code at byte 20 with 0x123, which is not a known code, so loading
    // refuses the file before any CSV is written.
    sonvik::PutLE32(image.data() + 20, 0x123);
    WriteFile(Temp("bad.ird"), image);
    const RunResult run = Run({"export", Temp("bad.ird").string()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("Invalid Magic Number"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
}

}  // namespace
