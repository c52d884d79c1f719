// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// The seven receiver models, listed once. The known codes, the model names,
// the image lengths and the capacity descriptors all come from this list;
// each model family's layouts are in their own header.
#include <array>

#include "database/layouts/Model209Layout.h"
#include "database/layouts/Model300005Layout.h"
#include "database/layouts/Model5Layout.h"
#include "database/layouts/Model600005Layout.h"
#include "database/layouts/ModelLayout.h"

namespace sonvik {

// In the order messages list the known codes.
inline constexpr std::array<const ModelLayout*, 7> kLayouts = {
    &kLayout5,      &kLayout209,    &kLayout8209,  &kLayout300005,
    &kLayout400005, &kLayout600005, &kLayout600009};

namespace detail {

// The sections follow each other in their order without overlapping, each
// table with its two checksums and each block with its one.
constexpr bool SectionsInOrder(const ModelLayout& l) {
    const Sections& s = l.sections;
    const uint32_t satellitesEnd = s.satellitesAt + l.maxSatellites() * l.satelliteRecordSize() + 4;
    return s.groupsAt >= 64 &&
           s.groupsAt + l.maxGroups() * l.groupRecordSize() + 4 <= s.programsAt &&
           s.programsAt + l.maxPrograms() * l.programRecordSize() + 4 <= s.transpondersAt &&
           s.transpondersAt + l.maxTransponders() * kTransponderRecordSize + 4 <=
               (s.satellitesFollowSettings ? s.settingsAt : s.satellitesAt) &&
           (s.satellitesFollowSettings || satellitesEnd <= s.settingsAt) &&
           s.settingsAt + l.settingsSectionSize() + 4 <= s.trailerAt &&
           s.trailerAt + 8 <= l.imageLength && l.imageLength <= 0xE0040;
}

// What a layout's tables must agree on: the satellite name a format stores
// is the descriptor's name length, and the settings keep one value per group slot.
constexpr bool Consistent(const ModelLayout& l) {
    const fields::Place name =
        fields::FieldNamed<fields::kSatelliteFields>("name").places[l.satellite];
    const fields::Place words =
        fields::FieldNamed<fields::kSettingsFields>("groupWords").places[l.settings];
    const fields::Place longs =
        fields::FieldNamed<fields::kSettingsFields>("groupLongs").places[l.settings];
    return name.size == l.capacity.satelliteNameLength && words.size == l.capacity.maxGroups &&
           longs.size == l.capacity.maxGroups && l.groupIndexSlots() <= kMaxGroupEntries &&
           l.maxSatellites() <= kMaxSatellites && l.maxTransponders() <= kMaxTransponders &&
           l.maxPrograms() <= kMaxPrograms && l.maxGroups() <= kMaxGroups && SectionsInOrder(l);
}

}  // namespace detail

static_assert([] {
    for (const ModelLayout* layout : kLayouts) {
        if (!detail::Consistent(*layout)) return false;
    }
    return true;
}());

}  // namespace sonvik
