// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// The favourite group record: a name, a count and that many program indices.
// The formats differ only in how many index slots a record has.
#include "database/ChannelDatabase.h"
#include "database/fields/FieldTable.h"

namespace sonvik::fields {

enum GroupFormat : uint8_t {
    kGroup3900,  // every model but 0x400005
    kGroup3400,  // model 0x400005
};
inline constexpr std::array<uint32_t, 2> kGroupRecordSizes = {12 + 2 * 3900, 12 + 2 * 3400};

using GroupField = Field<FavoriteGroup, kGroupRecordSizes.size()>;
using Grp = FavoriteGroup;  // short for the member pointers below

// The count comes before the indices: decoding reads how many indices follow from it.
inline constexpr auto kGroupFields = std::to_array<GroupField>({
    {.name = "name", .access = Text<&Grp::name>(), .places = Everywhere<2>(NameAt(0, 10))},
    {.name = "count", .access = Number<&Grp::count>(), .places = Everywhere<2>(At(10))},
    {.name = "programIndices",
     .access = CountedNumbers<&Grp::programIndices, &Grp::count>(),
     .places = {EntriesAt(12, 3900), EntriesAt(12, 3400)}},
});
static_assert(AllPlacesFit(kGroupFields, kGroupRecordSizes));

}  // namespace sonvik::fields
