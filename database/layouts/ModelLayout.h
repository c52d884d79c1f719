// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// One receiver model's layout as data: record formats, settings block and
// section offsets. The shared procedure in Conversion.cpp reads nothing else.
#include <cstdint>

#include "database/ModelCode.h"

namespace sonvik {

inline constexpr int kAbsent = -1;

struct SatelliteFormat {
    uint32_t size;
    uint32_t stateMask;  // stateWord bits the layout carries
    int satExtra3At;
    int satExtra4At;        // a whole byte, or kAbsent
    bool satExtra4InBit22;  // kept as bit 22 of the layout's stateWord
    int nameAt;             // name length is the descriptor's satelliteNameLength
    bool degreeSignRule;
    int lnbWordAt;
    uint32_t lnbMask;  // lnbWord bits the layout carries
    int satExtra7At;
    int lnbFreqHighAt;
    int lnbFreqLowAt;
};

struct ProgramFormat {
    uint32_t size;
    int audioPids;  // entries of audioPids and audioLang stored
    int audioPidsAt;
    int audioLangAt;
    int auxLangAt;
    int auxPidAt;
    int serviceIdAt;
    int progExtra3At;
    int progExtra4At;
    int progExtra5At;
    int progExtra6At;
};

struct SettingsFormat {
    uint32_t size;
    int extendedBlockAt;
    int extraShortsAt;
    int groupWordsAt;  // maxGroups entries
    int groupLongsAt;  // maxGroups entries
};

// Image offsets of the sections. When satellitesFollowSettings is set the
// whole satellite table travels inside the settings block section and
// satellitesAt is unused.
struct Sections {
    uint32_t groupsAt;
    uint32_t programsAt;
    uint32_t transpondersAt;
    uint32_t satellitesAt;
    uint32_t settingsAt;
    uint32_t trailerAt;
    bool satellitesFollowSettings;
};

struct ModelLayout {
    ModelCode code;
    const char* name;
    CapacityDescriptor capacity;
    uint32_t imageLength;
    uint32_t groupIndexSlots;
    SatelliteFormat satellite;
    ProgramFormat program;
    SettingsFormat settings;
    Sections sections;

    uint32_t groupRecordSize() const { return 12 + 2 * groupIndexSlots; }
    uint32_t maxSatellites() const { return capacity.maxSatellites; }
    uint32_t maxTransponders() const { return capacity.maxTransponders; }
    uint32_t maxPrograms() const { return capacity.maxPrograms; }
    uint32_t maxGroups() const { return capacity.maxGroups; }
    uint32_t satelliteNameLength() const { return capacity.satelliteNameLength; }
    // Bytes of the settings block section (with the satellites when they follow it).
    uint32_t settingsSectionSize() const {
        return settings.size +
               (sections.satellitesFollowSettings ? capacity.maxSatellites * satellite.size : 0u);
    }
};

// The seven layouts, one unit per model family.
extern const ModelLayout kLayout5;
extern const ModelLayout kLayout300005;
extern const ModelLayout kLayout400005;
extern const ModelLayout kLayout600005;
extern const ModelLayout kLayout600009;
extern const ModelLayout kLayout209;
extern const ModelLayout kLayout8209;

// nullptr for an unknown code.
const ModelLayout* FindLayout(ModelCode code);

// Formats and settings blocks more than one family shares.
inline constexpr SatelliteFormat kSatellite32 = {.size = 32,
                                                 .stateMask = 0x003FFFFFu,
                                                 .satExtra3At = kAbsent,
                                                 .satExtra4At = kAbsent,
                                                 .satExtra4InBit22 = false,
                                                 .nameAt = 4,
                                                 .degreeSignRule = false,
                                                 .lnbWordAt = 20,
                                                 .lnbMask = 0x1FFu,
                                                 .satExtra7At = 24,
                                                 .lnbFreqHighAt = 26,
                                                 .lnbFreqLowAt = 28};

// Model 5's six sections, which models 0x300005, 0x400005 and 0x600005 share.
inline constexpr Sections kModel5Sections = {.groupsAt = 0x00040,
                                             .programsAt = 0x50040,
                                             .transpondersAt = 0xA0040,
                                             .satellitesAt = 0xB0040,
                                             .settingsAt = 0xC0040,
                                             .trailerAt = 0xD0040,
                                             .satellitesFollowSettings = false};

inline constexpr ProgramFormat kProgram84 = {.size = 84,
                                             .audioPids = 10,
                                             .audioPidsAt = 28,
                                             .audioLangAt = 48,
                                             .auxLangAt = kAbsent,
                                             .auxPidAt = 78,
                                             .serviceIdAt = 80,
                                             .progExtra3At = 82,
                                             .progExtra4At = kAbsent,
                                             .progExtra5At = kAbsent,
                                             .progExtra6At = kAbsent};

inline constexpr SettingsFormat kSettings268 = {.size = 268,
                                                .extendedBlockAt = kAbsent,
                                                .extraShortsAt = kAbsent,
                                                .groupWordsAt = 88,
                                                .groupLongsAt = 148};

inline constexpr SettingsFormat kSettings272 = {.size = 272,
                                                .extendedBlockAt = kAbsent,
                                                .extraShortsAt = 88,
                                                .groupWordsAt = 92,
                                                .groupLongsAt = 152};

}  // namespace sonvik
