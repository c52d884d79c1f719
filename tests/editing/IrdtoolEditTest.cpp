// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// Runs the irdtool binary on files built here and opens what it wrote.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "database/Document.h"
#include "database/EditOps.h"
#include "database/ModelConversion.h"
#include "tests/editing/EditFixture.h"

namespace sonvik {
namespace {

namespace fs = std::filesystem;
using ::sonvik::testing::Bytes;
using ::sonvik::testing::EmptyDatabase;
using ::sonvik::testing::GroupEntries;
using ::sonvik::testing::ModelTestName;
using ::sonvik::testing::SetCounts;
using ::sonvik::testing::SetGroup;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Reads the whole file as raw bytes, so a test can compare IN byte for byte before and after a
// run. No newline translation is done.
std::vector<uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Opening the stream truncates any existing file, so the old contents are replaced entirely. Tests
// use this to overwrite the CSV and reference files between steps.
void WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Zero-fills the whole field first, so a short name leaves zero padding behind it. A name of
// `length` bytes or more is cut at `length` and has no terminating zero.
void SetName(uint8_t* field, size_t length, std::string_view name) {
    std::memset(field, 0, length);
    std::memcpy(field, name.data(), std::min(length, name.size()));
}

// strnlen is bounded by `length`, so a field filled to its last byte without a zero still reads
// correctly. For example, "P0" in a 16-byte field gives "P0", and trailing padding is dropped.
std::string Name(const uint8_t* field, size_t length) {
    const auto* text = reinterpret_cast<const char*>(field);
    return std::string(text, strnlen(text, length));
}

// The result of one irdtool run. `exitCode` is the child's exit status, or -1 when it did not exit
// normally. `errors` is everything it wrote to standard error, which the tests search for refusal
// texts.
struct RunResult {
    int exitCode;
    std::string errors;
};

class IrdtoolEditTest : public ::testing::Test {
protected:
    // Each test gets a fresh folder holding in.ird, out.ird and the captured stdout.txt and
    // stderr.txt.
    void SetUp() override {
        // A folder of its own, so runs from several build trees never meet.
        std::string pattern = (fs::path(::testing::TempDir()) / "irdtool_edit_XXXXXX").string();
        // mkdtemp creates the folder and rewrites the six X's inside `pattern` itself, so
        // `folder_` must be taken from `pattern` only after this call.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        in_ = folder_ / "in.ird";
        out_ = folder_ / "out.ird";
    }
    // Removes the folder with every file the runs left in it, including an out.ird from a refused
    // or failed test.
    void TearDown() override { fs::remove_all(folder_); }

    // Three satellites; transponders on satellites 0, 1, 1, 2; programs P0 to
    // P4 on transponders 0, 1, 2, 3, 2; TV, Radio and all-programs lists and a
    // favourite that lists P4 twice.
    void WriteFixture(ModelCode code = kModel5) {
        // The model code decides field sizes and limits, such as 16-byte satellite names for
        // kModel5 and 21-byte names for kModel300005, as later tests rely on.
        auto db = EmptyDatabase(code);
        const char* satellites[] = {"Sat A", "Sat B", "Sat C"};
        for (int i = 0; i < 3; ++i) {
            SetName(db->satellites[size_t(i)].name, kSatelliteNameLength, satellites[i]);
        }
        // Distinct frequencies 10000 to 10003 let a test recognise a transponder after deletions
        // renumber it. For example, 10003 still marks the old transponder 3 when it has become
        // index 1.
        const uint32_t satelliteOf[] = {0, 1, 1, 2};
        for (size_t i = 0; i < 4; ++i) {
            db->transponders[i].setSatelliteIndex(satelliteOf[i]);
            db->transponders[i].frequencyMhz = uint16_t(10000 + i);
        }
        const uint32_t transponderOf[] = {0, 1, 2, 3, 2};
        for (size_t i = 0; i < 5; ++i) {
            db->programs[i].setTransponderIndex(transponderOf[i]);
            // Appended, not "P" + ...: GCC 12 at -O3 takes that for an overlapping copy.
            const std::string name = std::string("P").append(std::to_string(i));
            SetName(db->programs[i].name, kProgramNameLength, name);
        }
        // The counts match what was filled in above: 3 satellites, 4 transponders, 5 programs and
        // 4 groups.
        SetCounts(*db, 3, 4, 5, 4);
        // Slots 0 to 3 are TV, Radio, All-programs and the favourite "Fav". Tests address them by
        // slot, and slot 3 is the only favourite group.
        SetGroup(*db, 0, {0, 1, 4});
        SetGroup(*db, 1, {2, 3});
        SetGroup(*db, 2, {0, 1, 2, 3, 4});
        SetGroup(*db, 3, {4, 2, 4});
        const char* groups[] = {"TV", "Radio", "All", "Fav"};
        for (int i = 0; i < 4; ++i)
            SetName(db->groups[size_t(i)].name, kGroupNameLength, groups[i]);
        // The fixture goes through BuildImage, so IN is a real image of the kind irdtool reads and
        // DocumentCore loads.
        WriteDatabase(*db, in_);
    }

    // Builds into a zeroed buffer of kWorkBufferSize bytes, then trims it to `built.length` so
    // that only the image itself is written.
    static void WriteDatabase(ChannelDatabase& db, const fs::path& path) {
        std::vector<uint8_t> image(kWorkBufferSize, 0);
        const BuildResult built = BuildImage(db, image, CodePage());
        ASSERT_TRUE(built.status.ok()) << built.status.message();
        image.resize(built.length);
        WriteFile(path, image);
    }

