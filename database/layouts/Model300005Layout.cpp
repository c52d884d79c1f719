// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// Models 0x300005 (40-byte satellites with 21-byte names) and 0x400005
// (96-byte programs, 3400 programs and group slots), on model 5's sections.
#include "database/Texts.h"
#include "database/layouts/ModelLayout.h"

namespace sonvik {

// With satExtra4 in its own byte 6 rather than in bit 22, the name moves to byte 7, and its 21
// bytes end exactly at byte 28, where the LNB word starts. On model 5's sections the separate
// satellite table needs 360 × 40 = 14,400 bytes plus 4 checksum bytes, within the 0x10000 bytes
// between satellitesAt and settingsAt.
const ModelLayout kLayout300005 = {
    .code = kModel300005,
    .name = QT_TRANSLATE_NOOP("sonvik", "model 0x300005"),
    .capacity = {.modelFlags = {0, 0, 0, 1, 0, 0, 0, 0, 0},
                 .fieldLimit = 0xFFFF,
                 .satelliteLimit = 360,
                 .audioPidsPerProgram = 10,
                 .programLimit = 3900,
                 .modelConstant = 100,
                 .satelliteNameLength = 21,
                 .maxPrograms = 3900,
                 .maxTransponders = 4000,
                 .maxSatellites = 360,
                 .maxGroups = 30},
    .imageLength = 0xE0040,
    .groupIndexSlots = 3900,
    .satellite = {.size = 40,
                  .stateMask = 0x003FFFFFu,
                  .satExtra3At = 4,
                  .satExtra4At = 6,
                  .satExtra4InBit22 = false,
                  .nameAt = 7,
                  .degreeSignRule = true,
                  .lnbWordAt = 28,
                  .lnbMask = 0x3FFu,
                  .satExtra7At = 32,
                  .lnbFreqHighAt = 34,
                  .lnbFreqLowAt = 36},
    .program = kProgram84,
    .settings = kSettings272,
    .sections = kModel5Sections,
};

// 3400 programs of 96 bytes plus 4 checksum bytes take 326,404 bytes, which fits the 327,680-byte
// (0x50000) program section of model 5's sections, while 3900 would need 374,404. groupIndexSlots
// follows the same 3400, and auxLangAt is kAbsent, so no auxiliary language is carried.
const ModelLayout kLayout400005 = {
    .code = kModel400005,
    .name = QT_TRANSLATE_NOOP("sonvik", "model 0x400005"),
    .capacity = {.modelFlags = {0, 0, 1, 0, 0, 0, 0, 0, 0},
                 .fieldLimit = 0xFFFF,
                 .satelliteLimit = 400,
                 .audioPidsPerProgram = 10,
                 .programLimit = 3400,
                 .modelConstant = 100,
                 .satelliteNameLength = 16,
                 .maxPrograms = 3400,
                 .maxTransponders = 4000,
                 .maxSatellites = 400,
                 .maxGroups = 30},
    .imageLength = 0xE0040,
    .groupIndexSlots = 3400,
    .satellite = kSatellite32,
    .program = {.size = 96,
                .audioPids = 10,
                .audioPidsAt = 28,
                .audioLangAt = 48,
                .auxLangAt = kAbsent,
                .auxPidAt = 78,
                .serviceIdAt = 80,
                .progExtra3At = 82,
                .progExtra4At = 84,
                .progExtra5At = 90,
                .progExtra6At = 94},
    .settings = kSettings268,
    .sections = kModel5Sections,
};

}  // namespace sonvik
