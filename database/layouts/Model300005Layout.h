// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// Models 0x300005 (40-byte satellites with 21-byte names) and 0x400005
// (96-byte programs, 3400 programs and group slots), on model 5's sections.
#include "database/Texts.h"
#include "database/layouts/ModelLayout.h"

namespace sonvik {

// Layouts.h checks at compile time that kSatellite40's name field holds exactly
// satelliteNameLength, here 21 bytes, and that 360 satellites of that format with 4 checksum bytes
// fit before settingsAt.
inline constexpr ModelLayout kLayout300005 = {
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
    .satellite = fields::kSatellite40,
    .program = fields::kProgram84,
    .group = fields::kGroup3900,
    .settings = fields::kSettings272,
    .sections = kModel5Sections,
};

// kProgram96 and kGroup3400 go with the 3400-program limit: 3400 × 96 + 4 = 326,404 bytes fits the
// 327,680-byte program section, where 3900 would not. The satellites, with 16-byte names, use
// kSatellite32 and the 400 limit.
inline constexpr ModelLayout kLayout400005 = {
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
    .satellite = fields::kSatellite32,
    .program = fields::kProgram96,
    .group = fields::kGroup3400,
    .settings = fields::kSettings268,
    .sections = kModel5Sections,
};

}  // namespace sonvik
