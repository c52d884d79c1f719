// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// The CSV export, read back with libcsv as any spreadsheet would read it.
#include "export/Csv.h"

#include <csv.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/editing/EditFixture.h"

namespace sonvik {
namespace {

using Rows = std::vector<std::vector<std::string>>;
using testing::SetGroup;

// Parses strictly (a stray quote is an error) into rows of fields.
Rows Parse(const std::string& text) {
    // libcsv callbacks: Field appends a field to the current row, and Row, called at each record
    // end, opens the next one; rows starts with one open row.
    struct Reader {
        Rows rows{{}};
        static void Field(void* bytes, size_t length, void* self) {
            static_cast<Reader*>(self)->rows.back().emplace_back(static_cast<char*>(bytes), length);
        }
        static void Row(int, void* self) { static_cast<Reader*>(self)->rows.emplace_back(); }
    } reader;
    csv_parser parser;
    // CSV_STRICT rejects a quote inside an unquoted field; CSV_STRICT_FINI makes csv_fini fail on
    // a quoted field left open.
    EXPECT_EQ(csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI), 0);
    // csv_parse returns the count of bytes it took, so a shorter count means a parse error.
    EXPECT_EQ(csv_parse(&parser, text.data(), text.size(), Reader::Field, Reader::Row, &reader),
              text.size())
        << csv_strerror(csv_error(&parser));
    // Finishes a last record that has no line end after it.
    EXPECT_EQ(csv_fini(&parser, Reader::Field, Reader::Row, &reader), 0);
    csv_free(&parser);
    reader.rows.pop_back();  // the row the last line end opened
    return reader.rows;
}

// Line ends outside quoted fields are CR LF, and nothing else is.
bool OnlyCrLfRowEnds(const std::string& text) {
    // A doubled quote toggles the state twice and so leaves it unchanged; CR and LF inside quotes
    // are allowed.
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"') quoted = !quoted;
        if (quoted) continue;
        if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) return false;
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) return false;
    }
    // An empty text, or one ending inside quotes or without CR LF, fails.
    return !quoted && text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0;
}

// Clears the whole field before copying; text as long as the field or longer fills it with no
// terminating zero.
void Set(uint8_t* field, size_t length, const std::string& text) {
    std::memset(field, 0, length);
    std::memcpy(field, text.data(), std::min(length, text.size()));
}

const std::string kDegree = "\xA1\xC6";                  // CP949 degree sign
const std::string kGanada = "\xB0\xA1\xB3\xAA\xB4\xD9";  // CP949 for three Hangul syllables
// The same three syllables in UTF-8, as the export writes them.
const std::string kGanadaUtf8 = "\xEA\xB0\x80\xEB\x82\x98\xEB\x8B\xA4";

