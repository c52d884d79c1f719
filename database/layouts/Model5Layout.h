// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// Model 5: the reference layout every other model is described against.
#include "database/Texts.h"
#include "database/layouts/ModelLayout.h"

namespace sonvik {

// With kProgram84, 3900 × 84 = 327,600 program bytes plus 4 checksum bytes leave 76 of the 327,680
// bytes between programsAt and transpondersAt. All nine modelFlags are zero, and
// satelliteNameLength 16 must match kSatellite32's name field for the Layouts.h check to pass.
inline constexpr ModelLayout kLayout5 = {
    .code = kModel5,
    .name = QT_TRANSLATE_NOOP("sonvik", "model 5"),
    .capacity = {.modelFlags = {0, 0, 0, 0, 0, 0, 0, 0, 0},
                 .fieldLimit = 0xFFFF,
                 .satelliteLimit = 400,
                 .audioPidsPerProgram = 10,
                 .programLimit = 3900,
                 .modelConstant = 100,
                 .satelliteNameLength = 16,
                 .maxPrograms = 3900,
                 .maxTransponders = 4000,
                 .maxSatellites = 400,
                 .maxGroups = 30},
    .imageLength = 0xE0040,
    .satellite = fields::kSatellite32,
    .program = fields::kProgram84,
    .group = fields::kGroup3900,
    .settings = fields::kSettings268,
    .sections = kModel5Sections,
};

}  // namespace sonvik
