// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace sonvik {

using ModelCode = uint32_t;

inline constexpr ModelCode kModel5 = 0x5;
inline constexpr ModelCode kModel300005 = 0x300005;
inline constexpr ModelCode kModel400005 = 0x400005;
inline constexpr ModelCode kModel600005 = 0x600005;
inline constexpr ModelCode kModel600009 = 0x600009;
inline constexpr ModelCode kModel209 = 0x209;
inline constexpr ModelCode kModel8209 = 0x8209;

// The seven known codes, in the order of the list of layouts (ModelImage.cpp
// makes both from database/layouts/Layouts.h).
extern const std::span<const ModelCode> kKnownModelCodes;
bool IsKnownModelCode(ModelCode code);

// Nineteen 32-bit values, 76 bytes, copied whole into the database when a
// model is selected. Only the last four and the name length are read.
struct CapacityDescriptor {
    uint32_t modelFlags[9];
    uint32_t fieldLimit;
    uint32_t satelliteLimit;
    uint32_t audioPidsPerProgram;
    uint32_t programLimit;
    uint32_t modelConstant;
    uint32_t satelliteNameLength;
    uint32_t maxPrograms;
    uint32_t maxTransponders;
    uint32_t maxSatellites;
    uint32_t maxGroups;
};
static_assert(sizeof(CapacityDescriptor) == 76);

}  // namespace sonvik
