// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// The programs CSV read back: an export imported unchanged changes nothing;
// each editable column, the lists' positions and the favourite groups do what
// the cells say; every refusal names its line and changes nothing; undo takes
// an import back byte for byte.
#include "export/CsvImport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "database/Document.h"
#include "export/Csv.h"
#include "tests/editing/EditFixture.h"

namespace sonvik {
namespace {

using ::testing::ElementsAre;
using testing::GroupEntries;

void Set(uint8_t* field, size_t length, const std::string& text) {
    std::memset(field, 0, length);
    std::memcpy(field, text.data(), std::min(length, text.size()));
}

// Reads up to the first zero byte, or the whole field when it has none.
std::string NameOf(const uint8_t* field, size_t length) {
    const auto* text = reinterpret_cast<const char*>(field);
    return {text, strnlen(text, length)};
}

// Copies the bytes, so later changes to the database do not alter the snapshot.
std::vector<uint8_t> StateOf(const DocumentCore& doc) {
    const std::span<const uint8_t> bytes = RecordBytes(doc.database());
    return {bytes.begin(), bytes.end()};
}

const std::string kGaNa = "\xB0\xA1\xB3\xAA";  // 가나 in CP949

// Six programs on two satellites; lists that name a program twice and an
// entry that names no program; favourite groups, two of them named alike.
void LoadFixture(DocumentCore& doc) {
    auto db = testing::EmptyDatabase(kModel5);
    // Loaded as a step, and the history is reset afterwards, so each test starts with no steps and
    // no changes.
    doc.Apply("Load", [&](ChannelDatabase& target) {
        target.image = std::move(db->image);
        static_cast<DatabaseRecords&>(target) = *db;
        Set(target.satellites[0].name, 21, "Astra");
        Set(target.satellites[1].name, 21, "Hot, bird");
        for (size_t t = 0; t < 2; ++t) {
            target.transponders[t].setSatelliteIndex(static_cast<uint32_t>(t));
            target.transponders[t].frequencyMhz = static_cast<uint16_t>(11000 + t);
            target.transponders[t].symbolRate = 27500;
        }
        const std::string names[] = {"One", "Two, too", kGaNa, "Line\nBreak", "Five", "Six"};
        for (size_t p = 0; p < 6; ++p) {
            ProgramRecord& r = target.programs[p];
            Set(r.name, 16, names[p]);
            // Programs alternate between the two transponders and so between the two satellites.
            r.setTransponderIndex(static_cast<uint32_t>(p % 2));
            // Programs 0 to 3 have type 1 and the last two type 2, so the TV and Radio lists below
            // match.
            r.setServiceType(p < 4 ? 1 : 2);
            r.setCas(1);
            r.serviceId = static_cast<uint16_t>(100 + p);
            r.videoPid = static_cast<uint16_t>(200 + p);
        }
        // Slots 3 and 5 are both named "Kids", so a cell naming "Kids" must pick one of them.
        const char* groups[] = {"TV", "Radio", "All", "Kids", "News", "Kids"};
        for (size_t g = 0; g < 6; ++g) Set(target.groups[g].name, 10, groups[g]);
        testing::SetGroup(target, 0, {0, 1, 2, 0, 3, 9});  // 0 twice, 9 names no program
        testing::SetGroup(target, 1, {4, 5});
        testing::SetGroup(target, 2, {0, 1, 2, 3, 4, 5});
        testing::SetGroup(target, 3, {1, 2, 1});
        testing::SetGroup(target, 4, {2});
        testing::SetGroup(target, 5, {5, 1});
        // Counts of satellites, transponders, programs and groups in use.
        testing::SetCounts(target, 2, 2, 6, 6);
    });
    doc.ResetHistory();
}

std::string Export(const DocumentCore& doc) {
    std::string csv;
    EXPECT_TRUE(csv::Export(doc.database(), csv::Table::kPrograms, "CP949", csv).ok());
    return csv;
}

// Reads and applies as the editor and irdtool do: one step "Import CSV".
Status Import(DocumentCore& doc, std::string_view csv) {
    ProgramTableEdit edit;
    if (Status read = csv::ReadProgramsCsv(doc.database(), "CP949", csv, edit); !read.ok()) {
        return read;
    }
    return doc.Apply(csv::kStepImportCsv,
                     [&](ChannelDatabase& db) { return ApplyProgramTable(db, edit); });
}

// Drops a CR only when an LF follows; a lone CR stays.
std::string WithLf(std::string csv) {
    std::string out;
    for (size_t i = 0; i < csv.size(); ++i) {
        if (csv[i] == '\r' && i + 1 < csv.size() && csv[i + 1] == '\n') continue;
        out += csv[i];
    }
    return out;
}

// The file is tried with CR LF, with LF only, with a UTF-8 byte-order mark, and with both plus
// trailing blank lines; none may record a step or mark the document modified.
TEST(CsvImport, AnExportImportedUnchangedChangesNothing) {
    const std::string exported = [] {
        DocumentCore doc;
        LoadFixture(doc);
        return Export(doc);
    }();
    for (const std::string& csv : {exported, WithLf(exported), "\xEF\xBB\xBF" + exported,
                                   "\xEF\xBB\xBF" + WithLf(exported) + "\n\n"}) {
        DocumentCore doc;
        LoadFixture(doc);
        const std::vector<uint8_t> before = StateOf(doc);
        const Status status = Import(doc, csv);
        EXPECT_TRUE(status.ok()) << status.message();
        EXPECT_FALSE(status.changed());
        EXPECT_EQ(StateOf(doc), before) << "the lists keep their repeats and the stray entry";
        EXPECT_EQ(doc.history().StepCount(), 0u);
        EXPECT_FALSE(doc.history().IsModified());
    }
}

struct ImportCase {
    std::string name;
    std::string csv;
    std::function<void(const ChannelDatabase&)> check;
};
void PrintTo(const ImportCase& c, std::ostream* os) {
    *os << c.name;
}

class CsvImportTest : public ::testing::TestWithParam<ImportCase> {};

// changed() must be true, so each case has to alter at least one byte, and one undo must give back
// all of them.
TEST_P(CsvImportTest, DoesWhatTheCellsSayAsOneStepUndoTakesBack) {
    DocumentCore doc;
    LoadFixture(doc);
    const std::vector<uint8_t> before = StateOf(doc);
    const Status status = Import(doc, GetParam().csv);
    ASSERT_TRUE(status.changed()) << status.message();
    EXPECT_EQ(doc.history().StepCount(), 1u);
    EXPECT_EQ(doc.history().UndoName(), "Import CSV");
    GetParam().check(doc.database());
    ASSERT_TRUE(doc.Undo());
    EXPECT_EQ(StateOf(doc), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CsvImportTest,
    ::testing::Values(
        ImportCase{"EachEditableColumn",
                   "index,name,serviceId,videoPid,audioPid,pcrPid,pmtPid,teletextPid,cas,lock\r\n"
                   "1,Neu,7,8,9,10,11,12,3,1\r\n",
                   [](const ChannelDatabase& db) {
                       // Row 1 sets every editable column; every other program keeps its values.
                       const ProgramRecord& p = db.programs[1];
                       EXPECT_EQ(NameOf(p.name, 16), "Neu");
                       EXPECT_EQ(p.serviceId, 7);
                       EXPECT_EQ(p.videoPid, 8);
                       EXPECT_EQ(p.audioPid(), 9);
                       EXPECT_EQ(p.pcrPid, 10);
                       EXPECT_EQ(p.pmtPid, 11);
                       EXPECT_EQ(p.teletextPid, 12);
                       EXPECT_EQ(p.cas(), 3u) << "stored as is";
                       EXPECT_EQ(p.lock(), 1u);
                       EXPECT_EQ(db.programs[0].serviceId, 100) << "a program without a row";
                   }},
        // Empty cells keep their fields; the name holds a quoted comma and
        // quote; the columns come in any order; fixed columns as exported pass.
        ImportCase{"EmptyCellsKeepAndQuotesRead",
                   "videoPid,frequency,name,index,satellite\n,11001,\"A, \"\"B\"\"\",1,\"Hot, "
                   "bird\"\n\n7,,,0,\n",
                   [](const ChannelDatabase& db) {
                       // Program 1's empty videoPid keeps 201, program 0's empty name keeps "One",
                       // and frequency 11001 and satellite "Hot, bird" equal program 1's own
                       // values, so those fixed columns pass.
                       EXPECT_EQ(NameOf(db.programs[1].name, 16), "A, \"B\"");
                       EXPECT_EQ(db.programs[1].videoPid, 201);
                       EXPECT_EQ(db.programs[0].videoPid, 7);
                       EXPECT_EQ(NameOf(db.programs[0].name, 16), "One");
                   }},
        ImportCase{"ACodePageName", "index,name\r\n4,\xEB\x8B\xA4\xEC\x84\xAF\r\n",
                   [](const ChannelDatabase& db) {
                       // The UTF-8 cell is stored in the code page's bytes.
                       EXPECT_EQ(NameOf(db.programs[4].name, 16), "\xB4\xD9\xBC\xB8");
                   }},
        // Gaps and ties: 1 (at 3), then 2 and 3 (both at 10, in row order);
        // program 0's blank takes it out; 9 has no row and stays.
        ImportCase{"PositionsWithGapsTiesAndBlanks",
                   "index,tvPosition\r\n2,10\r\n0,\r\n3,10\r\n1,3\r\n",
                   [](const ChannelDatabase& db) {
                       // Both copies of program 0 leave the TV list; program 9, which has no row,
                       // follows the placed entries.
                       EXPECT_THAT(GroupEntries(db, 0), ElementsAre(1, 2, 3, 9));
                       EXPECT_THAT(GroupEntries(db, 1), ElementsAre(4, 5));
                   }},
        // The Radio list gains program 0 ahead of those without a row.
        ImportCase{"AProgramJoinsTheRadioList", "index,radioPosition\r\n0,1\r\n",
                   [](const ChannelDatabase& db) {
                       // The TV list, with no column in this file, keeps its repeats and stray
                       // entry.
                       EXPECT_THAT(GroupEntries(db, 1), ElementsAre(0, 4, 5));
                       EXPECT_THAT(GroupEntries(db, 0), ElementsAre(0, 1, 2, 0, 3, 9));
                   }},
        // Program 2 leaves the first "Kids", stays in "News"; program 0 joins
        // the first "Kids" and "News"; program 1 leaves every group, the second
        // "Kids" too; program 5 has no row and keeps its place.
        ImportCase{"FavouritesAddedAndRemoved",
                   "index,favorites\r\n2,News\r\n0,Kids;News;Kids\r\n1,\r\n",
                   [](const ChannelDatabase& db) {
                       // The first "Kids" was {1, 2, 1}: program 2 leaves, both copies of 1 leave,
                       // and 0 is appended; "News" keeps 2 and appends 0; the second "Kids" drops
                       // 1 and keeps 5.
                       EXPECT_THAT(GroupEntries(db, 3), ElementsAre(0));
                       EXPECT_THAT(GroupEntries(db, 4), ElementsAre(2, 0));
                       EXPECT_THAT(GroupEntries(db, 5), ElementsAre(5));
                   }}),
    [](const auto& row) { return row.param.name; });

struct RefusalCase {
    std::string name;
    std::string csv;
    std::vector<std::string> lines;  // the problems, after the first line of the refusal
};
void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class CsvImportRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

// The whole file is checked, and every problem is reported before anything would be applied.
TEST_P(CsvImportRefusalTest, NamesEachProblemWithItsLineAndChangesNothing) {
    DocumentCore doc;
    LoadFixture(doc);
    const std::vector<uint8_t> before = StateOf(doc);
    const Status status = Import(doc, GetParam().csv);
    ASSERT_FALSE(status.ok());
    std::vector<std::string> lines;
    std::string message = status.message();
    const size_t first = message.find('\n');
    EXPECT_EQ(message.substr(0, first),
              "Import CSV refused: nothing was changed. The file has these problems (" +
                  std::to_string(GetParam().lines.size()) + "):");
    // Each problem is the text after one line break up to the next; a message with no line break
    // gives none.
    for (size_t at = first; at != std::string::npos;) {
        const size_t next = message.find('\n', at + 1);
        lines.push_back(message.substr(at + 1, next == std::string::npos ? next : next - at - 1));
        at = next;
    }
    EXPECT_EQ(lines, GetParam().lines);
    EXPECT_EQ(StateOf(doc), before);
    EXPECT_EQ(doc.history().StepCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CsvImportRefusalTest,
    ::testing::Values(
        RefusalCase{"TheHeader",
                    "index,Name,colour,lock,lock\r\n0,1,1,1,1\r\n",
                    {"line 1: unknown column \"Name\" (the columns are index, name, type, "
                     "satellite, frequency, polarization, symbolRate, serviceId, videoPid, "
                     "audioPid, pcrPid, pmtPid, teletextPid, cas, lock, tvPosition, "
                     "radioPosition, favorites)",
                     "line 1: unknown column \"colour\" (the columns are index, name, type, "
                     "satellite, frequency, polarization, symbolRate, serviceId, videoPid, "
                     "audioPid, pcrPid, pmtPid, teletextPid, cas, lock, tvPosition, "
                     "radioPosition, favorites)",
                     "line 1: the column \"lock\" is named twice"}},
        RefusalCase{"NoIndex", "\r\nname\r\nX\r\n", {"line 2: the column \"index\" is missing"}},
        RefusalCase{"NoHeader", "\r\n\r\n", {"line 1: the file has no header row"}},
        // A quoted line break counts as a line; an empty line is skipped.
        RefusalCase{"RowsByTheirFirstLine",
                    "index,name\r\n0,\"two\r\nlines\"\r\n\r\n1\r\n2,x,y\r\n",
                    {"line 2: the name \"two\\r\\nlines\" holds a control character",
                     "line 5: the row has 1 cells; the header has 2",
                     "line 6: the row has 3 cells; the header has 2"}},
        RefusalCase{"Indices",
                    "index,lock\n0,1\n 1,1\n6,1\n0,0\n-1,0\n",
                    {"line 3: the index \" 1\" is not a number",
                     "line 4: no program 6: the database holds 6 programs (0 to 5)",
                     "line 5: program 0 has a row on line 2 already",
                     "line 6: the index \"-1\" is not a number"}},
        RefusalCase{"Numbers",
                    "index,videoPid,cas,lock,serviceId\n0,65536,4,2,+1\n1, 1,3,1,1\n",
                    {"line 2: videoPid \"65536\" must be a number from 0 to 65535",
                     "line 2: cas \"4\" must be a number from 0 to 3",
                     "line 2: lock \"2\" must be a number from 0 to 1",
                     "line 2: serviceId \"+1\" must be a number from 0 to 65535",
                     "line 3: videoPid \" 1\" must be a number from 0 to 65535"}},
        RefusalCase{"FixedColumns",
                    "index,type,satellite,frequency,polarization,symbolRate\n"
                    "0,RADIO,Astra,11000,Ver,27500\n1,TV,Astra,11000,Ver,1\n",
                    {"line 2: type cannot be changed by a CSV import",
                     "line 3: satellite cannot be changed by a CSV import",
                     "line 3: frequency cannot be changed by a CSV import",
                     "line 3: symbolRate cannot be changed by a CSV import"}},
        RefusalCase{"NamesThatCannotBeStored",
                    "index,name\n0,Seventeen bytes!!\n1,\xF0\x9F\x98\x80\n2,\x7F\n",
                    {"line 2: the name \"Seventeen bytes!!\" takes 17 bytes; a program name "
                     "holds at most 16",
                     "line 3: the name \"\xF0\x9F\x98\x80\" cannot be written in the code page",
                     "line 4: the name \"\\x7F\" holds a control character"}},
        RefusalCase{"PositionsAndGroups",
                    "index,tvPosition,favorites\n0,0,Sport\n1,65536,Kids;\n",
                    {"line 2: tvPosition \"0\" must be empty or a number from 1 to 65535",
                     "line 2: \"Sport\" is no favourite group",
                     "line 3: tvPosition \"65536\" must be empty or a number from 1 to 65535",
                     "line 3: \"\" is no favourite group"}},
        RefusalCase{"BrokenQuoting",
                    "index,name\n0,ok\n1,a\"b\n2,x\n",
                    {"line 3: the quoting is broken: a cell holding a quote must be quoted as a "
                     "whole, its quotes doubled"}},
        RefusalCase{"AQuoteNeverClosed",
                    "index,name\n0,\"open\n1,x\n",
                    {"line 2: a quoted cell is never closed"}}),
    [](const auto& row) { return row.param.name; });

// The header gives the full count, twelve, while the body lists only ten and then says how many it
// left out.
TEST(CsvImport, ARefusalListsTheFirstTenProblemsInLineOrder) {
    DocumentCore doc;
    LoadFixture(doc);
    std::string csv = "lock,index\r\n";
    for (int i = 0; i < 12; ++i) csv += "7,0\r\n";
    const Status status = Import(doc, csv);
    ASSERT_FALSE(status.ok());
    EXPECT_THAT(status.message(), ::testing::HasSubstr("(12):\nline 2: lock \"7\""));
    EXPECT_THAT(status.message(), ::testing::HasSubstr("\nline 11: program 0 has a row on line 2"));
    EXPECT_THAT(status.message(), ::testing::EndsWith("\nand 2 more."));
}

// Model 0x400005's group record holds 3,400 entries: an append past it and a
// TV list longer than it are refused on the line that does not fit.
TEST(CsvImport, AFullGroupOrListRefusesTheRowThatDoesNotFit) {
    DocumentCore doc;
    auto db = testing::EmptyDatabase(kModel400005);
    doc.Apply("Load", [&](ChannelDatabase& target) {
        target.image = std::move(db->image);
        static_cast<DatabaseRecords&>(target) = *db;
        FavoriteGroup& kids = target.groups[3];
        Set(kids.name, 10, "Kids");
        // Indices run 0 to 3398 and then 0 again, so the group is full and program 3399 is not yet
        // in it.
        for (int i = 0; i < 3400; ++i) kids.programIndices[i] = static_cast<uint16_t>(i % 3399);
        kids.count = 3400;
        FavoriteGroup& tv = target.groups[0];
        // Rows without a position keep their entries, so placing programs 0 and 1 makes 3400 + 2 =
        // 3402.
        for (int i = 0; i < 3400; ++i) tv.programIndices[i] = 5;
        tv.count = 3400;
        // No satellites or transponders are needed; only the 3400 programs and the four groups
        // count.
        testing::SetCounts(target, 0, 0, 3400, 4);
    });
    doc.ResetHistory();
    EXPECT_EQ(Import(doc, "index,favorites\r\n3399,Kids\r\n").message(),
              "Import CSV refused: nothing was changed. The file has these problems (1):\n"
              "line 2: the favourite group in slot 3 is full (this model holds at most 3400 "
              "entries per group)");
    EXPECT_EQ(Import(doc, "index,tvPosition\r\n0,1\r\n1,2\r\n").message(),
              "Import CSV refused: nothing was changed. The file has these problems (1):\n"
              "line 2: the TV list would hold 3402 entries; this model holds at most 3400");
    EXPECT_EQ(doc.history().StepCount(), 0u);
}

}  // namespace
}  // namespace sonvik
