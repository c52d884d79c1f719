// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// Loading an image and building it again: what comes back byte for byte, and
// where each field of every record format lies.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "database/ByteOrder.h"
#include "tests/database/TestSupport.h"

namespace sonvik {
namespace {

using testing::Counts;
using testing::ReferenceLayout;

// The name rule writes NUL after a name's terminator; everything else of a
// used record, the settings and the trailer come back as loaded.
void ZeroNameTail(uint8_t* field, uint32_t length) {
    // Skips to the first NUL within the field and zeroes from there to the end. "AB\0xy" of length
    // 5 becomes "AB\0\0\0"; a field without a NUL is left as it is, because i reaches length and
    // zero bytes are cleared.
    uint32_t i = 0;
    while (i < length && field[i] != 0) ++i;
    std::memset(field + i, 0, length - i);
}

// Takes the image by value and returns the image a build is expected to produce. Name tails are
// zeroed only in used records: each satellite's name at nameAt, each program's 16-byte name at
// offset 4, and each group's 10-byte name at offset 0.
std::vector<uint8_t> WithNameTailsZeroed(const ReferenceLayout& l, const Counts& c,
                                         std::vector<uint8_t> image) {
    const uint32_t satAt = testing::SatelliteTableAt(l);
    for (uint32_t i = 0; i < c.satellites; ++i) {
        ZeroNameTail(image.data() + satAt + i * l.satelliteSize + l.nameAt, l.nameLength);
    }
    for (uint32_t i = 0; i < c.programs; ++i) {
        ZeroNameTail(image.data() + l.programsAt + i * l.programSize + 4, 16);
    }
    for (uint32_t i = 0; i < c.groups; ++i) {
        ZeroNameTail(image.data() + l.groupsAt + i * l.groupSize, 10);
    }
    return image;
}

::testing::AssertionResult SameRange(const std::vector<uint8_t>& expected,
                                     const std::vector<uint8_t>& actual, uint32_t at,
                                     uint32_t length, const char* what) {
    // Both vectors must be at least at + length bytes long. Only the first differing byte is
    // reported, with its offset in hex.
    for (uint32_t i = at; i < at + length; ++i) {
        if (expected[i] != actual[i]) {
            return ::testing::AssertionFailure()
                   << what << ": byte at 0x" << std::hex << i << " is 0x" << int{actual[i]}
                   << ", loaded 0x" << int{expected[i]};
        }
    }
    return ::testing::AssertionSuccess();
}

// One round-trip case: a layout, a suffix for the test name, and the record counts MakeImage
// fills.
struct RoundTripCase {
    ReferenceLayout layout;
    const char* countsName;
    Counts counts;
};

void PrintTo(const RoundTripCase& c, std::ostream* os) {
    *os << c.layout.label << c.countsName;
}

class RoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// Builds an image of the case's layout with seed 1234.
TEST_P(RoundTrip, UsedRecordsSettingsAndTrailerComeBack) {
    const ReferenceLayout& l = GetParam().layout;
    const Counts& c = GetParam().counts;
    const std::vector<uint8_t> loaded = testing::MakeImage(l, c, 1234);

    // A full database of another model first, so nothing of the common
    // model's earlier state may leak into the image.
    const ReferenceLayout& other =
        testing::ReferenceLayoutOf(l.code == kModel8209 ? kModel5 : kModel8209);
    // A full database of another model is loaded first, then the case image is loaded into the
    // same document.
    auto doc = testing::LoadedDocument(testing::MakeImage(other, testing::FullCounts(other), 99));
    ASSERT_TRUE(doc->LoadImage(loaded).ok());
    const std::vector<uint8_t> built = testing::Built(*doc);
    // The built image must be exactly the layout's image length.
    ASSERT_EQ(built.size(), l.imageLength);

    // The built bytes must equal the loaded ones, except that name tails in used records come back
    // zeroed.
    const std::vector<uint8_t> expected = WithNameTailsZeroed(l, c, loaded);
    EXPECT_TRUE(SameRange(expected, built, 0, 64, "header"));
    // Only used records are compared; slots past each count are not checked here.
    EXPECT_TRUE(SameRange(expected, built, l.groupsAt, c.groups * l.groupSize, "groups"));
    EXPECT_TRUE(SameRange(expected, built, l.programsAt, c.programs * l.programSize, "programs"));
    EXPECT_TRUE(SameRange(expected, built, l.transpondersAt,
                          c.transponders * testing::kTransponderSize, "transponders"));
    // Where satellites follow the settings, the whole block is written, so all maxSatellites
    // records are compared, including those past the count. Otherwise the used satellites and the
    // settings are compared separately.
    if (testing::SatellitesFollowSettings(l)) {
        // Settings and all satellite records, the ones beyond the count included.
        EXPECT_TRUE(SameRange(expected, built, l.settingsAt,
                              l.settingsSize + l.maxSatellites * l.satelliteSize,
                              "settings and satellites"));
    } else {
        EXPECT_TRUE(SameRange(expected, built, l.satellitesAt, c.satellites * l.satelliteSize,
                              "satellites"));
        EXPECT_TRUE(SameRange(expected, built, l.settingsAt, l.settingsSize, "settings"));
    }
    // The 4-byte trailer must come back unchanged.
    EXPECT_TRUE(SameRange(expected, built, l.trailerAt, 4, "trailer"));
}

// Each layout is tested with a partial set of counts and with its full counts.
std::vector<RoundTripCase> RoundTripCases() {
    std::vector<RoundTripCase> cases;
    for (const ReferenceLayout& l : testing::ReferenceLayouts()) {
        cases.push_back({l, "Some", {3, 7, 9, 5}});
        cases.push_back({l, "Full", testing::FullCounts(l)});
    }
    return cases;
}

// Test names join the layout label and "Some" or "Full".
INSTANTIATE_TEST_SUITE_P(AllModels, RoundTrip, ::testing::ValuesIn(RoundTripCases()),
                         [](const auto& p) {
                             return std::string(p.param.layout.label) + p.param.countsName;
                         });

// ---- field positions --------------------------------------------------------

constexpr int kNone = -1;

// Byte offsets inside a satellite record for fields whose place differs between models; kNone
// marks a field the format lacks.
struct SatelliteFormat {
    int satExtra3At, satExtra4At;  // satExtra4 a whole byte, or kNone
    // When set, satExtra4 is carried as bit 22 of the record's first word instead of a byte of its
    // own.
    bool satExtra4InBit22;
    int lnbWordAt;
    // Only the bits in this mask of the word at lnbWordAt are compared.
    uint32_t lnbMask;
    int satExtra7At, lnbFreqHighAt, lnbFreqLowAt;
};
// Offsets inside a program record that differ between models. audioPids is a count of PID and
// language pairs, not an offset. With prog84, 10 PIDs fill 28-47, 10 three-byte languages fill
// 48-77, and auxPid follows at 78.
struct ProgramFormat {
    int audioPids, audioLangAt, auxLangAt, auxPidAt, serviceIdAt, progExtra3At;
    int progExtra4At, progExtra5At, progExtra6At;
};
// Offsets inside the settings block; kNone marks a block the model lacks.
struct SettingsFormat {
    int extendedBlockAt, extraShortsAt, groupWordsAt, groupLongsAt;
};
struct RecordFormats {
    SatelliteFormat satellite;
    ProgramFormat program;
    SettingsFormat settings;
};

// The default branch covers any code not listed, such as kModel8209. There the 16384-byte extended
// block at 88 pushes extraShorts to 88 + 16384 = 16472, and the group words follow 4 bytes later
// at 16476.
RecordFormats FormatOf(ModelCode code) {
    const SatelliteFormat sat32{kNone, kNone, false, 20, 0x1FF, 24, 26, 28};
    const SatelliteFormat sat300005{4, 6, false, 28, 0x3FF, 32, 34, 36};
    const SatelliteFormat sat209{4, kNone, true, 28, 0x3FF, 32, 34, 36};
    const ProgramFormat prog84{10, 48, kNone, 78, 80, 82, kNone, kNone, kNone};
    const ProgramFormat prog96{10, 48, kNone, 78, 80, 82, 84, 90, 94};
    const ProgramFormat prog40{1, 30, kNone, 34, 36, 38, kNone, kNone, kNone};
    const ProgramFormat prog44{1, 30, 33, 36, 38, 40, kNone, kNone, kNone};
    const SettingsFormat set268{kNone, kNone, 88, 148};
    const SettingsFormat set272{kNone, 88, 92, 152};
    switch (code) {
        case kModel5:
            return {sat32, prog84, set268};
        case kModel300005:
            return {sat300005, prog84, set272};
        case kModel400005:
            return {sat32, prog96, set268};
        case kModel600005:
        case kModel600009:
            return {sat32, prog40, set268};
        case kModel209:
            return {sat209, prog44, set272};
        default:
            return {sat209, prog44, {88, 16472, 16476, 16528}};
    }
}

// Every field the common model carries equals the image bytes at its place.
void ExpectFieldsMatch(const ChannelDatabase& db, const std::vector<uint8_t>& image,
                       const ReferenceLayout& l, const Counts& c) {
    // Every offset below is relative to the start of the settings block, except the trailer.
    const RecordFormats f = FormatOf(l.code);
    const uint8_t* img = image.data();

    const uint8_t* st = img + l.settingsAt;
    const ReceiverSettings& s = db.settings;
    EXPECT_EQ(s.settingsWords[2], GetLE32(st + 8));
    EXPECT_EQ(s.optionWordA, GetLE32(st + 32));
    // Only bits 0-26 of optionWordB are compared; CarriedBits shows the higher bits follow the
    // loaded image.
    EXPECT_EQ(s.optionWordB & 0x07FFFFFF, GetLE32(st + 36) & 0x07FFFFFF);
    EXPECT_EQ(s.optionBytesA[1], st[41]);
    EXPECT_EQ(db.groupCount, st[42]);
    EXPECT_EQ(s.currentGroup, st[43]);
    EXPECT_EQ(s.optionBytesB[4], st[48]);
    EXPECT_EQ(db.satelliteCount, GetLE16(st + 50));
    EXPECT_EQ(db.transponderCount, GetLE16(st + 52));
    EXPECT_EQ(db.programCount, GetLE16(st + 54));
    EXPECT_EQ(s.currentSatellite, GetLE16(st + 56));
    EXPECT_EQ(s.currentTransponder, GetLE16(st + 58));
    EXPECT_EQ(s.currentProgram, GetLE16(st + 60));
    EXPECT_EQ(s.optionShorts[3], GetLE16(st + 68));
    EXPECT_EQ(s.optionBytesC[0], st[70]);
    EXPECT_EQ(s.optionBytesC[10], st[80]);
    EXPECT_EQ(s.optionWordC, GetLE32(st + 84));
    // Only formats with an extended block compare its 16384 bytes.
    if (f.settings.extendedBlockAt != kNone) {
        EXPECT_EQ(0, std::memcmp(s.extendedBlock, st + f.settings.extendedBlockAt, 16384));
    }
    if (f.settings.extraShortsAt != kNone) {
        EXPECT_EQ(s.extraShorts[0], GetLE16(st + f.settings.extraShortsAt));
        EXPECT_EQ(s.extraShorts[1], GetLE16(st + f.settings.extraShortsAt + 2));
    }
    // Group words and group longs are checked at the first and the last group index only, 2 and 4
    // bytes apart.
    for (uint32_t g : {0u, l.maxGroups - 1}) {
        EXPECT_EQ(s.groupWords[g], GetLE16(st + f.settings.groupWordsAt + 2 * g)) << g;
        EXPECT_EQ(s.groupLongs[g], GetLE32(st + f.settings.groupLongsAt + 4 * g)) << g;
    }
    EXPECT_EQ(s.trailerWord, GetLE32(img + l.trailerAt));

    for (uint32_t i = 0; i < c.satellites; ++i) {
        SCOPED_TRACE("satellite " + std::to_string(i));
        const uint8_t* r = img + testing::SatelliteTableAt(l) + i * l.satelliteSize;
        const SatelliteRecord& sat = db.satellites[i];
        const SatelliteFormat& sf = f.satellite;
        // Only the low 22 bits of the state word are compared.
        EXPECT_EQ(sat.stateWord & 0x3FFFFF, GetLE32(r) & 0x3FFFFF);
        if (sf.satExtra3At != kNone) {
            EXPECT_EQ(sat.satExtra3, GetLE16(r + sf.satExtra3At));
        }
        if (sf.satExtra4At != kNone) {
            EXPECT_EQ(sat.satExtra4, r[sf.satExtra4At]);
        }
        // In bit-22 formats, only bit 0 of satExtra4 is carried.
        if (sf.satExtra4InBit22) {
            EXPECT_EQ(sat.satExtra4 & 1, (GetLE32(r) >> 22) & 1);
        }
        // The name is compared up to its first NUL, so image bytes after the terminator are not
        // checked.
        const size_t nameLength = strnlen(reinterpret_cast<const char*>(sat.name), l.nameLength);
        EXPECT_EQ(0, std::memcmp(sat.name, r + l.nameAt, nameLength));
        EXPECT_EQ(sat.lnbWord & sf.lnbMask, GetLE32(r + sf.lnbWordAt) & sf.lnbMask);
        EXPECT_EQ(sat.satExtra7, r[sf.satExtra7At]);
        EXPECT_EQ(sat.lnbFreqHigh, GetLE16(r + sf.lnbFreqHighAt));
        EXPECT_EQ(sat.lnbFreqLow, GetLE16(r + sf.lnbFreqLowAt));
    }
    for (uint32_t i = 0; i < c.transponders; ++i) {
        // Transponder records are 16 bytes in every format, with all fields at fixed offsets.
        const uint8_t* r = img + l.transpondersAt + i * 16;
        const TransponderRecord& t = db.transponders[i];
        EXPECT_EQ(t.word, GetLE32(r));
        EXPECT_EQ(t.frequencyMhz, GetLE16(r + 4));
        EXPECT_EQ(t.symbolRate, GetLE16(r + 6));
        EXPECT_EQ(t.tpExtra6, GetLE16(r + 12));
        EXPECT_EQ(t.tpTag[1], r[15]);
    }
    for (uint32_t i = 0; i < c.programs; ++i) {
        SCOPED_TRACE("program " + std::to_string(i));
        const uint8_t* r = img + l.programsAt + i * l.programSize;
        const ProgramRecord& p = db.programs[i];
        const ProgramFormat& pf = f.program;
        // Offsets 0 and 20-27 are the same in every program format; audio PIDs start at 28, two
        // bytes apart.
        EXPECT_EQ(p.serviceWord, GetLE32(r));
        EXPECT_EQ(p.pmtPid, GetLE16(r + 20));
        EXPECT_EQ(p.videoPid, GetLE16(r + 22));
        EXPECT_EQ(p.pcrPid, GetLE16(r + 24));
        EXPECT_EQ(p.teletextPid, GetLE16(r + 26));
        for (int j = 0; j < pf.audioPids; ++j) {
            EXPECT_EQ(p.audioPids[j], GetLE16(r + 28 + 2 * j)) << j;
            // Audio languages are 3 bytes each, starting at audioLangAt. With prog44, the single
            // language fills 30-32 and auxLang fills 33-35.
            EXPECT_EQ(0, std::memcmp(p.audioLang[j], r + pf.audioLangAt + 3 * j, 3)) << j;
        }
        if (pf.auxLangAt != kNone) {
            EXPECT_EQ(0, std::memcmp(p.auxLang, r + pf.auxLangAt, 3));
        }
        EXPECT_EQ(p.auxPid, GetLE16(r + pf.auxPidAt));
        EXPECT_EQ(p.serviceId, GetLE16(r + pf.serviceIdAt));
        EXPECT_EQ(p.progExtra3, GetLE16(r + pf.progExtra3At));
        // progExtra4 to progExtra6 exist only where progExtra4At is set (prog96).
        if (pf.progExtra4At != kNone) {
            EXPECT_EQ(0, std::memcmp(p.progExtra4, r + pf.progExtra4At, 6));
            EXPECT_EQ(p.progExtra5, GetLE32(r + pf.progExtra5At));
            EXPECT_EQ(p.progExtra6, GetLE16(r + pf.progExtra6At));
        }
    }
    for (uint32_t i = 0; i < c.groups; ++i) {
        const uint8_t* r = img + l.groupsAt + i * l.groupSize;
        const FavoriteGroup& g = db.groups[i];
        // strncmp stops at a NUL, so bytes after a group name's terminator are not compared.
        EXPECT_EQ(0, std::strncmp(reinterpret_cast<const char*>(g.name),
                                  reinterpret_cast<const char*>(r), 10));
        // ASSERT rather than EXPECT, because the index loop below runs to the count and would read
        // past the record if it were wrong.
        ASSERT_EQ(g.count, GetLE16(r + 10));
        for (uint32_t k = 0; k < g.count; ++k) {
            ASSERT_EQ(g.programIndices[k], GetLE16(r + 12 + 2 * k));
        }
    }
}

// Declared here because the test below uses it before its definition.
void ChangeEveryField(ChannelDatabase& db, const ReferenceLayout& l, const Counts& c);

class FieldPositions : public ::testing::TestWithParam<ReferenceLayout> {};

TEST_P(FieldPositions, LoadReadsAndBuildWritesEachFieldAtItsPlace) {
    const ReferenceLayout& l = GetParam();
    // Three of each record, so the edited current indices and group entries (at most 2) stay
    // within the tables.
    const Counts c{3, 3, 3, 3};
    const std::vector<uint8_t> loaded = testing::MakeImage(l, c, 77);
    auto doc = testing::LoadedDocument(loaded);
    // db is a reference into the document; after the edit it is expected to show the changed
    // values that the built image is compared with.
    const ChannelDatabase& db = doc->database();
    {
        SCOPED_TRACE("loaded");
        ExpectFieldsMatch(db, loaded, l, c);
    }

    // Change every carried field, then the built image must hold the new values.
    testing::Edit(*doc, [&](ChannelDatabase& changed) { ChangeEveryField(changed, l, c); });
    const std::vector<uint8_t> built = testing::Built(*doc);
    SCOPED_TRACE("built");
    // The same field checks, now comparing the edited values with the built image.
    ExpectFieldsMatch(db, built, l, c);
}

// Each carried field is flipped with XOR, so it differs from the loaded value whatever that was.
// Fields a format lacks are changed too; ExpectFieldsMatch only checks those the format carries.
void ChangeEveryField(ChannelDatabase& db, const ReferenceLayout& l, const Counts& c) {
    ReceiverSettings& s = db.settings;
    s.settingsWords[2] ^= 0x01020304;
    s.optionWordA ^= 0xFFFFFFFF;
    // Flips exactly the bits 0-26 that ExpectFieldsMatch compares.
    s.optionWordB ^= 0x07FFFFFF;
    s.optionBytesA[1] ^= 0x5A;
    s.currentGroup = 1;
    s.optionBytesB[4] ^= 0x5A;
    s.currentSatellite = 2;
    s.currentTransponder = 2;
    s.currentProgram = 1;
    s.optionShorts[3] ^= 0x1234;
    s.optionBytesC[0] ^= 0x5A;
    s.optionBytesC[10] ^= 0x5A;
    s.optionWordC ^= 0xDEADBEEF;
    s.extendedBlock[0] ^= 0x5A;
    s.extendedBlock[16383] ^= 0x5A;
    s.extraShorts[0] ^= 0x1111;
    s.extraShorts[1] ^= 0x2222;
    s.groupWords[0] ^= 0x3333;
    s.groupWords[l.maxGroups - 1] ^= 0x4444;
    s.groupLongs[0] ^= 0x55555555;
    s.groupLongs[l.maxGroups - 1] ^= 0x66666666;
    s.trailerWord ^= 0x77777777;
    for (uint32_t i = 0; i < c.satellites; ++i) {
        SatelliteRecord& sat = db.satellites[i];
        // Flips the 22 low bits that ExpectFieldsMatch compares.
        sat.stateWord ^= 0x3FFFFF;
        sat.satExtra3 ^= 0x0F0F;
        // Flips only bit 0, the one bit-22 formats carry.
        sat.satExtra4 = static_cast<uint8_t>(sat.satExtra4 ^ 1);
        // "Sat" with its terminator, 4 bytes.
        std::memcpy(sat.name, "Sat", 4);
        // 0x3FF covers both LNB masks in FormatOf, 0x1FF and 0x3FF.
        sat.lnbWord ^= 0x3FF;
        sat.satExtra7 ^= 0x5A;
        sat.lnbFreqHigh ^= 0x0FF0;
        sat.lnbFreqLow ^= 0x0F0F;
    }
    for (uint32_t i = 0; i < c.transponders; ++i) {
        db.transponders[i].word ^= 0xFFFFFFFF;
        db.transponders[i].frequencyMhz ^= 0x1111;
        db.transponders[i].symbolRate ^= 0x2222;
        db.transponders[i].tpExtra6 ^= 0x3333;
        db.transponders[i].tpTag[1] ^= 0x44;
    }
    for (uint32_t i = 0; i < c.programs; ++i) {
        ProgramRecord& p = db.programs[i];
        p.serviceWord ^= 0xFFFFFFFF;
        p.pmtPid ^= 0x1001;
        p.videoPid ^= 0x1002;
        p.pcrPid ^= 0x1003;
        p.teletextPid ^= 0x1004;
        // All 10 audio slots change, though prog40 and prog44 carry only one.
        for (int j = 0; j < 10; ++j) {
            p.audioPids[j] ^= static_cast<uint16_t>(0x2000 + j);
            p.audioLang[j][2] ^= 0x5A;
        }
        p.auxLang[0] ^= 0x5A;
        p.auxPid ^= 0x1005;
        p.serviceId ^= 0x1006;
        p.progExtra3 ^= 0x1007;
        p.progExtra4[5] ^= 0x5A;
        p.progExtra5 ^= 0x10080000;
        p.progExtra6 ^= 0x1009;
    }
    for (uint32_t i = 0; i < c.groups; ++i) {
        std::memcpy(db.groups[i].name, "Group", 6);
        // Two entries pointing at programs 2 and 0, both within the three loaded programs.
        db.groups[i].count = 2;
        db.groups[i].programIndices[0] = 2;
        db.groups[i].programIndices[1] = 0;
    }
}

// One test per reference layout, named by LayoutName.
INSTANTIATE_TEST_SUITE_P(AllModels, FieldPositions,
                         ::testing::ValuesIn(testing::ReferenceLayouts()), testing::LayoutName());

// ---- bytes and bits the common model does not carry --------------------------

// Image offset of satellite i's record.
uint32_t SatelliteAt(const ReferenceLayout& l, uint32_t i) {
    // Adds i records of satelliteSize to where the satellite table starts.
    return testing::SatelliteTableAt(l) + i * l.satelliteSize;
}

// The first satellite's first word is all ones; the second's has only bit 22 clear (0xFFBFFFFF).
// satExtra4 must load as 1 and 0.
TEST(CarriedBits, SatExtra4IsBit22InModels209And8209) {
    for (ModelCode code : {kModel209, kModel8209}) {
        const ReferenceLayout& l = testing::ReferenceLayoutOf(code);
        std::vector<uint8_t> image = testing::MakeImage(l, {3, 0, 0, 0}, 5);
        PutLE32(image.data() + SatelliteAt(l, 0), 0xFFFFFFFF);
        PutLE32(image.data() + SatelliteAt(l, 1), 0xFFBFFFFF);
        auto doc = testing::LoadedDocument(image);
        const ChannelDatabase& db = doc->database();
        EXPECT_EQ(db.satellites[0].satExtra4, 1);
        EXPECT_EQ(db.satellites[1].satExtra4, 0);

        // Built from the lowest bit only; bits 23-31 stay as loaded.
        testing::Edit(*doc, [](ChannelDatabase& d) {
            // 2 has bit 0 clear and 3 has it set, so only bit 22 swaps between the two words in
            // the built image.
            d.satellites[0].satExtra4 = 2;
            d.satellites[1].satExtra4 = 3;
        });
        const std::vector<uint8_t> built = testing::Built(*doc);
        EXPECT_EQ(GetLE32(built.data() + SatelliteAt(l, 0)), 0xFFBFFFFFu) << l.label;
        EXPECT_EQ(GetLE32(built.data() + SatelliteAt(l, 1)), 0xFFFFFFFFu) << l.label;
    }
}

TEST(CarriedBits, SatExtra6WrittenByModel300005KeptByModel5) {
    const ReferenceLayout& l300 = testing::ReferenceLayoutOf(kModel300005);
    std::vector<uint8_t> image = testing::MakeImage(l300, {1, 0, 0, 0}, 5);
    // Zeroes model 300005's LNB word at offset 28. After setSatExtra6(1), the built word must be
    // exactly 1 << 9 (0x200).
    PutLE32(image.data() + SatelliteAt(l300, 0) + 28, 0);
    auto doc = testing::LoadedDocument(image);
    testing::Edit(*doc, [](ChannelDatabase& d) { d.satellites[0].setSatExtra6(1); });
    EXPECT_EQ(GetLE32(testing::Built(*doc).data() + SatelliteAt(l300, 0) + 28), 1u << 9);

    // Model 5 has no such bit: its image keeps what it loaded, both ways.
    const ReferenceLayout& l5 = testing::ReferenceLayoutOf(kModel5);
    // Model 5's LNB word at offset 20 is loaded as 0 and then as all ones. Setting the opposite
    // satExtra6 value must leave the built word as loaded.
    for (uint32_t loadedWord : {0u, 0xFFFFFFFFu}) {
        image = testing::MakeImage(l5, {1, 0, 0, 0}, 6);
        PutLE32(image.data() + SatelliteAt(l5, 0) + 20, loadedWord);
        // The same document is reused; LoadImage switches it to model 5.
        ASSERT_TRUE(doc->LoadImage(image).ok());
        testing::Edit(
            *doc, [&](ChannelDatabase& d) { d.satellites[0].setSatExtra6(loadedWord ? 0 : 1); });
        EXPECT_EQ(GetLE32(testing::Built(*doc).data() + SatelliteAt(l5, 0) + 20), loadedWord);
    }
}

TEST(CarriedBits, OptionWordBBit30KeptAsLoaded) {
    for (const ReferenceLayout& l : testing::ReferenceLayouts()) {
        // Bit 30 is loaded set in one round and clear in the other, then the whole word is set to
        // the complement.
        for (uint32_t loadedWord : {0x40000000u, 0x00000000u}) {
            std::vector<uint8_t> image = testing::MakeImage(l, {}, 5);
            PutLE32(image.data() + l.settingsAt + 36, loadedWord);
            auto doc = testing::LoadedDocument(image);
            // Bit 30 and bits 0-26 flipped.
            testing::Edit(*doc, [&](ChannelDatabase& d) { d.settings.optionWordB = ~loadedWord; });
            const uint32_t built = GetLE32(testing::Built(*doc).data() + l.settingsAt + 36);
            // Bits 0-26 follow the edit, and bits 27-31 stay as loaded. For example, 0x40000000
            // complemented is 0xBFFFFFFF, which builds as 0x47FFFFFF.
            EXPECT_EQ(built, loadedWord ^ 0x07FFFFFFu) << l.label;
        }
    }
}

TEST(CarriedBits, ReservedSettingsBytesAndLabelTailsKept) {
    for (const ReferenceLayout& l : testing::ReferenceLayouts()) {
        std::vector<uint8_t> image = testing::MakeImage(l, {}, 8);
        uint8_t* st = image.data() + l.settingsAt;
        // 11 letters and a NUL fill labelA's 12 bytes; labelB's 8 letters have no NUL.
        std::memcpy(st + 12, "ABCDEFGHIJK", 12);  // labelA with its NUL last
        std::memcpy(st + 24, "abcdefgh", 8);      // labelB filling its field
        st[49] = 0x49;
        st[81] = 0x81;
        st[82] = 0x82;
        st[83] = 0x83;
        auto doc = testing::LoadedDocument(image);
        // A labelB with no terminator still loads all 8 bytes.
        EXPECT_EQ(0, std::memcmp(doc->database().settings.labelB, "abcdefgh", 8));
        testing::Edit(*doc, [](ChannelDatabase& d) {
            // Both new labels are shorter than the old ones and end in a NUL.
            std::memcpy(d.settings.labelA, "Ab", 3);
            std::memcpy(d.settings.labelB, "x", 2);
        });
        const std::vector<uint8_t> built = testing::Built(*doc);
        const uint8_t* out = built.data() + l.settingsAt;
        // Labels are written up to and including their terminator, and the loaded bytes after it
        // stay. Names, by contrast, get their tails zeroed.
        EXPECT_EQ(0, std::memcmp(out + 12, "Ab\0DEFGHIJK", 12)) << l.label;
        EXPECT_EQ(0, std::memcmp(out + 24, "x\0cdefgh", 8)) << l.label;
        // Settings bytes 49 and 81-83 are not carried by any field and come back as loaded.
        EXPECT_EQ(out[49], 0x49);
        EXPECT_EQ(out[81], 0x81);
        EXPECT_EQ(out[82], 0x82);
        EXPECT_EQ(out[83], 0x83);
    }
}

TEST(CarriedBits, GroupIndicesBeyondCountKept) {
    for (ModelCode code : {kModel5, kModel400005, kModel8209}) {
        const ReferenceLayout& l = testing::ReferenceLayoutOf(code);
        // Ten programs and four groups, so group 3 exists and the indices 1-5 point at real
        // programs.
        std::vector<uint8_t> image = testing::MakeImage(l, {0, 0, 10, 4}, 3);
        uint8_t* group = image.data() + l.groupsAt + 3 * l.groupSize;
        // Group 3 gets count 5 and entries 1 to 5 (offset 12 + 2k).
        PutLE16(group + 10, 5);
        for (uint16_t k = 0; k < 5; ++k) PutLE16(group + 12 + 2 * k, static_cast<uint16_t>(k + 1));
        auto doc = testing::LoadedDocument(image);
        // Cutting the count to 2 rewrites the count field, while slots 2-4, now past the count,
        // keep their loaded indices.
        testing::Edit(*doc, [](ChannelDatabase& d) { d.groups[3].count = 2; });
        const std::vector<uint8_t> built = testing::Built(*doc);
        const uint8_t* out = built.data() + l.groupsAt + 3 * l.groupSize;
        EXPECT_EQ(GetLE16(out + 10), 2);
        for (uint16_t k = 0; k < 5; ++k) {
            // The built group record must still hold the loaded indices 1 to 5 in slots 0-4.
            EXPECT_EQ(GetLE16(out + 12 + 2 * k), k + 1) << l.label;
        }
        // The untouched rest of the record as well.
        EXPECT_EQ(0, std::memcmp(out + 22, group + 22, l.groupSize - 22)) << l.label;
    }
}

// The block models write every satellite record; one deleted from the end
// stays in the block, beyond the count.
TEST(CarriedBits, SatellitesBeyondCountStayInTheBlock) {
    for (ModelCode code : {kModel600009, kModel209, kModel8209}) {
        const ReferenceLayout& l = testing::ReferenceLayoutOf(code);
        // Five satellites are loaded, then the count drops to four.
        const std::vector<uint8_t> image = testing::MakeImage(l, {5, 0, 0, 0}, 4);
        auto doc = testing::LoadedDocument(image);
        testing::Edit(*doc, [](ChannelDatabase& d) { d.satelliteCount = 4; });
        const std::vector<uint8_t> built = testing::Built(*doc);
        const uint32_t tableAt = SatelliteAt(l, 0);
        const uint32_t tableEnd = SatelliteAt(l, l.maxSatellites);
        // Name tails are zeroed only for the first four records, so the fifth must come back byte
        // for byte, tail included.
        std::vector<uint8_t> expected = WithNameTailsZeroed(l, {4, 0, 0, 0}, image);
        EXPECT_TRUE(SameRange(expected, built, tableAt, tableEnd - tableAt, l.label));
    }
}

// Loading writes only the slots in use; the rest keep what they held.
TEST(CarriedBits, LoadWritesOnlyUsedSlots) {
    // A first load fills nine records of each table.
    const ReferenceLayout& l = testing::ReferenceLayoutOf(kModel600005);
    auto doc = testing::LoadedDocument(testing::MakeImage(l, {9, 9, 9, 9}, 1));
    const ChannelDatabase& db = doc->database();
    // Copies of the records in slot 8, which the second, two-record load does not use.
    const SatelliteRecord satellite = db.satellites[8];
    const ProgramRecord program = db.programs[8];
    const TransponderRecord transponder = db.transponders[8];
    // A second image with two of each record and a different seed.
    ASSERT_TRUE(doc->LoadImage(testing::MakeImage(l, {2, 2, 2, 2}, 2)).ok());
    // memcmp compares each whole record, padding included.
    EXPECT_EQ(0, std::memcmp(&db.satellites[8], &satellite, sizeof satellite));
    EXPECT_EQ(0, std::memcmp(&db.programs[8], &program, sizeof program));
    EXPECT_EQ(0, std::memcmp(&db.transponders[8], &transponder, sizeof transponder));
}

// References are not checked by the core: one past its table loads and is
// written back as it was.
TEST(CarriedBits, ReferencesPastATableSurvive) {
    for (const ReferenceLayout& l : testing::ReferenceLayouts()) {
        std::vector<uint8_t> image = testing::MakeImage(l, {1, 1, 1, 1}, 2);
        uint8_t* program = image.data() + l.programsAt;
        // Sets the low 12 bits of the program's first word to 4095, which loads as its transponder
        // index.
        PutLE32(program, (GetLE32(program) & ~0xFFFu) | 4095);
        uint8_t* group = image.data() + l.groupsAt;
        // Group 0 gets one entry, 65000.
        PutLE16(group + 10, 1);
        PutLE16(group + 12, 65000);
        uint8_t* transponder = image.data() + l.transpondersAt;
        // Sets bits 1-9 of the transponder's first word.
        PutLE32(transponder, GetLE32(transponder) | (511u << 1));
        auto doc = testing::LoadedDocument(image);
        // The out-of-range references load unchanged.
        EXPECT_EQ(doc->database().programs[0].transponderIndex(), 4095u);
        EXPECT_EQ(doc->database().groups[0].programIndices[0], 65000);
        const std::vector<uint8_t> built = testing::Built(*doc);
        // The built image must hold these three words exactly as loaded.
        EXPECT_EQ(GetLE32(built.data() + l.programsAt), GetLE32(program)) << l.label;
        EXPECT_EQ(GetLE16(built.data() + l.groupsAt + 12), 65000) << l.label;
        EXPECT_EQ(GetLE32(built.data() + l.transpondersAt), GetLE32(transponder)) << l.label;
    }
}

}  // namespace
}  // namespace sonvik
