// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// The capacity descriptor's values as irdtool dump prints them. The
// descriptor is not a record of an image, so it has no formats.
#include "database/ModelCode.h"
#include "database/fields/FieldTable.h"

namespace sonvik::fields {

using CapacityField = Field<CapacityDescriptor, 0>;
using Cap = CapacityDescriptor;  // short for the member pointers below

inline constexpr auto kCapacityFields = std::to_array<CapacityField>({
    {.name = "modelFlags", .access = Numbers<&Cap::modelFlags>()},
    {.name = "fieldLimit", .access = Number<&Cap::fieldLimit>()},
    {.name = "satelliteLimit", .access = Number<&Cap::satelliteLimit>()},
    {.name = "audioPidsPerProgram", .access = Number<&Cap::audioPidsPerProgram>()},
    {.name = "programLimit", .access = Number<&Cap::programLimit>()},
    {.name = "modelConstant", .access = Number<&Cap::modelConstant>()},
    {.name = "satelliteNameLength", .access = Number<&Cap::satelliteNameLength>()},
    {.name = "maxPrograms", .access = Number<&Cap::maxPrograms>()},
    {.name = "maxTransponders", .access = Number<&Cap::maxTransponders>()},
    {.name = "maxSatellites", .access = Number<&Cap::maxSatellites>()},
    {.name = "maxGroups", .access = Number<&Cap::maxGroups>()},
});

}  // namespace sonvik::fields