// Two satellites, four transponders and five programs that touch every rule
// of the programs table: quoting, a CP949 name, the type and polarization
// texts, broken references, positions and favourite groups.
std::unique_ptr<ChannelDatabase> ExportFixture() {
    auto db = testing::EmptyDatabase(kModel300005);
    // The CP949 degree sign must come out as UTF-8 in every export.
    Set(db->satellites[0].name, 21, "Astra 19.2" + kDegree + "E");
    Set(db->satellites[1].name, 21, "Sat, two");
    struct T {
        uint32_t satellite, polarization;
        uint16_t frequency, symbolRate;
    };
    // The fourth transponder's satellite is not in use, so its programs get an empty satellite
    // cell while frequency and symbol rate still show.
    const T transponders[] = {{0, 1, 11494, 22000},
                              {1, 0, 10992, 27500},
                              {1, 2, 12000, 1},
                              {7, 3, 9999, 2}};  // satellite 7 is not in use
    for (size_t i = 0; i < 4; ++i) {
        TransponderRecord& t = db->transponders[i];
        t.setSatelliteIndex(transponders[i].satellite);
        t.setPolarization(transponders[i].polarization);
        t.frequencyMhz = transponders[i].frequency;
        t.symbolRate = transponders[i].symbolRate;
        t.tpTag[0] = ' ';
    }
    struct P {
        std::string name;
        uint32_t transponder, type, cas, lock;
    };
    // Program 4 refers to a transponder that is not in use, so every cell taken from a transponder
    // is empty.
    const P programs[] = {{"Comma, TV", 0, 1, 2, 1},
                          {"Say \"hi\"", 1, 2, 1, 0},
                          {"Line\nBreak", 2, 0, 3, 0},
                          {kGanada, 3, 3, 0, 0},
                          {"Cr\rName", 50, 1, 1, 1}};  // transponder 50 is not in use
    for (size_t i = 0; i < 5; ++i) {
        ProgramRecord& p = db->programs[i];
        Set(p.name, 16, programs[i].name);
        p.setTransponderIndex(programs[i].transponder);
        p.setServiceType(programs[i].type);
        p.setCas(programs[i].cas);
        p.setLock(programs[i].lock);
        p.serviceId = uint16_t(100 + i);
        p.videoPid = uint16_t(200 + i);
        p.setAudioPid(uint16_t(300 + i));
        p.pcrPid = uint16_t(400 + i);
        p.pmtPid = uint16_t(500 + i);
        // Exported as 8191 in every row below.
        p.teletextPid = kNullPid;
    }
    const char* groups[] = {"TV", "Radio", "All", "Data", "Sport", "Kids, Fun", "Night"};
    for (size_t g = 0; g < 7; ++g) Set(db->groups[g].name, 10, groups[g]);
    // Position is place in the list: program 2 is first, program 0 second, program 3 third;
    // program 0's repeat at fourth does not change its position 2.
    SetGroup(*db, 0, {2, 0, 3, 0});
    SetGroup(*db, 1, {1});
    SetGroup(*db, 2, {0, 1, 2, 3, 4});
    SetGroup(*db, 3, {0, 4});
    // Program 0 appears twice in Sport, yet the favourites cell names Sport once.
    SetGroup(*db, 4, {0, 2, 0});
    SetGroup(*db, 5, {2});
    // Entry 9 refers to no program, so no row lists Night for it.
    SetGroup(*db, 6, {0, 9});  // 9 is no program
    testing::SetCounts(*db, 2, 4, 5, 7);
    return db;
}

// CP949 is the code page the stored names are read in; the text comes out in UTF-8.
std::string Exported(const ChannelDatabase& db, csv::Table table) {
    std::string text;
    const Status status = csv::Export(db, table, "CP949", text);
    EXPECT_TRUE(status.ok()) << status.message();
    return text;
}

TEST(ProgramsCsv, EveryColumnOfEveryProgram) {
    const std::string text = Exported(*ExportFixture(), csv::Table::kPrograms);
    // rfind at position 0 checks that the text starts with the header.
    EXPECT_EQ(text.rfind("index,name,type,", 0), 0u) << "no byte-order mark, header first";
    EXPECT_TRUE(OnlyCrLfRowEnds(text)) << text;

    const std::string degree = "\xC2\xB0";
    const Rows expected = {
        {"index", "name", "type", "satellite", "frequency", "polarization", "symbolRate",
         "serviceId", "videoPid", "audioPid", "pcrPid", "pmtPid", "teletextPid", "cas", "lock",
         "tvPosition", "radioPosition", "favorites"},
        {"0", "Comma, TV", "TV", "Astra 19.2" + degree + "E", "11494", "Hor", "22000", "100", "200",
         "300", "400", "500", "8191", "2", "1", "2", "", "Sport;Night"},
        {"1", "Say \"hi\"", "RADIO", "Sat, two", "10992", "Ver", "27500", "101", "201", "301",
         "401", "501", "8191", "1", "0", "", "1", ""},
        {"2", "Line\nBreak", "UNKNOWN", "Sat, two", "12000", "Auto", "1", "102", "202", "302",
         "402", "502", "8191", "3", "0", "1", "", "Sport;Kids, Fun"},
        // Polarization 3 as the transponder page shows it.
        {"3", kGanadaUtf8, "3", "", "9999", "Auto", "2", "103", "203", "303", "403", "503", "8191",
         "0", "0", "3", "", ""},
        {"4", "Cr\rName", "TV", "", "", "", "", "104", "204", "304", "404", "504", "8191", "1", "1",
         "", "", ""},
    };
    EXPECT_EQ(Parse(text), expected);
}