    // The arguments are spliced into a shell command line without quoting. Any argument with
    // spaces, or an empty argument, must carry its own shell quotes, as the cases do with 'Sat '
    // and ''. Standard output is sent to stdout.txt and never read back.
    RunResult Run(const std::string& arguments) const {
        const fs::path errors = folder_ / "stderr.txt";
        const std::string command = std::string(IRDTOOL_PATH) + " edit " + arguments + " >" +
                                    (folder_ / "stdout.txt").string() + " 2>" + errors.string();
        // std::system blocks until the command finishes and returns a wait status. WIFEXITED and
        // WEXITSTATUS turn that status into the plain exit code.
        const int status = std::system(command.c_str());
        std::ifstream in(errors);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())};
    }

    // IN and OUT as the two operands. Tests that edit in place pass `in_` twice instead.
    std::string Files() const { return in_.string() + " " + out_.string(); }

    // A load error fails the test with the loader's message, so later checks never read a
    // half-loaded database.
    static void Load(const fs::path& path, DocumentCore& document) {
        std::ifstream in(path, std::ios::binary);
        const Status status = document.LoadDataFile(in);
        ASSERT_TRUE(status.ok()) << status.message();
    }

    fs::path folder_, in_, out_;
};

// Each operation sees the database left by the one before it. Deleting satellite 1 (Sat B) removes
// transponders 1 and 2, and with them the programs on those transponders.
TEST_F(IrdtoolEditTest, AppliesTheOperationsInOrderWithTheirCascades) {
    WriteFixture();
    const auto original = ReadFile(in_);

    const RunResult run = Run(Files() +
                              " --delete-satellite 1 --add-satellite Hotbird"
                              " --add-transponder 2 11747 27500 1 --update-transponder 0 950 220 2"
                              " --remove-from-group 2 0 --add-group Sport --delete-group 1");
    // Exit code 0 means every operation was accepted. Refusals elsewhere exit with 2.
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(ReadFile(in_), original) << "IN is left alone";

    DocumentCore document;
    Load(out_, document);
    const ChannelDatabase& db = document.database();
    // Satellite 1 took transponders 1 and 2 and with them P1, P2 and P4.
    ASSERT_EQ(db.satelliteCount, 3);
    EXPECT_EQ(Name(db.satellites[1].name, 16), "Sat C");
    EXPECT_EQ(Name(db.satellites[2].name, 16), "Hotbird");
    // The expected current satellite is 2, which is the index of the satellite added by
    // --add-satellite.
    EXPECT_EQ(db.settings.currentSatellite, 2);
    ASSERT_EQ(db.transponderCount, 3);
    // --update-transponder 0 950 220 2 sets frequency, symbol rate and polarization in that order.
    EXPECT_EQ(db.transponders[0].frequencyMhz, 950);
    EXPECT_EQ(db.transponders[0].symbolRate, 220);
    EXPECT_EQ(db.transponders[0].polarization(), 2u);
    // The old transponder 3 (frequency 10003) is now index 1, and its satellite, Sat C, is now
    // satellite 1.
    EXPECT_EQ(db.transponders[1].frequencyMhz, 10003);
    EXPECT_EQ(db.transponders[1].satelliteIndex(), 1u);
    // The added transponder is appended at index 2, on satellite 2, which was added just before
    // it.
    EXPECT_EQ(db.transponders[2].frequencyMhz, 11747);
    EXPECT_EQ(db.transponders[2].satelliteIndex(), 2u);
    ASSERT_EQ(db.programCount, 2);
    EXPECT_EQ(Name(db.programs[0].name, 16), "P0");
    EXPECT_EQ(Name(db.programs[1].name, 16), "P3");
    // P3 followed its transponder when that transponder was renumbered from 3 to 1.
    EXPECT_EQ(db.programs[1].transponderIndex(), 1u);
    // The Radio list (slot 1) went last: the TV list [0], the all-programs
    // list [0, 1] less program 0, the favourite without P4, then Sport.
    ASSERT_EQ(db.groupCount, 4);
    EXPECT_THAT(GroupEntries(db, 0), ElementsAre(0));
    EXPECT_THAT(GroupEntries(db, 1), ElementsAre(1));
    EXPECT_THAT(GroupEntries(db, 2), ElementsAre());
    EXPECT_EQ(Name(db.groups[2].name, 10), "Fav");
    EXPECT_EQ(Name(db.groups[3].name, 10), "Sport");
}

TEST_F(IrdtoolEditTest, EditsInPlaceAndRemovingAnUnlistedProgramChangesNothing) {
    WriteFixture();
    const auto original = ReadFile(in_);

    // Fav holds [4, 2, 4] and has no P1, so removing P1 is accepted and leaves IN byte-identical.
    RunResult run = Run(in_.string() + " " + in_.string() + " --remove-from-group 3 1");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(ReadFile(in_), original);

    run = Run(in_.string() + " " + in_.string() + " --remove-from-group 3 4");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    DocumentCore document;
    Load(in_, document);
    // Only the first of the two P4 entries is removed: [4, 2, 4] becomes [2, 4].
    EXPECT_THAT(GroupEntries(document.database(), 3), ElementsAre(2, 4));
    // Three entries remain: in.ird, stdout.txt and stderr.txt.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 3)
        << "no temporary file is left beside the file";
}

// The editor's page operations on the command line: each case runs one line
// of operations and checks the database irdtool wrote.
struct PageOperationCase {
    // The test-name suffix that the instantiation's name generator uses, so it must be a valid
    // gtest name.
    std::string name;
    // The operations, passed through the shell after IN and OUT.
    std::string operations;
    // Runs the checks on the database loaded from OUT.
    std::function<void(const ChannelDatabase&)> check;
};

// gtest finds this overload by argument-dependent lookup and prints a failing case by its name
// instead of its raw bytes.
void PrintTo(const PageOperationCase& c, std::ostream* os) {
    *os << c.name;
}

