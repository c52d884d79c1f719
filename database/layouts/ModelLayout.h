// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// One receiver model's layout as data: which record formats of the field
// tables it uses, and its section offsets. The shared procedure in
// Conversion.cpp reads nothing else.
#include <cstdint>

#include "database/ModelCode.h"
#include "database/fields/GroupFields.h"
#include "database/fields/ProgramFields.h"
#include "database/fields/SatelliteFields.h"
#include "database/fields/SettingsFields.h"

namespace sonvik {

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
    fields::SatelliteFormat satellite;
    fields::ProgramFormat program;
    fields::GroupFormat group;
    fields::SettingsFormat settings;
    Sections sections;

    constexpr uint32_t satelliteRecordSize() const {
        return fields::kSatelliteRecordSizes[satellite];
    }
    constexpr uint32_t programRecordSize() const { return fields::kProgramRecordSizes[program]; }
    constexpr uint32_t groupRecordSize() const { return fields::kGroupRecordSizes[group]; }
    constexpr uint32_t settingsBlockSize() const { return fields::kSettingsBlockSizes[settings]; }
    // Program indices one group record holds.
    constexpr uint32_t groupIndexSlots() const {
        return fields::FieldNamed<fields::kGroupFields>("programIndices").places[group].size;
    }
    // Entries of audioPids and audioLang one program record stores.
    constexpr uint32_t audioPids() const {
        return fields::FieldNamed<fields::kProgramFields>("audioPids").places[program].size;
    }
    constexpr uint32_t maxSatellites() const { return capacity.maxSatellites; }
    constexpr uint32_t maxTransponders() const { return capacity.maxTransponders; }
    constexpr uint32_t maxPrograms() const { return capacity.maxPrograms; }
    constexpr uint32_t maxGroups() const { return capacity.maxGroups; }
    constexpr uint32_t satelliteNameLength() const { return capacity.satelliteNameLength; }
    // True when the satellite names take the receiver's one-byte degree sign.
    constexpr bool degreeSign() const {
        return fields::FieldNamed<fields::kSatelliteFields>("name").places[satellite].rule ==
               fields::Rule::kDegreeName;
    }
    // Bytes of the settings block section (with the satellites when they follow it).
    constexpr uint32_t settingsSectionSize() const {
        return settingsBlockSize() +
               (sections.satellitesFollowSettings ? maxSatellites() * satelliteRecordSize() : 0u);
    }
};

// The layout of a known model (the list is in Layouts.h); nullptr for an unknown code.
const ModelLayout* FindLayout(ModelCode code);

// Model 5's six sections, which models 0x300005, 0x400005 and 0x600005 share.
inline constexpr Sections kModel5Sections = {.groupsAt = 0x00040,
                                             .programsAt = 0x50040,
                                             .transpondersAt = 0xA0040,
                                             .satellitesAt = 0xB0040,
                                             .settingsAt = 0xC0040,
                                             .trailerAt = 0xD0040,
                                             .satellitesFollowSettings = false};

}  // namespace sonvik
