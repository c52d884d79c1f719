// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// The orbital position a satellite's name gives, and the names of a
// database read with its code page.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <ostream>
#include <string>

#include "import/NamePositions.h"
#include "tests/common/EmptyDatabase.h"
#include "text/Encoding.h"

namespace sonvik::testing {
namespace {

struct NameCase {
    const char* name;
    std::optional<int> position;
};

void PrintTo(const NameCase& c, std::ostream* os) {
    *os << '"' << c.name << '"';
}

const NameCase kNames[] = {
    {"Astra 19.2°E", 192},
    {"19.2E", 192},
    {"Thor 0.8°W", -8},
    {"42E Turksat", 420},
    {"Hotbird 13°E", 130},
    {"13.0 E", 130},
    {"13.0  E", std::nullopt},  // two blanks
    {"Astra1 19.2E", 192},      // "1" follows a letter: the next number counts
    {"A19.2E", std::nullopt},
    {"19.25E", std::nullopt},
    {"Astra", std::nullopt},
    {"", std::nullopt},
    {"Thor 0.8ºW", -8},    // the ordinal indicator in place of the degree sign
    {"hotbird 13e", 130},  // either case
    {"Amos 4.0 w", -40},
    {"42East", std::nullopt},      // a letter follows
    {"1234E", std::nullopt},       // four digits
    {".5E", std::nullopt},         // after a point
    {"Astra 23.5°E/19.2°E", 235},  // the first one
    {"Badr 26°E2", 260},           // a digit may follow
    {"Eutelsat 7.0°°E", std::nullopt},
    {"0.0°E", 0},
};

class PositionFromNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(PositionFromNameTest, FirstPositionOrNone) {
    EXPECT_EQ(PositionFromName(GetParam().name), GetParam().position);
}

// "n3_Thor_0_8_W": the case's place and its name in letters and digits.
INSTANTIATE_TEST_SUITE_P(Names, PositionFromNameTest, ::testing::ValuesIn(kNames),
                         [](const ::testing::TestParamInfo<NameCase>& param) {
                             // Appended, not "n" + ...: GCC 12 at -O3 takes that for an
                             // overlapping copy.
                             std::string name = "n";
                             name += std::to_string(param.index);
                             name += '_';
                             for (const char c : std::string(param.param.name)) {
                                 const bool plain = (c >= '0' && c <= '9') ||
                                                    (c >= 'A' && c <= 'Z') ||
                                                    (c >= 'a' && c <= 'z');
                                 if (plain) {
                                     name += c;
                                 } else if (name.back() != '_') {
                                     name += '_';
                                 }
                             }
                             return name;
                         });

void SetName(ChannelDatabase& db, int satellite, const std::string& bytes) {
    uint8_t* field = db.satellites[static_cast<size_t>(satellite)].name;
    std::memset(field, 0, kSatelliteNameLength);
    std::memcpy(field, bytes.data(), std::min<size_t>(bytes.size(), kSatelliteNameLength));
}

TEST(NamePositions, DecodedWithTheCodePage) {
    auto db = EmptyDatabase();
    SetName(*db, 0,
            "Astra 19.2\xA1\xC6"
            "E");  // CP949's degree sign
    SetName(*db, 1,
            "\xFF"
            "28.2E");                  // a byte CP949 cannot decode
    SetName(*db, 2, "Thor 0.8\xBAW");  // in CP1252 0xBA is the ordinal indicator
    SetName(*db, 3, "Sirius");
    db->satelliteCount = 4;

    CodePage cp949;
    ASSERT_TRUE(text::CodePageByName("CP949", cp949).ok());
    EXPECT_EQ(NamePositions(*db, cp949),
              (std::vector<std::optional<int>>{192, 282, std::nullopt, std::nullopt}));
    CodePage cp1252;
    ASSERT_TRUE(text::CodePageByName("CP1252", cp1252).ok());
    EXPECT_EQ(NamePositions(*db, cp1252)[2], -8);
}

}  // namespace
}  // namespace sonvik::testing