class IrdtoolPageOperationTest : public IrdtoolEditTest,
                                 public ::testing::WithParamInterface<PageOperationCase> {};

// Every case starts from the same fixture, so its expected indices can be traced from the lists
// described above WriteFixture.
TEST_P(IrdtoolPageOperationTest, WritesWhatTheEditorWould) {
    WriteFixture();
    const RunResult run = Run(Files() + " " + GetParam().operations);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    DocumentCore document;
    Load(out_, document);
    GetParam().check(document.database());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IrdtoolPageOperationTest,
    ::testing::Values(
        PageOperationCase{"AddTvProgram", "--add-program 1 News 1",
                          [](const ChannelDatabase& db) {
                              // --add-program takes a transponder, a name and a type. The new
                              // program gets the next index, 5, and is appended to the TV list and
                              // the All-programs list.
                              ASSERT_EQ(db.programCount, 6);
                              const ProgramRecord& p = db.programs[5];
                              EXPECT_EQ(Name(p.name, 16), "News");
                              EXPECT_EQ(p.transponderIndex(), 1u);
                              EXPECT_EQ(p.serviceType(), 1u);
                              // The stored CAS value is the check-box state plus one, so an
                              // unchecked box reads back as 1.
                              EXPECT_EQ(p.cas(), 1u);  // "CAS" unchecked
                              EXPECT_EQ(p.lock(), 0u);
                              EXPECT_EQ(p.audioPidCount(), 1u);
                              EXPECT_EQ(p.auxPid, kNullPid);
                              EXPECT_THAT(GroupEntries(db, 0), ElementsAre(0, 1, 4, 5));
                              EXPECT_THAT(GroupEntries(db, 1), ElementsAre(2, 3));
                              EXPECT_THAT(GroupEntries(db, 2), ElementsAre(0, 1, 2, 3, 4, 5));
                              // Transponder 1 lies on satellite 1, so adding a program there marks
                              // that satellite as in use.
                              EXPECT_EQ(db.satellites[1].inUse(), 1u);
                          }},
        // "UNKNOWN" with the dialog's video PID 0 joins the Radio list.
        PageOperationCase{"AddUnknownProgram", "--add-program 3 Jazz 0",
                          [](const ChannelDatabase& db) {
                              // A type-0 program is appended to Radio ([2, 3] becomes [2, 3, 5])
                              // and not to TV.
                              EXPECT_THAT(GroupEntries(db, 1), ElementsAre(2, 3, 5));
                              EXPECT_THAT(GroupEntries(db, 0), ElementsAre(0, 1, 4));
                          }},
        PageOperationCase{"SetSatelliteFields",
                          "--set-satellite 0 name Astra --set-satellite 1 lnbType 1"
                          " --set-satellite 1 diseqcPort 6 --set-satellite 2 lnbFreqHigh 10600"
                          " --set-satellite 2 motor 1",
                          [](const ChannelDatabase& db) {
                              // Each --set-satellite changes only its own field. The zero checks
                              // below show that neighbouring fields keep the fixture's zero
                              // values.
                              EXPECT_EQ(Name(db.satellites[0].name, 16), "Astra");
                              EXPECT_EQ(db.satellites[1].lnbType(), 1u);
                              EXPECT_EQ(db.satellites[1].diseqcPort(), 6u);
                              EXPECT_EQ(db.satellites[1].motor(), 0u);  // nothing else
                              EXPECT_EQ(db.satellites[2].lnbFreqHigh, 10600);
                              EXPECT_EQ(db.satellites[2].lnbFreqLow, 0);
                              EXPECT_EQ(db.satellites[2].motor(), 1u);
                          }},
        PageOperationCase{"SetProgramFields",
                          "--set-program 1 cas 1 --set-program 2 cas 0 --set-program 1 ageLimit 18"
                          " --set-program 3 serviceId 65535 --set-program 4 name Kids",
                          [](const ChannelDatabase& db) {
                              // Setting CAS to 1 stores 2, and setting it to 0 stores 1, following
                              // the same off-by-one check-box encoding as above.
                              EXPECT_EQ(db.programs[1].cas(), 2u);
                              EXPECT_EQ(db.programs[2].cas(), 1u);
                              EXPECT_EQ(db.programs[1].ageLimit(), 18u);
                              EXPECT_EQ(db.programs[3].serviceId, 65535);
                              EXPECT_EQ(db.programs[3].cas(), 0u);  // nothing else
                              EXPECT_EQ(Name(db.programs[4].name, 16), "Kids");
                          }},
        PageOperationCase{"RenameAndCopyToAFavourite",
                          "--rename-group 3 Films --copy-to-group 3 0 --copy-to-group 3 2",
                          [](const ChannelDatabase& db) {
                              // Copying P0 appends it. P2 is already in the list, so that copy
                              // changes nothing, and the existing duplicate P4 is left as it was.
                              EXPECT_EQ(Name(db.groups[3].name, 10), "Films");
                              // P2 was listed already: no error, no second entry.
                              EXPECT_THAT(GroupEntries(db, 3), ElementsAre(4, 2, 4, 0));
                          }},
        PageOperationCase{"SortByServiceIdAndByName",
                          "--set-program 0 serviceId 9 --set-program 1 serviceId 2"
                          " --sort-group 0 serviceId --set-program 0 name zed --sort-group 2 name",
                          [](const ChannelDatabase& db) {
                              // Service IDs are P0 9, P1 2 and P4 0 (the fixture's default). TV
                              // [0, 1, 4] therefore sorts to [4, 1, 0]. After renaming P0 to
                              // "zed", All-programs sorts by name to P1, P2, P3, P4, zed, which is
                              // [1, 2, 3, 4, 0].
                              EXPECT_THAT(GroupEntries(db, 0), ElementsAre(4, 1, 0));
                              EXPECT_THAT(GroupEntries(db, 2), ElementsAre(1, 2, 3, 4, 0));
                          }},
        // P2 and P4 share transponder 2 and service ID 0: P4 goes.
        PageOperationCase{"DeleteDuplicates", "--delete-duplicates",
                          [](const ChannelDatabase& db) {
                              // P4 is the later of the pair, so it goes. P0 to P3 keep their
                              // indices, and TV [0, 1, 4] loses its P4 entry.
                              ASSERT_EQ(db.programCount, 4);
                              EXPECT_EQ(Name(db.programs[3].name, 16), "P3");
                              EXPECT_THAT(GroupEntries(db, 0), ElementsAre(0, 1));
                          }},
        PageOperationCase{"MoveInTheTvAndAllProgramsLists",
                          "--move-in-group 0 0 3 --move-in-group 2 4 0 --move-in-group 1 1 1",
                          [](const ChannelDatabase& db) {
                              // TV [0, 1, 4]: moving entry 0 to 3, the list length, sends P0 to
                              // the end. All [0 to 4]: entry 4 to 0 brings P4 to the front. Radio:
                              // moving entry 1 to 1 changes nothing.
                              EXPECT_THAT(GroupEntries(db, 0), ElementsAre(1, 4, 0));
                              EXPECT_THAT(GroupEntries(db, 2), ElementsAre(4, 0, 1, 2, 3));
                              EXPECT_THAT(GroupEntries(db, 1), ElementsAre(2, 3));
                          }},
        // The page's actions on several rows, each one operation.
        PageOperationCase{"DeleteSeveralProgramsAsNumberedBefore", "--delete-programs 0,4",
                          [](const ChannelDatabase& db) {
                              // The indices 0 and 4 name programs as numbered before the
                              // operation, even though deleting P0 alone would leave only 0 to 3.
                              // P1 to P3 become 0 to 2, so TV keeps only P1 (now 0) and Fav keeps
                              // only P2 (now 1).
                              ASSERT_EQ(db.programCount, 3);
                              EXPECT_EQ(Name(db.programs[0].name, 16), "P1");
                              EXPECT_THAT(GroupEntries(db, 0), ElementsAre(0));
                              EXPECT_THAT(GroupEntries(db, 3), ElementsAre(1));
                          }},
        PageOperationCase{"RemoveSeveralFromAFavourite", "--remove-programs-from-group 3 4,2",
                          [](const ChannelDatabase& db) {
                              // Only list entries are removed; the programs themselves remain. One
                              // 4 and one 2 go from [4, 2, 4], leaving the last 4.
                              EXPECT_EQ(db.programCount, 5);
                              EXPECT_THAT(GroupEntries(db, 3), ElementsAre(4));
                          }},
        PageOperationCase{"CopySeveralToAFavourite", "--copy-programs-to-group 3 0,2,1",
                          [](const ChannelDatabase& db) {
                              // P2 is already listed and is skipped. P0 and P1 are appended in the
                              // order given.
                              EXPECT_THAT(GroupEntries(db, 3), ElementsAre(4, 2, 4, 0, 1));
                          }},
        // "Edit Programs..." on a list of indices and ranges, each one step.
        PageOperationCase{"SetProgramsOverRanges",
                          "--set-programs 0-1,3 lock 1 --set-programs 2-4 ageLimit 18"
                          " --set-programs 4,1 cas 1",
                          [](const ChannelDatabase& db) {
                              // Expected per program. Locks are set on 0, 1 and 3 from "0-1,3".
                              // Ages are set on 2 to 4 from "2-4". CAS is 2, meaning checked, on 4
                              // and 1 from "4,1".
                              const uint32_t locks[] = {1, 1, 0, 1, 0};
                              const uint32_t ages[] = {0, 0, 18, 18, 18};
                              const uint32_t cas[] = {0, 2, 0, 0, 2};
                              for (size_t i = 0; i < 5; ++i) {
                                  SCOPED_TRACE(i);
                                  EXPECT_EQ(db.programs[i].lock(), locks[i]);
                                  EXPECT_EQ(db.programs[i].ageLimit(), ages[i]);
                                  EXPECT_EQ(db.programs[i].cas(), cas[i]);
                              }
                          }},
        // Replace in Names: each scope its own names; the favourite groups only.
        PageOperationCase{"ReplaceInNames",
                          "--replace-in-names satellites 'Sat ' '' --replace-in-names groups a X"
                          " --replace-in-names programs P Prog --replace-in-names all 1 One",
                          [](const ChannelDatabase& db) {
                              // "Sat " becomes nothing in every satellite name. In the programs, P
                              // becomes Prog, and the later "all" scope then turns Prog1 into
                              // ProgOne, because scopes apply in order.
                              EXPECT_EQ(Name(db.satellites[0].name, 16), "A");
                              EXPECT_EQ(Name(db.satellites[2].name, 16), "C");
                              EXPECT_EQ(Name(db.programs[0].name, 16), "Prog0");
                              EXPECT_EQ(Name(db.programs[1].name, 16), "ProgOne");
                              // Only favourite groups are rewritten, so "Fav" becomes "FXv".
                              EXPECT_EQ(Name(db.groups[3].name, 10), "FXv");
                              // Not a favourite group.
                              EXPECT_EQ(Name(db.groups[1].name, 10), "Radio");
                          }},
        PageOperationCase{"MoveSeveralEntries", "--move-entries 2 4,0 1 --move-entries-by 0 1,2 -1",
                          [](const ChannelDatabase& db) {
                              // All [0, 1, 2, 3, 4]: the entries at positions 4 and 0 (P4, P0) end
                              // up at position 1 in the order listed, giving [1, 4, 0, 2, 3]. TV
                              // [0, 1, 4]: the entries at positions 1 and 2 each move up one,
                              // giving [1, 4, 0].
                              EXPECT_THAT(GroupEntries(db, 2), ElementsAre(1, 4, 0, 2, 3));
                              EXPECT_THAT(GroupEntries(db, 0), ElementsAre(1, 4, 0));
                          }}),
    [](const auto& row) { return row.param.name; });