TEST(ProgramsCsv, QuotesOnlyFieldsThatNeedIt) {
    const std::string text = Exported(*ExportFixture(), csv::Table::kPrograms);
    for (const char* quoted : {"\"Comma, TV\"", "\"Say \"\"hi\"\"\"", "\"Line\nBreak\"",
                               "\"Cr\rName\"", "\"Sat, two\"", "\"Sport;Kids, Fun\""}) {
        EXPECT_NE(text.find(quoted), std::string::npos) << quoted;
    }
    // The literal is split after \xB0 because a following E would be read as part of the hex
    // escape.
    EXPECT_NE(text.find(",TV,Astra 19.2\xC2\xB0"
                        "E,11494,Hor,"),
              std::string::npos);
    // Fields with no comma, quote or line break stay unquoted, empty cells included.
    EXPECT_NE(text.find("," + kGanadaUtf8 + ",3,,9999,"), std::string::npos);
}

// The header still has all 18 columns when there are no programs.
TEST(ProgramsCsv, AnEmptyDatabaseIsTheHeaderRowAlone) {
    auto db = testing::EmptyDatabase(kModel5);
    const Rows rows = Parse(Exported(*db, csv::Table::kPrograms));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].size(), 18u);
}

TEST(RecordTablesCsv, FieldsUnderTheDumpsNamesArraysJoinedBySpaces) {
    auto db = ExportFixture();
    const Rows satellites = Parse(Exported(*db, csv::Table::kSatellites));
    // A header row plus the two satellites in use.
    ASSERT_EQ(satellites.size(), 3u);
    EXPECT_EQ(satellites[0],
              (std::vector<std::string>{
                  "index", "name", "modeBits", "inUse", "selected", "satExtra1", "satExtra2",
                  "satExtra3", "satExtra4", "satExtra5", "lnbType", "diseqcPort", "tone22k",
                  "lnbPower", "motor", "satExtra6", "satExtra7", "lnbFreqHigh", "lnbFreqLow"}));
    EXPECT_EQ(satellites[1][1],
              "Astra 19.2\xC2\xB0"
              "E");
    EXPECT_EQ(satellites[2][0], "1");

    const Rows transponders = Parse(Exported(*db, csv::Table::kTransponders));
    // A header row plus all four transponders, including the one on a satellite not in use.
    ASSERT_EQ(transponders.size(), 5u);
    EXPECT_EQ(transponders[0].front(), "index");
    EXPECT_EQ(transponders[0].back(), "tpTag");
    EXPECT_EQ(transponders[4][3], "3");  // polarization as stored
    EXPECT_EQ(transponders[4].back(), "2000");

    const Rows groups = Parse(Exported(*db, csv::Table::kGroups));
    ASSERT_EQ(groups.size(), 8u);
    EXPECT_EQ(groups[0], (std::vector<std::string>{"index", "name", "count", "programIndices"}));
    // Rows are one below slot numbers because of the header; repeats in programIndices are kept.
    EXPECT_EQ(groups[5], (std::vector<std::string>{"4", "Sport", "3", "0 2 0"}));
    EXPECT_EQ(groups[6], (std::vector<std::string>{"5", "Kids, Fun", "1", "2"}));
}

TEST(Csv, RefusesAnUnknownEncodingOrTable) {
    auto db = testing::EmptyDatabase(kModel5);
    std::string text = "left over";
    EXPECT_FALSE(csv::Export(*db, csv::Table::kPrograms, "NO-SUCH-ENCODING", text).ok());
    // The output string is cleared when the encoding is refused.
    EXPECT_EQ(text, "");
    csv::Table table = csv::Table::kGroups;
    EXPECT_FALSE(csv::ParseTable("channels", table).ok());
    ASSERT_TRUE(csv::ParseTable("transponders", table).ok());
    EXPECT_EQ(table, csv::Table::kTransponders);
}

TEST(Csv, TextsThePagesShowAndNumbersForTheRest) {
    // Type 1 is shown as TV, as in the export rows; values with no text are written as numbers.
    EXPECT_EQ(csv::ServiceTypeText(0), "UNKNOWN");
    EXPECT_EQ(csv::ServiceTypeText(2), "RADIO");
    EXPECT_EQ(csv::ServiceTypeText(3), "3");
    EXPECT_EQ(csv::PolarizationText(0), "Ver");
    EXPECT_EQ(csv::PolarizationText(1), "Hor");
    // The transponder page shows "Auto" for every value but 0 and 1.
    EXPECT_EQ(csv::PolarizationText(2), "Auto");
    EXPECT_EQ(csv::PolarizationText(3), "Auto");
}

}  // namespace
}  // namespace sonvik
