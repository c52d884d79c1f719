// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// Models 0x600005 and 0x600009: compact 40-byte programs with one audio PID.
// 0x600009 carries settings and the whole satellite table as one block.
#include "database/Texts.h"
#include "database/layouts/ModelLayout.h"

namespace sonvik {
namespace detail {

// Both 0x600 models use these limits, so they differ only in image length and sections;
// programLimit equals maxPrograms and satelliteLimit equals maxSatellites.
inline constexpr CapacityDescriptor kCapacity600 = {.modelFlags = {0, 0, 0, 0, 1, 0, 0, 0, 1},
                                                    .fieldLimit = 0xFFFF,
                                                    .satelliteLimit = 400,
                                                    .audioPidsPerProgram = 20,
                                                    .programLimit = 3900,
                                                    .modelConstant = 100,
                                                    .satelliteNameLength = 16,
                                                    .maxPrograms = 3900,
                                                    .maxTransponders = 4000,
                                                    .maxSatellites = 400,
                                                    .maxGroups = 30};

}  // namespace detail

// On model 5's sections the 40-byte programs take 3900 × 40 + 4 = 156,004 of the program section's
// 327,680 bytes.
inline constexpr ModelLayout kLayout600005 = {
    .code = kModel600005,
    .name = QT_TRANSLATE_NOOP("sonvik", "model 0x600005"),
    .capacity = detail::kCapacity600,
    .imageLength = 0xE0040,
    .satellite = fields::kSatellite32,
    .program = fields::kProgram40,
    .group = fields::kGroup3900,
    .settings = fields::kSettings268,
    .sections = kModel5Sections,
};

// satellitesAt is 0 because the 400 × 32 = 12,800 satellite bytes travel after the settings block
// and must, with 4 checksum bytes, end before trailerAt, 0x10000 past settingsAt. With no separate
// satellite section, settingsAt, trailerAt and imageLength each sit 0x10000 lower than in model
// 5's layout: 0xD0040 against 0xE0040 for the image.
inline constexpr ModelLayout kLayout600009 = {
    .code = kModel600009,
    .name = QT_TRANSLATE_NOOP("sonvik", "model 0x600009"),
    .capacity = detail::kCapacity600,
    .imageLength = 0xD0040,
    .satellite = fields::kSatellite32,
    .program = fields::kProgram40,
    .group = fields::kGroup3900,
    .settings = fields::kSettings268,
    .sections = {.groupsAt = 0x00040,
                 .programsAt = 0x50040,
                 .transpondersAt = 0xA0040,
                 .satellitesAt = 0,
                 .settingsAt = 0xB0040,
                 .trailerAt = 0xC0040,
                 .satellitesFollowSettings = true},
};

}  // namespace sonvik
