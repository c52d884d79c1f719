// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// Models 0x209 and 0x8209: tightly packed sections, 40-byte satellites whose
// satExtra4 is bit 22 of stateWord, 44-byte programs with auxLang, settings and
// satellites as one block. 0x8209 adds the 16 KiB extendedBlock and has 25 groups.
#include "database/Texts.h"
#include "database/layouts/ModelLayout.h"

namespace sonvik {
namespace detail {

constexpr CapacityDescriptor Capacity209(uint32_t maxGroups) {
    return {.modelFlags = {0, 1, 0, 1, 1, 1, 0, 1, 1},
            .fieldLimit = 0xFFFF,
            .satelliteLimit = 360,
            .audioPidsPerProgram = 20,
            .programLimit = 3900,
            .modelConstant = 150,
            .satelliteNameLength = 21,
            .maxPrograms = 3900,
            .maxTransponders = 4000,
            .maxSatellites = 360,
            .maxGroups = maxGroups};
}

}  // namespace detail

inline constexpr ModelLayout kLayout209 = {
    .code = kModel209,
    .name = QT_TRANSLATE_NOOP("sonvik", "model 0x209"),
    .capacity = detail::Capacity209(30),
    .imageLength = 0xA0040,
    .satellite = fields::kSatellite40Bit22,
    .program = fields::kProgram44,
    .group = fields::kGroup3900,
    .settings = fields::kSettings272,
    .sections = {.groupsAt = 0x00040,
                 .programsAt = 0x40040,
                 .transpondersAt = 0x70040,
                 .satellitesAt = 0,
                 .settingsAt = 0x80040,
                 .trailerAt = 0x90040,
                 .satellitesFollowSettings = true},
};

inline constexpr ModelLayout kLayout8209 = {
    .code = kModel8209,
    .name = QT_TRANSLATE_NOOP("sonvik", "model 0x8209"),
    .capacity = detail::Capacity209(25),
    .imageLength = 0x90040,
    .satellite = fields::kSatellite40Bit22,
    .program = fields::kProgram44,
    .group = fields::kGroup3900,
    .settings = fields::kSettings16628,
    .sections = {.groupsAt = 0x00040,
                 .programsAt = 0x30040,
                 .transpondersAt = 0x60040,
                 .satellitesAt = 0,
                 .settingsAt = 0x70040,
                 .trailerAt = 0x80040,
                 .satellitesFollowSettings = true},
};

}  // namespace sonvik
