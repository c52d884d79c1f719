// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// Models 0x209 and 0x8209: tightly packed sections, 40-byte satellites whose
// satExtra4 is bit 22 of stateWord, 44-byte programs with auxLang, settings and
// satellites as one block. 0x8209 adds the 16 KiB extendedBlock and has 25 groups.
#include "database/Texts.h"
#include "database/layouts/ModelLayout.h"

namespace sonvik {
namespace {

// stateMask keeps bits 0-21, so bit 22, where satExtra4 lives, falls outside it and satExtra4At is
// kAbsent. The name starts at byte 6 and, at the capacity's 21-byte length, ends at byte 26,
// before the LNB word at 28, of which lnbMask keeps the low 10 bits.
constexpr SatelliteFormat kSatellite40Bit22 = {.size = 40,
                                               .stateMask = 0x003FFFFFu,
                                               .satExtra3At = 4,
                                               .satExtra4At = kAbsent,
                                               .satExtra4InBit22 = true,
                                               .nameAt = 6,
                                               .degreeSignRule = true,
                                               .lnbWordAt = 28,
                                               .lnbMask = 0x3FFu,
                                               .satExtra7At = 32,
                                               .lnbFreqHighAt = 34,
                                               .lnbFreqLowAt = 36};

// Bytes 42-43 are not carried.
constexpr ProgramFormat kProgram44 = {.size = 44,
                                      .audioPids = 1,
                                      .audioPidsAt = 28,
                                      .audioLangAt = 30,
                                      .auxLangAt = 33,
                                      .auxPidAt = 36,
                                      .serviceIdAt = 38,
                                      .progExtra3At = 40,
                                      .progExtra4At = kAbsent,
                                      .progExtra5At = kAbsent,
                                      .progExtra6At = kAbsent};

// Both 0x209 models share these limits and differ only in maxGroups: 30 for 0x209, 25 for 0x8209.
constexpr CapacityDescriptor Capacity209(uint32_t maxGroups) {
    // programLimit equals maxPrograms and satelliteLimit equals maxSatellites; 3900 programs of 44
    // bytes take 171,600 bytes, which with their 4 checksum bytes fit the 0x30000 bytes between
    // programsAt and transpondersAt in either model.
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

}  // namespace

// satellitesAt is 0 because the satellite table rides in the settings section: the settings block,
// 360 × 40 = 14,400 satellite bytes and 4 checksum bytes must all end before trailerAt, 0x10000
// bytes after settingsAt. The trailer's 8 bytes end inside imageLength 0xA0040, and
// groupIndexSlots matches the 3900-program limit.
const ModelLayout kLayout209 = {
    .code = kModel209,
    .name = QT_TRANSLATE_NOOP("sonvik", "model 0x209"),
    .capacity = Capacity209(30),
    .imageLength = 0xA0040,
    .groupIndexSlots = 3900,
    .satellite = kSatellite40Bit22,
    .program = kProgram44,
    .settings = kSettings272,
    .sections = {.groupsAt = 0x00040,
                 .programsAt = 0x40040,
                 .transpondersAt = 0x70040,
                 .satellitesAt = 0,
                 .settingsAt = 0x80040,
                 .trailerAt = 0x90040,
                 .satellitesFollowSettings = true},
};

// Bytes 16,526-16,527 of the settings block are not carried.
const ModelLayout kLayout8209 = {
    .code = kModel8209,
    .name = QT_TRANSLATE_NOOP("sonvik", "model 0x8209"),
    .capacity = Capacity209(25),
    .imageLength = 0x90040,
    .groupIndexSlots = 3900,
    .satellite = kSatellite40Bit22,
    .program = kProgram44,
    .settings = {.size = 16628,
                 .extendedBlockAt = 88,
                 .extraShortsAt = 16472,
                 .groupWordsAt = 16476,
                 .groupLongsAt = 16528},
    .sections = {.groupsAt = 0x00040,
                 .programsAt = 0x30040,
                 .transpondersAt = 0x60040,
                 .satellitesAt = 0,
                 .settingsAt = 0x70040,
                 .trailerAt = 0x80040,
                 .satellitesFollowSettings = true},
};

}  // namespace sonvik
