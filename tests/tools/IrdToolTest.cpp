// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// irdtool as a user runs it: a process on the example databases built with
// the project, and on copies damaged byte by byte.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "database/ByteOrder.h"
#include "database/ModelCode.h"
#include "tests/tools/IrdToolProcess.h"

namespace {

using namespace irdtool_test;

// Where each model keeps its settings block, its group table and the size of a group record.
struct ModelPlace {
    sonvik::ModelCode code;
    uint32_t settingsAt;
    uint32_t groupRecordSize;
};
// settingsAt is added to the settings-relative offsets in Damaged. Model 0x400005's smaller group
// record size of 6812 locates the group record damaged in the refusal table.
constexpr ModelPlace kModels[] = {
    {sonvik::kModel5, 0xC0040, 7812},      {sonvik::kModel300005, 0xC0040, 7812},
    {sonvik::kModel400005, 0xC0040, 6812}, {sonvik::kModel600005, 0xC0040, 7812},
    {sonvik::kModel600009, 0xB0040, 7812}, {sonvik::kModel209, 0x80040, 7812},
    {sonvik::kModel8209, 0x70040, 7812},
};
// kGroupsAt is the same for every model. The counts lie at these offsets inside the settings
// block: the group count is one byte wide, and the satellite, transponder and program counts are
// two bytes wide in the refusal table.
constexpr uint32_t kGroupsAt = 0x40;
constexpr uint32_t kGroupCountAt = 42, kSatelliteCountAt = 50, kTransponderCountAt = 52,
                   kProgramCountAt = 54;

// An unknown code falls back to the first entry; every code used below is listed.
const ModelPlace& PlaceOf(sonvik::ModelCode code) {
    for (const ModelPlace& place : kModels) {
        if (place.code == code) return place;
    }
    return kModels[0];
}

// Lets Google Test print a parameter as "model 8209" in place of raw bytes.
void PrintTo(const ModelPlace& place, std::ostream* os) {
    *os << "model " << std::hex << std::uppercase << place.code;
}

// Gives each instance a name such as "Model8209" from the upper-case hex code.
std::string ModelLabel(const testing::TestParamInfo<ModelPlace>& info) {
    std::ostringstream name;
    name << "Model" << std::hex << std::uppercase << info.param.code;
    return name.str();
}

// ---- every model: rebuild and dump ------------------------------------------

class IrdToolPerModel : public IrdTool, public testing::WithParamInterface<ModelPlace> {};

// Rebuild must reproduce each example exactly, so the checksums stored in the examples must be the
// ones rebuild computes.
TEST_P(IrdToolPerModel, RebuildReproducesTheExampleByteForByte) {
    const fs::path example = ExamplePath(GetParam().code);
    const fs::path out = Temp("out.ird");
    const RunResult run = Run({"rebuild", example.string(), out.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(ReadFile(out), ReadFile(example));
}

// verify must exit with 0, report no BAD line and list the areaChecksum entry. info must show 5
// satellites and 45 programs for every example.
TEST_P(IrdToolPerModel, VerifyAndInfoFindEveryChecksumOfTheExample) {
    const fs::path example = ExamplePath(GetParam().code);
    const RunResult verify = Run({"verify", example.string()});
    EXPECT_EQ(verify.exitCode, 0) << verify.out << verify.err;
    EXPECT_EQ(verify.out.find("BAD"), std::string::npos);
    EXPECT_NE(verify.out.find("areaChecksum"), std::string::npos);

    const RunResult info = Run({"info", example.string()});
    ASSERT_EQ(info.exitCode, 0) << info.err;
    EXPECT_NE(info.out.find("satellites    5 of"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("programs      45 of"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("all"), std::string::npos) << info.out;
}

// The keys of the dump, in order.
const std::vector<std::string> kTopKeys = {"modelCode",  "header",       "capacity", "settings",
                                           "satellites", "transponders", "programs", "groups"};
const std::vector<std::string> kCapacityKeys = {
    "modelFlags",          "fieldLimit",   "satelliteLimit",
    "audioPidsPerProgram", "programLimit", "modelConstant",
    "satelliteNameLength", "maxPrograms",  "maxTransponders",
    "maxSatellites",       "maxGroups"};
const std::vector<std::string> kSettingsKeys = {
    "settingsWords",    "labelA",        "labelB",           "optionWordA",        "optionWordB",
    "optionBytesA",     "groupCount",    "currentGroup",     "optionBytesB",       "satelliteCount",
    "transponderCount", "programCount",  "currentSatellite", "currentTransponder", "currentProgram",
    "optionShorts",     "optionBytesC",  "optionWordC",      "extraShorts",        "groupWords",
    "groupLongs",       "extendedBlock", "trailerWord"};
const std::vector<std::string> kSatelliteKeys = {
    "name",      "modeBits",  "inUse",     "selected",  "satExtra1",   "satExtra2",
    "satExtra3", "satExtra4", "satExtra5", "lnbType",   "diseqcPort",  "tone22k",
    "lnbPower",  "motor",     "satExtra6", "satExtra7", "lnbFreqHigh", "lnbFreqLow"};
const std::vector<std::string> kTransponderKeys = {
    "tpExtra1",   "satelliteIndex", "polarization", "tpExtra2", "tpExtra3", "frequencyMhz",
    "symbolRate", "tpExtra4",       "tpExtra5",     "tpExtra6", "tpTag"};
const std::vector<std::string> kProgramKeys = {
    "name",        "transponderIndex", "serviceType", "cas",       "lock",     "progExtra1",
    "ageLimit",    "audioPidCount",    "progExtra2",  "pmtPid",    "videoPid", "pcrPid",
    "teletextPid", "audioPids",        "audioLang",   "auxPid",    "auxLang",  "serviceId",
    "progExtra3",  "progExtra4",       "progExtra5",  "progExtra6"};
const std::vector<std::string> kGroupKeys = {"name", "count", "programIndices"};

// ordered_json keeps keys in the order of the parsed text; a plain json would sort them, and the
// comparisons with the key lists would no longer test order.
std::vector<std::string> KeysOf(const nlohmann::ordered_json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    return keys;
}

TEST_P(IrdToolPerModel, DumpHoldsEveryKeyOfTheSchemaInOrder) {
    const RunResult run = Run({"dump", ExamplePath(GetParam().code).string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Passing false for exceptions makes invalid input yield a discarded value instead of
    // throwing, so the assert below can report "not JSON".
    const auto dump = nlohmann::ordered_json::parse(run.out, nullptr, false);
    ASSERT_FALSE(dump.is_discarded()) << "not JSON";

    EXPECT_EQ(KeysOf(dump), kTopKeys);
    EXPECT_EQ(dump["modelCode"], GetParam().code);
    EXPECT_EQ(dump["header"].get<std::string>().size(), 128u);
    EXPECT_EQ(KeysOf(dump["capacity"]), kCapacityKeys);
    EXPECT_EQ(dump["capacity"]["modelFlags"].size(), 9u);
    const auto& settings = dump["settings"];
    EXPECT_EQ(KeysOf(settings), kSettingsKeys);
    EXPECT_EQ(settings["labelA"], "DVB-S IRD");
    EXPECT_EQ(settings["groupWords"].size(), 30u);
    EXPECT_EQ(settings["extendedBlock"].get<std::string>().size(), 2u * 16384);

    // Arrays hold the records in use, as the settings count them.
    ASSERT_EQ(dump["satellites"].size(), settings["satelliteCount"].get<size_t>());
    ASSERT_EQ(dump["transponders"].size(), settings["transponderCount"].get<size_t>());
    ASSERT_EQ(dump["programs"].size(), settings["programCount"].get<size_t>());
    ASSERT_EQ(dump["groups"].size(), settings["groupCount"].get<size_t>());
    ASSERT_FALSE(dump["satellites"].empty());
    ASSERT_FALSE(dump["programs"].empty());

    for (const auto& satellite : dump["satellites"]) EXPECT_EQ(KeysOf(satellite), kSatelliteKeys);
    for (const auto& transponder : dump["transponders"]) {
        EXPECT_EQ(KeysOf(transponder), kTransponderKeys);
        // Every example transponder carries the tag "2000".
        EXPECT_EQ(transponder["tpTag"], "2000");
    }
    for (const auto& program : dump["programs"]) {
        EXPECT_EQ(KeysOf(program), kProgramKeys);
        EXPECT_EQ(program["audioPids"].size(), 20u);
        ASSERT_EQ(program["audioLang"].size(), 20u);
        EXPECT_EQ(program["audioLang"][0], "646575");  // "deu"
        EXPECT_EQ(program["progExtra4"].get<std::string>().size(), 12u);
    }
    for (const auto& group : dump["groups"]) {
        EXPECT_EQ(KeysOf(group), kGroupKeys);
        // Each group lists exactly as many program indices as its count says.
        EXPECT_EQ(group["programIndices"].size(), group["count"].get<size_t>());
    }
    // The degree sign comes through the code page whatever byte the model stores for it.
    EXPECT_EQ(dump["satellites"][1]["name"],
              "Hotbird 13.0\xC2\xB0"
              "E");
    EXPECT_EQ(dump["groups"][3]["name"], "News");
    EXPECT_EQ(dump["transponders"][0]["frequencyMhz"], 11494);
}

// Creates one instance per kModels entry, named by ModelLabel.
INSTANTIATE_TEST_SUITE_P(Examples, IrdToolPerModel, testing::ValuesIn(kModels), ModelLabel);

// With latin1 output, each stored byte of the name appears as its own character, so the expected
// text has more characters than the code-page form.
TEST_F(IrdTool, DumpWithLatin1ShowsEveryByteOfAName) {
    const RunResult run =
        Run({"dump", "--encoding", "latin1", ExamplePath(sonvik::kModel209).string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto dump = nlohmann::json::parse(run.out);
    EXPECT_EQ(dump["satellites"][0]["name"],
              "Astra 19.2\xC2\xA1\xC3\x86"
              "E");
}

TEST_F(IrdTool, TheCodePageDecidesWhetherAReceiverByteIsADegreeSign) {
    // Model 0x300005 keeps its 21-byte names at byte 7 of a satellite record.
    // In CP949 the 0xBA after 0xB0 is the second half of one character; in
    // latin1 it is the receiver's degree sign.
    Bytes image = ReadFile(ExamplePath(sonvik::kModel300005));
    const uint8_t name[] = {'X', 0xB0, 0xBA, 0};
    // 0xB0040 is taken as the first satellite record of model 0x300005, and the zero byte ends the
    // new name.
    std::copy(std::begin(name), std::end(name), image.begin() + 0xB0040 + 7);
    const fs::path in = Temp("hangul.ird");
    WriteFile(in, image);

    // Dumps the edited file with the given code page for reading names and latin1 for writing
    // them.
    const auto nameWith = [&](const char* codePage) {
        const RunResult run =
            Run({"dump", "--codepage", codePage, "--encoding", "latin1", in.string()});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return nlohmann::json::parse(run.out)["satellites"][0]["name"].get<std::string>();
    };
    // The same two stored bytes give different text: CP949 reads them as one pair, latin1 as two
    // separate bytes.
    EXPECT_EQ(nameWith("CP949"), "X\xC2\xB0\xC2\xBA");
    EXPECT_EQ(nameWith("latin1"), "X\xC2\xB0\xC2\xA1\xC3\x86");
}

// ---- refused files ----------------------------------------------------------

struct Refusal {
    const char* label;
    sonvik::ModelCode model;
    uint32_t offset;  // relative to the settings block when `inSettings`
    bool inSettings;
    // Written little-endian in `width` bytes at the resolved offset.
    uint32_t value;
    int width;  // 1, 2 or 4 bytes
    const char* message;
};

// The first two cases damage the header words at 20 and 28. The four count cases go one past the
// limit, e.g. 361 satellites against model 0x300005's 360 and 26 groups against model 0x8209's 25.
// The last case writes 3401 at byte 10 of the fourth 6812-byte group record of model 0x400005.
const Refusal kRefusals[] = {
    {"UnknownModelCode", sonvik::kModel5, 20, false, 0x123, 4, "Invalid Magic Number"},
    {"BodyTooLong", sonvik::kModel5, 28, false, 917505, 4, "917505"},
    {"TooManySatellites", sonvik::kModel300005, kSatelliteCountAt, true, 361, 2, "361 satellites"},
    {"TooManyTransponders", sonvik::kModel5, kTransponderCountAt, true, 4001, 2,
     "4001 transponders"},
    {"TooManyPrograms", sonvik::kModel400005, kProgramCountAt, true, 3401, 2, "3401 programs"},
    {"TooManyGroups", sonvik::kModel8209, kGroupCountAt, true, 26, 1, "26 groups"},
    {"GroupLongerThanItsRecord", sonvik::kModel400005, kGroupsAt + 3 * 6812 + 10, false, 3401, 2,
     "3401 entries"},
};

Bytes Damaged(const Refusal& r) {
    Bytes image = ReadFile(ExamplePath(r.model));
    // A settings-relative offset gains the model's settingsAt, e.g. TooManySatellites writes at
    // 0xC0040 + 50 = 0xC0072.
    const uint32_t at = r.offset + (r.inSettings ? PlaceOf(r.model).settingsAt : 0);
    if (r.width == 1) image.at(at) = static_cast<uint8_t>(r.value);
    // Taking the address of the last byte through at() bounds-checks the whole write, so an offset
    // past the end throws std::out_of_range before PutLE16 runs.
    if (r.width == 2) sonvik::PutLE16(&image.at(at + 1) - 1, static_cast<uint16_t>(r.value));
    if (r.width == 4) sonvik::PutLE32(&image.at(at + 3) - 3, r.value);
    return image;
}

class IrdToolRefusal : public IrdTool, public testing::WithParamInterface<Refusal> {};

TEST_P(IrdToolRefusal, EveryCommandRefusesWithTheMessageAndRebuildWritesNothing) {
    const fs::path in = Temp("in.ird");
    const Bytes damaged = Damaged(GetParam());
    WriteFile(in, damaged);
    const fs::path out = Temp("out.ird");

    // Each read-only command must refuse with 2, name the fault on stderr and print nothing on
    // stdout.
    for (const char* command : {"info", "dump", "verify"}) {
        const RunResult run = Run({command, in.string()});
        EXPECT_EQ(run.exitCode, 2) << command;
        EXPECT_NE(run.err.find(GetParam().message), std::string::npos)
            << command << ": " << run.err;
        EXPECT_EQ(run.out, "") << command;
    }
    // Rebuilding to a new path must report the same fault and create no file.
    RunResult run = Run({"rebuild", in.string(), out.string()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(out));

    // Rebuilding the refused file over itself leaves it as it was.
    run = Run({"rebuild", in.string(), in.string()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(ReadFile(in), damaged);
    // Only in.ird remains, so no temporary file from the failed rebuild is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

void PrintTo(const Refusal& refusal, std::ostream* os) {
    *os << refusal.label;
}

// The label becomes the instance name, so it must consist of letters and digits only.
std::string RefusalLabel(const testing::TestParamInfo<Refusal>& param) {
    return param.param.label;
}

INSTANTIATE_TEST_SUITE_P(Damaged, IrdToolRefusal, testing::ValuesIn(kRefusals), RefusalLabel);

// ---- verify and rebuild on damaged and odd inputs ----------------------------

TEST_F(IrdTool, VerifyFindsAByteFlippedInAUsedRecord) {
    // The second satellite's name in model 5: five records of 32 bytes from 0xB0040,
    // so usedChecksum lies at 0xB00E0.
    Bytes image = ReadFile(ExamplePath(sonvik::kModel5));
    // Byte 4 of the second 32-byte satellite record is 0xB0064; XOR with 0x20 flips one bit of it.
    image.at(0xB0040 + 32 + 4) ^= 0x20;
    const fs::path in = Temp("flipped.ird");
    WriteFile(in, image);

    // A checksum mismatch exits with 1, which is distinct from the 2 of a refused file.
    const RunResult run = Run({"verify", in.string()});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    std::istringstream lines(run.out);
    std::string line;
    int bad = 0;
    while (std::getline(lines, line)) {
        // A line ending in BAD must start with one of the two checksum offsets; every other line
        // must end in "ok".
        if (line.size() >= 3 && line.compare(line.size() - 3, 3, "BAD") == 0) {
            ++bad;
            // 0x0B00E0 is 0xB0040 plus five records of 32 bytes, the usedChecksum named in the
            // comment above.
            EXPECT_TRUE(line.rfind("0x0B00E0 satellites", 0) == 0 ||
                        line.rfind("0x0B3240 satellites", 0) == 0)
                << line;
        } else {
            EXPECT_EQ(line.compare(line.size() - 2, 2, "ok"), 0) << line;
        }
    }
    EXPECT_EQ(bad, 2);  // usedChecksum and areaChecksum

    const RunResult info = Run({"info", in.string()});
    EXPECT_EQ(info.exitCode, 0);
    // info still loads the file and counts the mismatches: 2 of the 10 checksums.
    EXPECT_NE(info.out.find("2 of 10 do not match"), std::string::npos) << info.out;

    // Rebuilding writes fresh checksums over the same records.
    ASSERT_EQ(Run({"rebuild", in.string(), in.string()}).exitCode, 0);
    EXPECT_EQ(Run({"verify", in.string()}).exitCode, 0);
    EXPECT_EQ(ReadFile(in).at(0xB0040 + 32 + 4), image.at(0xB0040 + 32 + 4));
}

TEST_F(IrdTool, RebuildOverItsInputKeepsTheFileAndLeavesNoTemporaryFile) {
    const fs::path file = Temp("same.ird");
    const Bytes example = ReadFile(ExamplePath(sonvik::kModel8209));
    WriteFile(file, example);
    const RunResult run = Run({"rebuild", file.string(), file.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The file must be unchanged, and the folder must hold only same.ird afterwards.
    EXPECT_EQ(ReadFile(file), example);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(IrdTool, RebuildThatCannotReplaceOutLeavesNothingBehind) {
    // OUT is a folder: the rename fails after the temporary file was written.
    const fs::path folder = Temp("taken");
    fs::create_directory(folder);
    RunResult run = Run({"rebuild", ExamplePath(sonvik::kModel5).string(), folder.string()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("taken"), std::string::npos) << run.err;
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);

    // A missing parent folder must also fail with 2 and leave nothing in the test folder.
    run = Run({"rebuild", ExamplePath(sonvik::kModel5).string(), Temp("no/such/out.ird").string()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(IrdTool, AShortFileLoadsWithZerosForTheMissingBytes) {
    // Header and settings only survive a cut at the settings block's end: the
    // counts read, the records are zero, and the rebuild is a whole image.
    Bytes image = ReadFile(ExamplePath(sonvik::kModel209));
    // Cuts the image 272 bytes past model 209's settings block start at 0x80040.
    image.resize(0x80040 + 272);
    const fs::path in = Temp("short.ird");
    WriteFile(in, image);
    const RunResult run = Run({"rebuild", in.string(), Temp("whole.ird").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The rebuild must have the full image length, not the cut length.
    EXPECT_EQ(fs::file_size(Temp("whole.ird")), 655424u);
}

// ---- arguments -----------------------------------------------------------------

struct BadArguments {
    std::vector<std::string> args;
    const char* says;
};

TEST_F(IrdTool, BadArgumentsExitTwoWithAUsageLine) {
    const std::string file = ExamplePath(sonvik::kModel5).string();
    // Each case must exit with 2 and print its message plus a usage line. The last case checks
    // that a flag option rejects an attached =value.
    const BadArguments cases[] = {
        {{}, "usage: irdtool COMMAND"},
        {{"frobnicate"}, "unknown command frobnicate"},
        {{"info"}, "usage: irdtool info"},
        {{"info", file, file}, "unexpected argument"},
        {{"dump", "--colour", file}, "unknown option --colour"},
        {{"dump", file, "--encoding"}, "needs a value"},
        {{"dump", "--codepage", "NO-SUCH-PAGE", file}, "NO-SUCH-PAGE"},
        {{"dump", "--encoding=NO-SUCH-ENCODING", file}, "NO-SUCH-ENCODING"},
        {{"rebuild", file}, "usage: irdtool rebuild"},
        {{"verify", "-x", file}, "unknown option -x"},
        {{"receive", "--keep-damaged=yes", "--port", "COM1", "out.ird"},
         "option --keep-damaged takes no value"},
    };
    for (const BadArguments& c : cases) {
        const RunResult run = Run(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.says;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("usage: irdtool"), std::string::npos) << run.err;
    }
}

TEST_F(IrdTool, HelpOnEveryCommandShowsItsUsage) {
    // --help must exit with 0 and start stdout with that command's usage line.
    for (const char* command : {"info", "dump", "verify", "rebuild"}) {
        const RunResult run = Run({command, "--help"});
        EXPECT_EQ(run.exitCode, 0) << command;
        EXPECT_EQ(run.out.rfind(std::string("usage: irdtool ") + command, 0), 0u) << run.out;
    }
}

TEST_F(IrdTool, AMissingFileIsReportedWithItsName) {
    // A missing input must exit with 2, and the message must name the file.
    const RunResult run = Run({"info", Temp("missing.ird").string()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("missing.ird"), std::string::npos) << run.err;
}

}  // namespace