// Names mean what the code page reads in them, whatever --encoding says
// about the arguments: CP949 sorts 가나 (B0 A1 ...) before 똠방송 (8C 63 ...)
// and 뷁 (94 EE), which come first as bytes or as Latin-1 text.
TEST_F(IrdtoolEditTest, SortsNamesAsTheCodePageReadsThem) {
    // One satellite, one transponder on it, and three programs all listed in group 0, so only the
    // names decide the sort.
    auto db = EmptyDatabase(kModel5);
    db->transponders[0].setSatelliteIndex(0);
    const std::string names[] = {"\x8C\x63\xB9\xE6\xBC\xDB", "\x94\xEE", "\xB0\xA1\xB3\xAA"};
    for (size_t i = 0; i < 3; ++i) SetName(db->programs[i].name, kProgramNameLength, names[i]);
    SetCounts(*db, 1, 1, 3, 3);
    SetGroup(*db, 0, {0, 1, 2});
    WriteDatabase(*db, in_);

    // The same order is expected with no --encoding, with latin1, and with CP949 plus --codepage
    // CP949. Only the database's code page drives the comparison.
    for (const char* encoding : {"", " --encoding latin1", " --encoding CP949 --codepage CP949"}) {
        SCOPED_TRACE(encoding);
        const RunResult run = Run(Files() + encoding + " --sort-group 0 name");
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        DocumentCore document;
        Load(out_, document);
        // OUT is overwritten on each pass, and every pass sorts the unchanged IN.
        EXPECT_THAT(GroupEntries(document.database(), 0), ElementsAre(2, 0, 1));
    }
}

