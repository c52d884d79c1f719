// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// Receiver images made in code, for the tests, the fuzzer's seeds and the
// benchmark. The layout table here is written out independently of the core's
// own tables, so a wrong offset in either shows up as a failing test.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "database/ByteOrder.h"
#include "database/Crc32Mpeg.h"
#include "database/ModelCode.h"

namespace sonvik::testing {

struct ReferenceLayout {
    ModelCode code;
    const char* label;  // for test names
    uint32_t imageLength;
    uint32_t groupsAt, groupSize, maxGroups, groupSlots;
    uint32_t programsAt, programSize, maxPrograms;
    uint32_t transpondersAt, maxTransponders;
    uint32_t satellitesAt, satelliteSize,
        maxSatellites;  // satellitesAt 0: they follow the settings
    uint32_t settingsAt, settingsSize;
    uint32_t trailerAt;
    uint32_t nameAt, nameLength;  // satellite name inside its record
    bool degreeSignRule;
};

inline constexpr uint32_t kTransponderSize = 16;

inline const std::array<ReferenceLayout, 7>& ReferenceLayouts() {
    static const std::array<ReferenceLayout, 7> layouts = {{
        {0x5,  "Model5", 0xE0040, 0x40, 7812,    30,  3900,    0x50040, 84, 3900, 0xA0040,
         4000, 0xB0040,  32,      400,  0xC0040, 268, 0xD0040, 4,       16, false},
        {0x300005, "Model300005", 0xE0040, 0x40, 7812,    30,  3900,    0x50040, 84, 3900, 0xA0040,
         4000,     0xB0040,       40,      360,  0xC0040, 272, 0xD0040, 7,       21, true},
        {0x400005, "Model400005", 0xE0040, 0x40, 6812,    30,  3400,    0x50040, 96, 3400, 0xA0040,
         4000,     0xB0040,       32,      400,  0xC0040, 268, 0xD0040, 4,       16, false},
        {0x600005, "Model600005", 0xE0040, 0x40, 7812,    30,  3900,    0x50040, 40, 3900, 0xA0040,
         4000,     0xB0040,       32,      400,  0xC0040, 268, 0xD0040, 4,       16, false},
        {0x600009, "Model600009", 0xD0040, 0x40, 7812, 30, 3900, 0x50040,
         40,       3900,          0xA0040, 4000, 0,    32, 400,  0xB0040,
         268,      0xC0040,       4,       16,   false},
        {0x209, "Model209", 0xA0040, 0x40, 7812,    30,  3900,    0x40040, 44, 3900, 0x70040,
         4000,  0,          40,      360,  0x80040, 272, 0x90040, 6,       21, true},
        {0x8209, "Model8209", 0x90040, 0x40, 7812,    25,    3900,    0x30040, 44, 3900, 0x60040,
         4000,   0,           40,      360,  0x70040, 16628, 0x80040, 6,       21, true},
    }};
    return layouts;
}

// REQUIRES: `code` is one of the seven model codes; anything else stops the
// test program, so a typo can never quietly test model 5 instead.
inline const ReferenceLayout& ReferenceLayoutOf(ModelCode code) {
    for (const ReferenceLayout& l : ReferenceLayouts()) {
        if (l.code == code) return l;
    }
    std::fprintf(stderr, "ReferenceLayoutOf: no reference layout for model code 0x%X\n",
                 static_cast<unsigned>(code));
    std::abort();
}

// Settings-core offsets.
inline constexpr uint32_t kGroupCountAt = 42;
inline constexpr uint32_t kSatelliteCountAt = 50;
inline constexpr uint32_t kTransponderCountAt = 52;
inline constexpr uint32_t kProgramCountAt = 54;

struct Counts {
    uint32_t satellites = 0, transponders = 0, programs = 0, groups = 0;
};

inline Counts FullCounts(const ReferenceLayout& l) {
    return {l.maxSatellites, l.maxTransponders, l.maxPrograms, l.maxGroups};
}

inline bool SatellitesFollowSettings(const ReferenceLayout& l) {
    return l.satellitesAt == 0;
}
inline uint32_t SatelliteTableAt(const ReferenceLayout& l) {
    return SatellitesFollowSettings(l) ? l.settingsAt + l.settingsSize : l.satellitesAt;
}

// A name field: printable bytes up to a NUL at a random place (or none), then
// random bytes the name rule is free to drop. Degree-rule models get plain
// ASCII so that no 0xBA or double-byte sequence changes length.
inline void FillName(uint8_t* field, uint32_t length, bool asciiOnly, std::mt19937& rng) {
    const uint32_t textLength = std::uniform_int_distribution<uint32_t>(0, length)(rng);
    for (uint32_t i = 0; i < length; ++i) {
        uint8_t b = static_cast<uint8_t>(rng());
        if (i < textLength) {
            if (asciiOnly) b = static_cast<uint8_t>(0x20 + b % 0x5F);
            if (b == 0) b = 'x';
        } else if (i == textLength) {
            b = 0;
        }
        field[i] = b;
    }
}

inline void FillRandom(uint8_t* p, size_t n, std::mt19937& rng) {
    for (size_t i = 0; i < n; ++i) p[i] = static_cast<uint8_t>(rng());
}

// A header naming `code` with the right body length; the bytes the system
// carries but does not read are random.
inline void FillHeader(uint8_t* header, const ReferenceLayout& l, std::mt19937& rng) {
    FillRandom(header, 64, rng);
    PutLE32(header + 0, 0x04212500);
    PutLE32(header + 20, l.code);
    PutLE32(header + 28, l.imageLength - 64);
}

inline void StoreTableChecksums(uint8_t* image, uint32_t at, uint32_t size, uint32_t capacity,
                                uint32_t used) {
    uint8_t* section = image + at;
    PutLE32(section + used * size, Crc32Mpeg(0xFFFFFFFF, section, size_t{used} * size));
    PutLE32(section + capacity * size, Crc32Mpeg(0xFFFFFFFF, section, size_t{capacity} * size));
}

inline void StoreBlockChecksum(uint8_t* image, uint32_t at, uint32_t size) {
    PutLE32(image + at + size, Crc32Mpeg(0xFFFFFFFF, image + at, size));
}

// A valid image of the model's length: used records of random bytes (names
// with random tails, group counts within the slots, every group index below
// `programs`), settings random apart from the counts, fresh checksums.
inline std::vector<uint8_t> MakeImage(const ReferenceLayout& l, const Counts& c, uint32_t seed) {
    std::mt19937 rng(seed);
    std::vector<uint8_t> image(l.imageLength, 0);
    uint8_t* img = image.data();
    FillHeader(img, l, rng);

    uint8_t* settings = img + l.settingsAt;
    FillRandom(settings, l.settingsSize, rng);
    FillName(settings + 12, 12, false, rng);  // labelA
    FillName(settings + 24, 8, false, rng);   // labelB
    settings[kGroupCountAt] = static_cast<uint8_t>(c.groups);
    PutLE16(settings + kSatelliteCountAt, static_cast<uint16_t>(c.satellites));
    PutLE16(settings + kTransponderCountAt, static_cast<uint16_t>(c.transponders));
    PutLE16(settings + kProgramCountAt, static_cast<uint16_t>(c.programs));

    const uint32_t satAt = SatelliteTableAt(l);
    // The combined block carries every satellite record, used or not.
    const uint32_t satRecords = SatellitesFollowSettings(l) ? l.maxSatellites : c.satellites;
    for (uint32_t i = 0; i < satRecords; ++i) {
        uint8_t* r = img + satAt + i * l.satelliteSize;
        FillRandom(r, l.satelliteSize, rng);
        FillName(r + l.nameAt, l.nameLength, l.degreeSignRule, rng);
    }
    FillRandom(img + l.transpondersAt, size_t{c.transponders} * kTransponderSize, rng);
    for (uint32_t i = 0; i < c.programs; ++i) {
        uint8_t* r = img + l.programsAt + i * l.programSize;
        FillRandom(r, l.programSize, rng);
        FillName(r + 4, 16, false, rng);
    }
    for (uint32_t i = 0; i < c.groups; ++i) {
        uint8_t* r = img + l.groupsAt + i * l.groupSize;
        FillRandom(r, l.groupSize, rng);
        FillName(r, 10, false, rng);
        const uint32_t count = std::uniform_int_distribution<uint32_t>(0, l.groupSlots)(rng);
        PutLE16(r + 10, static_cast<uint16_t>(count));
        for (uint32_t k = 0; k < count; ++k) {
            PutLE16(r + 12 + 2 * k, static_cast<uint16_t>(c.programs ? rng() % c.programs : 0));
        }
    }
    FillRandom(img + l.trailerAt, 4, rng);

    StoreTableChecksums(img, l.groupsAt, l.groupSize, l.maxGroups, c.groups);
    StoreTableChecksums(img, l.programsAt, l.programSize, l.maxPrograms, c.programs);
    StoreTableChecksums(img, l.transpondersAt, kTransponderSize, l.maxTransponders, c.transponders);
    if (SatellitesFollowSettings(l)) {
        StoreBlockChecksum(img, l.settingsAt, l.settingsSize + l.maxSatellites * l.satelliteSize);
    } else {
        StoreTableChecksums(img, l.satellitesAt, l.satelliteSize, l.maxSatellites, c.satellites);
        StoreBlockChecksum(img, l.settingsAt, l.settingsSize);
    }
    StoreBlockChecksum(img, l.trailerAt, 4);
    return image;
}

}  // namespace sonvik::testing
