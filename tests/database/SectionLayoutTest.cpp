// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// Where every section and checksum of a built image lies, for every model,
// with no records, some, and every table full.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "database/ByteOrder.h"
#include "database/Conversion.h"
#include "database/Crc32Mpeg.h"
#include "tests/database/TestSupport.h"

namespace sonvik {
namespace {

using testing::Counts;
using testing::ReferenceLayout;

// Runs CRC-32/MPEG-2 seeded with 0xFFFFFFFF over `length` bytes from `at`; with length 0 no byte
// is folded in, so the seed comes back unchanged.
uint32_t Crc(const std::vector<uint8_t>& image, uint32_t at, uint32_t length) {
    return Crc32Mpeg(0xFFFFFFFF, image.data() + at, length);
}

// A table section holds `capacity` slots of `recordSize` bytes, of which the first `used` are
// filled; with capacity 0 it is one block whose 4-byte checksum follows it directly.
struct Section {
    const char* name;
    uint32_t at, recordSize, capacity, used;  // capacity 0: a block of recordSize bytes
};

// Lists the sections in the order of the checksum offsets that ListedChecksumOffsets expects. When
// satellites follow settings, a single block spans the settings and every satellite slot, so its
// checksum lies after maxSatellites * satelliteSize more bytes. The trailer is a 4-byte block
// checked like the others.
std::vector<Section> SectionsOf(const ReferenceLayout& l, const Counts& c) {
    std::vector<Section> sections = {
        {"groups", l.groupsAt, l.groupSize, l.maxGroups, c.groups},
        {"programs", l.programsAt, l.programSize, l.maxPrograms, c.programs},
        {"transponders", l.transpondersAt, testing::kTransponderSize, l.maxTransponders,
         c.transponders},
    };
    if (testing::SatellitesFollowSettings(l)) {
        sections.push_back(
            {"settings", l.settingsAt, l.settingsSize + l.maxSatellites * l.satelliteSize, 0, 0});
    } else {
        sections.push_back(
            {"satellites", l.satellitesAt, l.satelliteSize, l.maxSatellites, c.satellites});
        sections.push_back({"settings", l.settingsAt, l.settingsSize, 0, 0});
    }
    sections.push_back({"trailer", l.trailerAt, 4, 0, 0});
    return sections;
}

// One reference model paired with one record-count set; countsName tells the sets apart in test
// names and printed parameters.
struct LayoutCase {
    ReferenceLayout layout;
    const char* countsName;
    Counts counts;
};

// GoogleTest calls this to print the parameter in failure messages instead of dumping raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.layout.label << c.countsName;
}

class SectionLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(SectionLayout, ChecksumsAtTheirPlacesAndNothingElseWritten) {
    const ReferenceLayout& l = GetParam().layout;
    const Counts& c = GetParam().counts;
    auto doc = testing::LoadedDocument(testing::MakeImage(l, c, 42));
    const std::vector<uint8_t> image = testing::Built(*doc);
    ASSERT_EQ(image.size(), l.imageLength);
    // The header word at offset 28 holds the image length minus the 64-byte header.
    EXPECT_EQ(GetLE32(image.data() + 28), l.imageLength - 64);