// 부 begins with the byte 0xBA, which these models read as their degree sign.
TEST_F(IrdtoolEditTest, RefusesASatelliteNameTheModelWouldReadAsADegreeSign) {
    // Each model must refuse both adding and renaming, and must leave OUT absent and IN unchanged.
    for (ModelCode model : {kModel300005, kModel209, kModel8209}) {
        SCOPED_TRACE(ModelTestName(model));
        WriteFixture(model);
        const auto original = ReadFile(in_);
        for (const char* operation : {"--add-satellite 부산", "--set-satellite 0 name 부산"}) {
            const RunResult run = Run(Files() + " " + operation);
            EXPECT_EQ(run.exitCode, 2);
            EXPECT_THAT(run.errors, HasSubstr(std::string(operation) +
                                              ": The satellite name \"부산\" cannot be stored: "
                                              "model "));
            EXPECT_THAT(run.errors, HasSubstr("its character \"부\", which begins with the byte "
                                              "0xBA, as the degree sign; nothing was written"));
            // A refusal writes no OUT at all, not even an empty file.
            EXPECT_FALSE(fs::exists(out_));
            EXPECT_EQ(ReadFile(in_), original);
        }
        // The degree sign itself and 0xBA as a second byte (갰) are the models' to keep.
        const RunResult run = Run(Files() + " --add-satellite 19.2°E --set-satellite 0 name 갰");
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        DocumentCore document;
        Load(out_, document);
        // The degree sign is stored as the two bytes shown. The literal is split before "E"
        // because a hex escape would otherwise take E as another hex digit.
        EXPECT_EQ(Name(document.database().satellites[3].name, 21),
                  "19.2\xA1\xC6"
                  "E");
        EXPECT_EQ(Name(document.database().satellites[0].name, 21), "\xB0\xBA");
        // Removed so that the next model's refusal checks can again expect no OUT.
        fs::remove(out_);
    }

    // Converting to such a model refuses the name too.
    auto db = EmptyDatabase(kModel5);
    // The name's first byte is 0xBA, which the target model 0x209 reads as its degree sign.
    SetName(db->satellites[0].name, kSatelliteNameLength, "\xBA\xCE\xBB\xEA");
    SetCounts(*db, 1, 0, 0, 0);
    WriteDatabase(*db, in_);
    const fs::path errors = folder_ / "convert.txt";
    const std::string command =
        std::string(IRDTOOL_PATH) + " convert --model 0x209 " + Files() + " 2>" + errors.string();
    const int status = std::system(command.c_str());
    // Conversion refuses with exit code 2, like the edit refusals.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2);
    std::ifstream in(errors);
    const std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_THAT(said, HasSubstr("The database does not fit model 0x209:\nsatellite 0, \"부산\": "
                                "model 0x209 reads its character \"부\""));
    EXPECT_FALSE(fs::exists(out_));
}

TEST_F(IrdtoolEditTest, DuplicatesPrintsTheSetsAsJson) {
    WriteFixture();
    const std::string command = std::string(IRDTOOL_PATH) + " duplicates " + in_.string() + " >" +
                                (folder_ / "sets.json").string();
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(folder_ / "sets.json");
    const std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The only duplicate set is P2 and P4, which share transponder 2 and service ID 0. The output
    // is one line of compact JSON with indices in ascending order.
    EXPECT_EQ(json, "{\"sets\":[[2,4]]}\n");
}

