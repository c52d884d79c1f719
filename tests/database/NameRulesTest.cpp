// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// Names: cut to their field, and the receiver's one-byte degree sign held as
// the code page's two-byte one in the models with 21-byte satellite names.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "database/ByteOrder.h"
#include "tests/database/TestSupport.h"

namespace sonvik {
namespace {

using testing::ReferenceLayout;

std::string Bytes(const uint8_t* p, size_t n) {
    return std::string(reinterpret_cast<const char*>(p), n);
}

// A field's text up to its NUL, at most n bytes.
std::string Text(const uint8_t* p, size_t n) {
    return std::string(reinterpret_cast<const char*>(p),
                       strnlen(reinterpret_cast<const char*>(p), n));
}

uint32_t SatelliteNameAt(const ReferenceLayout& l) {
    return testing::SatelliteTableAt(l) + l.nameAt;
}

struct DegreeCase {
    const char* name;
    std::string receiver;  // name bytes in the image
    std::string common;    // what the editor holds
    std::string written;   // name bytes written back
};

const std::string k20 = "ABCDEFGHIJKLMNOPQRST";
const std::string kBA = "\xBA";       // the receiver's degree sign
const std::string kDeg = "\xA1\xC6";  // the code page's degree sign

const DegreeCase kDegreeCases[] = {
    {"DegreeSign", "13.0" + kBA + "E", "13.0" + kDeg + "E", "13.0" + kBA + "E"},
    // One 0xBA in 21 bytes: the grown name keeps 21 bytes, the last receiver
    // character is lost.
    {"FullNameLosesItsLastCharacter", "ABCD" + kBA + "EFGHIJKLMNOPQRSTU",
     "ABCD" + kDeg + "EFGHIJKLMNOPQRS", "ABCD" + kBA + "EFGHIJKLMNOPQRS"},
    // Never half a character: a degree sign in the 21st byte is dropped whole.
    {"DegreeSignAtTheEndDropped", k20 + kBA, k20, k20},
    // 0xBA or 0xA1 as the second half of a double-byte character starts no match.
    {"SecondHalfNeverStartsAMatch", "X\xB0" + kBA + "Y", "X\xB0" + kBA + "Y", "X\xB0" + kBA + "Y"},
    {"SecondHalfA1NeverStartsAMatch", "X\xB0" + kDeg, "X\xB0" + kDeg, "X\xB0" + kDeg},
    // The code page's own degree sign in an image becomes the receiver's on saving.
    {"TwoByteDegreeSignWrittenAsOne", "5" + kDeg + "W", "5" + kDeg + "W", "5" + kBA + "W"},
    {"Plain21Bytes", k20 + "U", k20 + "U", k20 + "U"},
};

struct DegreeParam {
    ReferenceLayout layout;
    DegreeCase c;
};

void PrintTo(const DegreeParam& p, std::ostream* os) {
    *os << p.layout.label << p.c.name;
}

class DegreeSignRule : public ::testing::TestWithParam<DegreeParam> {};

TEST_P(DegreeSignRule, LoadsAndWritesBack) {
    const ReferenceLayout& l = GetParam().layout;
    const DegreeCase& c = GetParam().c;
    std::vector<uint8_t> image = testing::MakeImage(l, {1, 0, 0, 0}, 3);
    uint8_t* name = image.data() + SatelliteNameAt(l);
    std::memset(name, 0, 21);
    std::memcpy(name, c.receiver.data(), c.receiver.size());

    auto doc = testing::LoadedDocument(image);
    const SatelliteRecord& sat = doc->database().satellites[0];
    EXPECT_EQ(Text(sat.name, 21), c.common);
    // Whatever the common name does not fill is NUL.
    EXPECT_EQ(Bytes(sat.name + c.common.size(), 21 - c.common.size()),
              std::string(21 - c.common.size(), '\0'));

    const std::vector<uint8_t> built = testing::Built(*doc);
    std::string expected = c.written;
    expected.resize(21, '\0');
    EXPECT_EQ(Bytes(built.data() + SatelliteNameAt(l), 21), expected);
}

std::vector<DegreeParam> DegreeParams() {
    std::vector<DegreeParam> params;
    for (ModelCode code : {kModel300005, kModel209, kModel8209}) {
        for (const DegreeCase& c : kDegreeCases)
            params.push_back({testing::ReferenceLayoutOf(code), c});
    }
    return params;
}

INSTANTIATE_TEST_SUITE_P(DegreeModels, DegreeSignRule, ::testing::ValuesIn(DegreeParams()),
                         [](const auto& p) {
                             return std::string(p.param.layout.label) + p.param.c.name;
                         });

TEST(NameRule, SixteenByteModelsMoveNamesUntranslated) {
    const ReferenceLayout& l = testing::ReferenceLayoutOf(kModel5);
    std::vector<uint8_t> image = testing::MakeImage(l, {2, 0, 0, 0}, 3);
    std::memcpy(image.data() + SatelliteNameAt(l),
                "13.0\xBA"
                "E\0",
                7);
    std::memcpy(image.data() + SatelliteNameAt(l) + 32, "ABCDEFGHIJKLMNOP", 16);  // no NUL
    auto doc = testing::LoadedDocument(image);
    const ChannelDatabase& db = doc->database();
    EXPECT_EQ(Text(db.satellites[0].name, 21),
              "13.0\xBA"
              "E");
    EXPECT_EQ(Text(db.satellites[1].name, 21), "ABCDEFGHIJKLMNOP");

    // A 20-character common name is cut to its first 16 bytes, unterminated.
    testing::Edit(*doc, [](ChannelDatabase& d) {
        std::memcpy(d.satellites[0].name, "abcdefghijklmnopqrst", 21);
    });
    const std::vector<uint8_t> built = testing::Built(*doc);
    EXPECT_EQ(Bytes(built.data() + SatelliteNameAt(l), 16), "abcdefghijklmnop");
    EXPECT_EQ(built[SatelliteNameAt(l) + 16], image[SatelliteNameAt(l) + 16]);  // lnbWord untouched
}

TEST(NameRule, ProgramAndGroupNamesFillTheirFields) {
    for (const ReferenceLayout& l : testing::ReferenceLayouts()) {
        std::vector<uint8_t> image = testing::MakeImage(l, {0, 0, 1, 1}, 3);
        std::memcpy(image.data() + l.programsAt + 4, "0123456789ABCDEF", 16);
        std::memcpy(image.data() + l.groupsAt, "Favourite1", 10);
        auto doc = testing::LoadedDocument(image);
        const ChannelDatabase& db = doc->database();
        EXPECT_EQ(Bytes(db.programs[0].name, 16), "0123456789ABCDEF");
        EXPECT_EQ(Bytes(db.groups[0].name, 10), "Favourite1");
        testing::Edit(*doc, [](ChannelDatabase& d) { std::memcpy(d.programs[0].name, "TV\0", 3); });
        const std::vector<uint8_t> built = testing::Built(*doc);
        EXPECT_EQ(Bytes(built.data() + l.programsAt + 4, 16),
                  std::string("TV") + std::string(14, '\0'));
        EXPECT_EQ(Bytes(built.data() + l.groupsAt, 10), "Favourite1");
    }
}

// A 16-byte model loaded after a 21-byte one leaves nothing of the longer
// names in bytes 16-20, which would otherwise show up as a stale tail.
TEST(NameRule, NoStaleBytesAfterAShorterNameModel) {
    for (ModelCode shortModel : {kModel5, kModel400005, kModel600005, kModel600009}) {
        const ReferenceLayout& longLayout = testing::ReferenceLayoutOf(kModel209);
        std::vector<uint8_t> longImage = testing::MakeImage(longLayout, {4, 0, 0, 0}, 1);
        for (uint32_t i = 0; i < 4; ++i) {
            std::memcpy(longImage.data() + SatelliteNameAt(longLayout) + i * 40,
                        "ABCDEFGHIJKLMNOPQRSTU", 21);
        }
        auto doc = testing::LoadedDocument(longImage);
        const ReferenceLayout& l = testing::ReferenceLayoutOf(shortModel);
        std::vector<uint8_t> image = testing::MakeImage(l, {4, 0, 0, 0}, 2);
        std::memcpy(image.data() + SatelliteNameAt(l), "Short", 6);
        std::memcpy(image.data() + SatelliteNameAt(l) + 32, "SixteenBytesLong", 16);
        ASSERT_TRUE(doc->LoadImage(image).ok());
        const ChannelDatabase& db = doc->database();
        EXPECT_EQ(Bytes(db.satellites[0].name, 21), std::string("Short") + std::string(16, '\0'));
        EXPECT_EQ(Bytes(db.satellites[1].name, 21),
                  std::string("SixteenBytesLong") + std::string(5, '\0'));
        for (uint32_t i = 0; i < 4; ++i) {
            EXPECT_EQ(Bytes(db.satellites[i].name + 16, 5), std::string(5, '\0'))
                << l.label << " " << i;
        }
    }
}

}  // namespace
}  // namespace sonvik