    std::vector<bool> written(image.size(), false);
    // The 64 header bytes are exempt from the all-zero check below.
    for (int i = 0; i < 64; ++i) written[static_cast<size_t>(i)] = true;
    for (const Section& s : SectionsOf(l, c)) {
        SCOPED_TRACE(s.name);
        if (s.capacity == 0) {
            EXPECT_EQ(GetLE32(image.data() + s.at + s.recordSize), Crc(image, s.at, s.recordSize));
            for (uint32_t i = 0; i < s.recordSize + 4; ++i) written[s.at + i] = true;
            continue;
        }
        // With two satellites of model 5, at = 0xB0040 and recordSize = 32 give usedEnd = 0xB0080,
        // and capacity 400 gives areaEnd = 0xB3240.
        const uint32_t usedEnd = s.at + s.used * s.recordSize;
        const uint32_t areaEnd = s.at + s.capacity * s.recordSize;
        const uint32_t usedChecksum = GetLE32(image.data() + usedEnd);
        EXPECT_EQ(usedChecksum, Crc(image, s.at, s.used * s.recordSize));
        // An empty table's usedChecksum covers no bytes, so it equals the CRC seed.
        if (s.used == 0) {
            EXPECT_EQ(usedChecksum, 0xFFFFFFFFu);
        }
        EXPECT_EQ(GetLE32(image.data() + areaEnd), Crc(image, s.at, s.capacity * s.recordSize));
        // In a full table both checksums cover the same bytes and usedEnd equals areaEnd, so they
        // are the same word.
        if (s.used == s.capacity) {
            EXPECT_EQ(GetLE32(image.data() + areaEnd), usedChecksum);
        }
        // Marks the records plus the usedChecksum and the areaChecksum, so the slots between them
        // must stay zero.
        for (uint32_t i = s.at; i < usedEnd + 4; ++i) written[i] = true;
        for (uint32_t i = areaEnd; i < areaEnd + 4; ++i) written[i] = true;
    }
    // Everything no section wrote is zero: table areas past usedChecksum, the
    // gaps between sections, the end of the image.
    for (size_t i = 0; i < image.size(); ++i) {
        // Stops at the first stray byte so that one bad build gives one message.
        if (!written[i] && image[i] != 0) {
            ADD_FAILURE() << "byte at 0x" << std::hex << i << " is 0x" << int{image[i]};
            break;
        }
    }
}

// Three cases per model: no records, a few ({2, 3, 5, 4}, as in TwoSatellitesOfModel5 where the
// first count is satellites), and every table at the capacity FullCounts gives.
std::vector<LayoutCase> LayoutCases() {
    std::vector<LayoutCase> cases;
    for (const ReferenceLayout& l : testing::ReferenceLayouts()) {
        cases.push_back({l, "Empty", {}});
        cases.push_back({l, "Some", {2, 3, 5, 4}});
        cases.push_back({l, "Full", testing::FullCounts(l)});
    }
    return cases;
}

// Names each instance by model label followed by the count set's name.
INSTANTIATE_TEST_SUITE_P(AllModels, SectionLayout, ::testing::ValuesIn(LayoutCases()),
                         [](const auto& p) {
                             return std::string(p.param.layout.label) + p.param.countsName;
                         });

// The checksum offsets as the layout tables list them, to catch a slip in
// the section arithmetic above as much as in the core.
struct ListedChecksums {
    ModelCode code;
    std::vector<uint32_t> at;  // areaChecksum or block checksum offsets in section order
};

// Recomputes each section's last checksum offset from the layout and compares it with the
// hand-listed table. Models listing five offsets are those whose satellites follow settings in one
// block.
TEST(SectionLayout, ListedChecksumOffsets) {
    const ListedChecksums listed[] = {
        {0x5, {0x393B8, 0x9FFF0, 0xAFA40, 0xB3240, 0xC014C, 0xD0044}},
        {0x300005, {0x393B8, 0x9FFF0, 0xAFA40, 0xB3880, 0xC0150, 0xD0044}},
        {0x400005, {0x31E88, 0x9FB40, 0xAFA40, 0xB3240, 0xC014C, 0xD0044}},
        {0x600005, {0x393B8, 0x761A0, 0xAFA40, 0xB3240, 0xC014C, 0xD0044}},
        {0x600009, {0x393B8, 0x761A0, 0xAFA40, 0xB334C, 0xC0044}},
        {0x209, {0x393B8, 0x69E90, 0x7FA40, 0x83990, 0x90044}},
        {0x8209, {0x2FB24, 0x59E90, 0x6FA40, 0x77974, 0x80044}},
    };
    for (const ListedChecksums& model : listed) {
        const ReferenceLayout& l = testing::ReferenceLayoutOf(model.code);
        const Counts full = testing::FullCounts(l);
        auto doc = testing::LoadedDocument(testing::MakeImage(l, full, 5));
        const std::vector<uint8_t> image = testing::Built(*doc);
        std::vector<uint32_t> at;
        for (const Section& s : SectionsOf(l, full)) {
            // A block has capacity 0, so the multiplier 1 puts its checksum recordSize bytes past
            // its start.
            at.push_back(s.at + (s.capacity ? s.capacity : 1) * s.recordSize);
        }
        EXPECT_EQ(at, model.at) << l.label;
        for (uint32_t offset : model.at) {
            // Only shows that something was written at each listed offset in a full image.
            EXPECT_NE(GetLE32(image.data() + offset), 0u);
        }
    }
}

// Two satellites of model 5: records end at 0xB0080, usedChecksum there, zero
// up to the areaChecksum at 0xB3240 over 0xB0040-0xB323F.
TEST(SectionLayout, TwoSatellitesOfModel5) {
    const ReferenceLayout& l = testing::ReferenceLayoutOf(kModel5);
    auto doc = testing::LoadedDocument(testing::MakeImage(l, {2, 0, 0, 0}, 9));
    const std::vector<uint8_t> image = testing::Built(*doc);
    // 64 bytes are the two 32-byte satellite records.
    EXPECT_EQ(GetLE32(image.data() + 0xB0080), Crc(image, 0xB0040, 64));
    // Everything from just after the usedChecksum up to the areaChecksum must be zero.
    for (uint32_t i = 0xB0084; i < 0xB3240; ++i) {
        ASSERT_EQ(image[i], 0) << std::hex << i;
    }
    EXPECT_EQ(GetLE32(image.data() + 0xB3240), Crc(image, 0xB0040, 0xB3240 - 0xB0040));
    // Stored little-endian.
    const uint32_t crc = Crc(image, 0xB0040, 64);
    // Little-endian: the low byte sits first and the high byte last.
    EXPECT_EQ(image[0xB0080], crc & 0xFF);
    EXPECT_EQ(image[0xB0083], crc >> 24);
}

// The checker irdtool reports with: a built image passes, and a byte changed
// inside one section fails exactly that section's checksums.
TEST(SectionLayout, VerifyChecksumsBlamesTheDamagedSection) {
    for (const ReferenceLayout& l : testing::ReferenceLayouts()) {
        const Counts c{2, 2, 2, 2};
        auto doc = testing::LoadedDocument(testing::MakeImage(l, c, 6));
        const std::vector<uint8_t> image = testing::Built(*doc);
        for (const ChecksumCheck& check : VerifyChecksums(image)) {
            EXPECT_TRUE(check.ok()) << l.label << " " << check.section << " " << check.kind;
        }
        for (const Section& s : SectionsOf(l, c)) {
            std::vector<uint8_t> damaged = image;
            // Flips one bit of the second byte, which falls in the first record, the block, or the
            // trailer word.
            damaged[s.at + 1] ^= 0x01;  // inside the first record or the block
            std::vector<std::string> failed;
            for (const ChecksumCheck& check : VerifyChecksums(damaged)) {
                if (!check.ok()) failed.push_back(std::string(check.section) + " " + check.kind);
            }
            // Maps the test's section names onto the names VerifyChecksums reports: the combined
            // block is "settings and satellites" and the trailer is "trailerWord".
            const std::string section =
                testing::SatellitesFollowSettings(l) && std::string(s.name) == "settings"
                    ? "settings and satellites"
                : s.name == std::string("trailer") ? "trailerWord"
                                                   : s.name;
            // A damaged first record breaks both table checksums, since each of the two used
            // records lies under both; a block has only its one checksum.
            const std::vector<std::string> expected =
                s.capacity
                    ? std::vector<std::string>{section + " usedChecksum", section + " areaChecksum"}
                    : std::vector<std::string>{section + " checksum"};
            EXPECT_EQ(failed, expected) << l.label;
        }
    }
}

// A model 0x400005 group of 3400 indices fills its 6812-byte record exactly.
TEST(SectionLayout, FullGroupOfModel400005) {
    const ReferenceLayout& l = testing::ReferenceLayoutOf(kModel400005);
    // Counts 3400 programs and 30 groups, so the last group is index 29.
    std::vector<uint8_t> image = testing::MakeImage(l, {0, 0, 3400, 30}, 4);
    uint8_t* last = image.data() + l.groupsAt + 29 * l.groupSize;
    // Record layout: a 10-byte name, a 2-byte count at offset 10, and indices from offset 12; 12 +
    // 2 * 3400 = 6812 bytes, the whole record.
    std::memcpy(last, "Full\0\0\0\0\0\0", 10);
    PutLE16(last + 10, 3400);
    for (uint32_t k = 0; k < 3400; ++k) PutLE16(last + 12 + 2 * k, static_cast<uint16_t>(k));
    auto doc = testing::LoadedDocument(image);
    EXPECT_EQ(doc->database().groups[29].programIndices[3399], 3399);
    const std::vector<uint8_t> built = testing::Built(*doc);
    // The rebuilt record must match the loaded bytes exactly, so no index is lost or truncated.
    EXPECT_TRUE(std::equal(last, last + 6812, built.begin() + (last - image.data())));
    // With all 30 groups used, 0x40 + 30 * 6812 = 0x31E88 is where both the usedChecksum and the
    // areaChecksum fall.
    EXPECT_EQ(GetLE32(built.data() + 0x31E88), Crc(built, 0x40, 30 * 6812));
}

}  // namespace
}  // namespace sonvik