TEST_F(IrdtoolEditTest, AddProgramNeedsTheListsAndRoomInTheTable) {
    WriteFixture();
    // Slot 3 is deleted first so that slot 2 is still the All-programs list. That leaves only TV
    // and Radio, and Add Program then refuses.
    RunResult run = Run(Files() + " --delete-group 3 --delete-group 2 --add-program 0 X 1");
    EXPECT_EQ(run.exitCode, 2);
    // The operation's own text, the one the editor's status bar shows.
    EXPECT_THAT(run.errors,
                HasSubstr("--add-program 0 X 1: Add Program refused: the database has no TV, "
                          "Radio and All-programs lists; nothing was written"));
    EXPECT_FALSE(fs::exists(out_));

    auto db = EmptyDatabase(kModel400005);
    db->transponders[0].setSatelliteIndex(0);
    // 3400 programs is the limit this model's message states, so one more is refused.
    SetCounts(*db, 1, 1, 3400, 3);
    WriteDatabase(*db, in_);
    run = Run(Files() + " --add-program 0 X 1");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_THAT(run.errors, HasSubstr("the program table is full (this model holds at most "
                                      "3400 programs)"));
    EXPECT_FALSE(fs::exists(out_));
}

struct RefusalCase {
    // The gtest name suffix for the case.
    std::string name;
    // The operations after IN and OUT. They may be empty, or carry shell quotes.
    std::string operations;
    // A substring that standard error must contain.
    std::string message;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class IrdtoolEditRefusalTest : public IrdtoolEditTest,
                               public ::testing::WithParamInterface<RefusalCase> {};

// Every refusal must exit 2, leave OUT absent and IN byte-identical, so no operation of the line
// is applied.
TEST_P(IrdtoolEditRefusalTest, ExitsWithTwoAndWritesNothing) {
    WriteFixture();
    const auto original = ReadFile(in_);

    const RunResult run = Run(Files() + " " + GetParam().operations);

    EXPECT_EQ(run.exitCode, 2);
    EXPECT_THAT(run.errors, HasSubstr(GetParam().message));
    EXPECT_FALSE(fs::exists(out_));
    EXPECT_EQ(ReadFile(in_), original);
}

// Operation indices refer to the database as it stands after the earlier operations: after
// deleting satellite 0, only 0 and 1 remain, so 2 is refused. List operations instead report every
// missing index at once; for "1,3-6,9" the range names its first missing index, 5, and then 9
// follows. A list naming a program twice, a backward range, an empty item, a sign, or an open
// range is refused. A replacement that would exceed the 16-byte program field, such as "P0" with P
// replaced by 16 characters, giving 17 bytes, is refused for every affected name.
INSTANTIATE_TEST_SUITE_P(
    Cases, IrdtoolEditRefusalTest,
    ::testing::Values(
        RefusalCase{
            "SatelliteOutOfRange", "--delete-satellite 3",
            "--delete-satellite 3: no satellite 3: the database holds 3 satellites (0 to 2)"},
        RefusalCase{"IndexAsItStandsThen", "--delete-satellite 0 --delete-satellite 2",
                    "--delete-satellite 2: no satellite 2"},
        RefusalCase{"NegativeProgram", "--delete-program -1", "--delete-program -1: no program -1"},
        RefusalCase{"TransponderOutOfRange", "--delete-transponder 4", "no transponder 4"},
        RefusalCase{"GroupSlotOutOfRange", "--delete-group 4", "--delete-group 4: no group slot 4"},
        RefusalCase{"RemoveFromUnusedSlot", "--remove-from-group 4 0", "no group slot 4"},
        RefusalCase{"TransponderForMissingSatellite", "--add-transponder 3 11000 27500 0",
                    "--add-transponder 3 11000 27500 0: no satellite 3"},
        RefusalCase{"UpdateMissingTransponder", "--update-transponder 4 11000 27500 0",
                    "no transponder 4"},
        RefusalCase{"FrequencyTooHigh", "--add-transponder 0 65536 27500 0",
                    "FREQ must be 0 to 65535"},
        RefusalCase{"SymbolRateNegative", "--update-transponder 0 11000 -1 0",
                    "SYMBOLRATE must be 0 to 65535"},
        RefusalCase{"PolarizationThree", "--add-transponder 0 11000 27500 3",
                    "POL must be 0, 1 or 2"},
        RefusalCase{"NotANumber", "--delete-group two", "SLOT must be a whole number"},
        RefusalCase{"MissingOperand", "--remove-from-group 3", "needs PROGRAM"},
        RefusalCase{"NoOperation", "", "no operation given"},
        RefusalCase{"UnknownOption", "--delete-everything", "unknown option --delete-everything"},
        RefusalCase{"AddProgramOnMissingTransponder", "--add-program 9 X 1",
                    "--add-program 9 X 1: no transponder 9"},
        RefusalCase{"AddProgramOfUnknownType", "--add-program 0 X 3", "TYPE must be 0 (UNKNOWN)"},
        RefusalCase{"UnknownSatelliteField", "--set-satellite 0 colour 1",
                    "FIELD must be one of name selected lnbType"},
        RefusalCase{"DropDownItemOutOfRange", "--set-satellite 0 lnbType 2",
                    "lnbType is a drop-down item: VALUE must be 0 to 1, not '2'"},
        RefusalCase{"NumberAbove16Bits", "--set-program 0 videoPid 65536",
                    "VALUE must be 0 to 65535"},
        RefusalCase{"CheckBoxNotZeroOrOne", "--set-program 0 lock 2", "VALUE must be 0 to 1"},
        RefusalCase{"SetMissingProgram", "--set-program 9 lock 1", "no program 9"},
        RefusalCase{"RenameToTheTvListsName", "--rename-group 3 TV", "Name exists"},
        RefusalCase{"RenameTheTvList", "--rename-group 0 News", "slot 0 is not a favourite group"},
        RefusalCase{"CopyToTheRadioList", "--copy-to-group 1 0", "slot 1 is not a favourite group"},
        RefusalCase{"CopyMissingProgram", "--copy-to-group 3 9", "no program 9"},
        RefusalCase{"MoveFromPastTheList", "--move-in-group 0 3 0", "no entry 3"},
        RefusalCase{"MoveToPastTheEnd", "--move-in-group 0 0 4", "TO must be 0 to 3"},
        RefusalCase{"SortByAnUnknownKey", "--sort-group 0 colour",
                    "KEY must be name, frequency or serviceId"},
        RefusalCase{"SortASlotNotInUse", "--sort-group 4 name", "no group slot 4"},
        RefusalCase{"MissingReference", "--apply-order /nonexistent/ref.ird",
                    "--apply-order /nonexistent/ref.ird: "},
        RefusalCase{"DeleteProgramsNotInUse", "--delete-programs 0,9,7",
                    "--delete-programs 0,9,7: no program 9: the database holds 5 programs (0 to "
                    "4); no program 7: the database holds 5 programs (0 to 4); nothing was "
                    "written"},
        RefusalCase{"ListWithAWord", "--delete-programs 1,x",
                    "PROGRAMS must be whole numbers separated by commas, not '1,x'"},
        RefusalCase{"CopySeveralToTheTvList", "--copy-programs-to-group 0 1",
                    "slot 0 is not a favourite group"},
        RefusalCase{"MoveEntriesByTwo", "--move-entries-by 0 0 2", "DELTA must be -1 or 1"},
        RefusalCase{"SetProgramsPastTheTable", "--set-programs 1,3-6,9 lock 1",
                    "--set-programs 1,3-6,9 lock 1: no program 5: the database holds 5 programs "
                    "(0 to 4); no program 9: the database holds 5 programs (0 to 4); nothing was "
                    "written"},
        RefusalCase{"SetProgramsTwice", "--set-programs 0-2,4,2 lock 1",
                    "LIST names program 2 twice"},
        RefusalCase{"SetProgramsOverlappingRanges", "--set-programs 3-4,0-3 lock 1",
                    "LIST names program 3 twice"},
        RefusalCase{"SetProgramsBackwardRange", "--set-programs 3-1 lock 1",
                    "LIST: the range 3-1 ends before it begins"},
        RefusalCase{"SetProgramsEmptyItem", "--set-programs 1,,2 lock 1",
                    "LIST must be indices N or ranges N-M separated by commas, such as "
                    "0-10,15,20-22, not '1,,2'"},
        RefusalCase{"SetProgramsBlank", "'--set-programs' ' 1' lock 1",
                    "LIST must be indices N or ranges N-M"},
        RefusalCase{"SetProgramsSign", "--set-programs +1 lock 1",
                    "LIST must be indices N or ranges N-M"},
        RefusalCase{"SetProgramsOpenRange", "--set-programs 2- lock 1",
                    "LIST must be indices N or ranges N-M"},
        RefusalCase{"ReplaceInAnUnknownScope", "--replace-in-names everything a b",
                    "SCOPE must be programs, satellites, groups or all, not 'everything'"},
        RefusalCase{"ReplaceNothing", "--replace-in-names all '' b", "FIND must not be empty"},
        RefusalCase{"ReplaceIntoTheTvListsName", "--replace-in-names groups Fav TV",
                    "--replace-in-names groups Fav TV: Replace refused: no name was changed, as 1 "
                    "of them cannot take the replacement:\ngroup slot 3 \"Fav\": the new name "
                    "\"TV\" would be the name of group slot 0 too; nothing was written"},
        RefusalCase{"ReplacePastTheField", "--replace-in-names programs P 0123456789ABCDEF",
                    "program 0 \"P0\": the new name takes 17 bytes; the field holds 16\n"
                    "program 1 \"P1\": the new name takes 17 bytes"},
        RefusalCase{"SetProgramsName", "--set-programs 0 name X",
                    "FIELD must be cas, lock or ageLimit, not 'name'"},
        RefusalCase{"SetProgramsAgeOutOfItems", "--set-programs 0 ageLimit 21",
                    "VALUE must be 0 to 20"}),
    [](const auto& row) { return row.param.name; });

// An export read back unchanged writes the file as it was; an edited one
// changes what its cells say; a refused one names its lines and writes nothing.
TEST_F(IrdtoolEditTest, ReadsTheProgramsBackFromAnExportedCsv) {
    // Exporting IN and importing it unchanged must give an OUT identical to IN.
    WriteFixture();
    const fs::path csv = folder_ / "programs.csv";
    const std::string exportCommand =
        std::string(IRDTOOL_PATH) + " export " + in_.string() + " >" + csv.string();
    ASSERT_EQ(std::system(exportCommand.c_str()), 0);
    RunResult run = Run(Files() + " --from-csv " + csv.string());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(ReadFile(out_), ReadFile(in_));

    // From standard input, in any order and subset of the columns.
    const std::string edited = "tvPosition,name,index\n1,Kids TV,4\n,,1\n";
    WriteFile(csv, {edited.begin(), edited.end()});
    // "-" reads the CSV from standard input, which the shell redirects from the file.
    run = Run(Files() + " --from-csv - <" + csv.string());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    DocumentCore document;
    Load(out_, document);
    EXPECT_EQ(Name(document.database().programs[4].name, 16), "Kids TV");
    EXPECT_THAT(GroupEntries(document.database(), 0), ElementsAre(4, 0));
    // Removed so that the refusal below can check that no OUT is written.
    fs::remove(out_);

    const std::string refused = "index,frequency,lock\r\n0,1,1\r\n1,,2\r\n";
    WriteFile(csv, {refused.begin(), refused.end()});
    run = Run(Files() + " --from-csv " + csv.string());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_THAT(run.errors,
                HasSubstr("--from-csv " + csv.string() +
                          ": Import CSV refused: nothing was changed. The file has these "
                          "problems (2):\nline 2: frequency cannot be changed by a CSV import\n"
                          "line 3: lock \"2\" must be a number from 0 to 1; nothing was written"));
    EXPECT_FALSE(fs::exists(out_));

    // IN and the CSV cannot both be standard input, so the run is refused.
    run = Run("- " + out_.string() + " --from-csv - <" + in_.string());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_THAT(run.errors, HasSubstr("standard input (-) can be only one of IN, REF and CSV"));
}

TEST_F(IrdtoolEditTest, AppliesTheOrderOfAReferenceFileOfAnotherModel) {
    WriteFixture();
    // The reference: the same programs as model 0x600009, its TV list P4, P0
    // without P1.
    const fs::path reference = folder_ / "ref.ird";
    {
        DocumentCore document;
        Load(in_, document);
        // The reference is IN with its TV list set to [4, 0], then converted to another model.
        // This shows that a reference of a different model is accepted.
        const Status converted = document.Apply("Set up", [](ChannelDatabase& db) {
            SetGroup(db, 0, {4, 0});
            return ConvertToModel(db, kModel600009, CodePage(), nullptr);
        });
        ASSERT_TRUE(converted.ok()) << converted.message();
        std::ofstream out(reference, std::ios::binary);
        ASSERT_TRUE(document.SaveDataFile(out).ok());
    }

    RunResult run = Run(Files() + " --apply-order " + reference.string());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // TV 2 of 3, Radio 2 of 2, the favourite "Fav" 3 of 3.
    EXPECT_EQ(run.errors, "7 of 8 programs placed by the reference list\n");
    DocumentCore document;
    Load(out_, document);
    // P1, which the reference's TV list lacks, stays after the placed entries.
    EXPECT_THAT(GroupEntries(document.database(), 0), ElementsAre(4, 0, 1));
    EXPECT_THAT(GroupEntries(document.database(), 1), ElementsAre(2, 3));

    // A reference that is no database refuses the operation.
    fs::remove(out_);
    // Seven bytes of text, which cannot load as a database.
    WriteFile(reference, {'n', 'o', 't', ' ', 'i', 'r', 'd'});
    run = Run(Files() + " --apply-order " + reference.string());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_THAT(run.errors, HasSubstr("--apply-order " + reference.string() + ": "));
    EXPECT_FALSE(fs::exists(out_));
}

TEST_F(IrdtoolEditTest, RefusesAGroupBeyondTheModelLimit) {
    auto db = EmptyDatabase(kModel8209);
    // 25 groups is this model's limit per the expected message, so adding one more is refused.
    for (int i = 0; i < 25; ++i) ASSERT_TRUE(AddGroup(*db, Bytes("G")).ok());
    WriteDatabase(*db, in_);

    const RunResult run = Run(Files() + " --add-group Sport");

    EXPECT_EQ(run.exitCode, 2);
    EXPECT_THAT(run.errors, HasSubstr("--add-group Sport: the database already holds 25 groups"));
    EXPECT_THAT(run.errors, HasSubstr("holds at most 25"));
    EXPECT_FALSE(fs::exists(out_));
}

TEST_F(IrdtoolEditTest, NamesAreStoredInTheCodePageCutAtACharacterBoundary) {
    WriteFixture(kModel300005);  // 21-byte satellite names

    // Eleven Hangul syllables are 22 bytes in CP949; "A" and five are 11.
    const RunResult run = Run(Files() +
                              " --encoding CP949 --codepage CP949"
                              " --add-satellite 가나다라마바사아자차카 --add-group A가나다라마");
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    DocumentCore document;
    Load(out_, document);
    const ChannelDatabase& db = document.database();
    ASSERT_EQ(db.satelliteCount, 4);
    // The full field, including its zero padding, is compared.
    const std::string satellite(reinterpret_cast<const char*>(db.satellites[3].name), 21);
    // Eleven syllables need 22 bytes and the field holds 21. Ten syllables (20 bytes) fit, and the
    // last byte stays zero instead of holding half a character.
    EXPECT_EQ(satellite, std::string("\xB0\xA1\xB3\xAA\xB4\xD9\xB6\xF3\xB8\xB6"
                                     "\xB9\xD9\xBB\xE7\xBE\xC6\xC0\xDA\xC2\xF7\0",
                                     21));
    ASSERT_EQ(db.groupCount, 5);
    // The group field is 10 bytes. "A" plus five syllables needs 11, so "A" and four syllables (9
    // bytes) are kept, plus a zero.
    const std::string group(reinterpret_cast<const char*>(db.groups[4].name), 10);
    EXPECT_EQ(group, std::string("A\xB0\xA1\xB3\xAA\xB4\xD9\xB6\xF3\0", 10));
}

TEST_F(IrdtoolEditTest, SatelliteNamesAreCutToTheModelsFieldAtACharacterBoundary) {
    WriteFixture(kModel5);  // 16-byte satellite names

    // "A" and eight Hangul syllables are 17 bytes in CP949: the ninth byte pair
    // would straddle byte 16, so the name keeps "A" and seven syllables.
    const RunResult run = Run(Files() + " --add-satellite A가나다라마바사아");
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    DocumentCore document;
    Load(out_, document);
    const ChannelDatabase& db = document.database();
    const std::string name(reinterpret_cast<const char*>(db.satellites[3].name), 16);
    // "A" plus seven syllables is 15 bytes, followed by one zero byte of padding.
    EXPECT_EQ(name, std::string("A\xB0\xA1\xB3\xAA\xB4\xD9\xB6\xF3\xB8\xB6\xB9\xD9\xBB\xE7\0", 16));
}

}  // namespace
}  // namespace sonvik
