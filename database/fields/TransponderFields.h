// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// The transponder record: stored byte for byte in every layout.
#include "database/ChannelDatabase.h"
#include "database/fields/FieldTable.h"

namespace sonvik::fields {

// A single format, so each field's places array below holds exactly one place, and the codecs'
// format index is always 0 for transponders.
inline constexpr std::array<uint32_t, 1> kTransponderRecordSizes = {kTransponderRecordSize};

using TransponderField = Field<TransponderRecord, kTransponderRecordSizes.size()>;
using Tp = TransponderRecord;  // short for the member pointers below

// The five bit fields share the word at 0 and cover widths 1+9+2+8+12 = 32 bits, so the word mask
// comes out full. The first field then moves the whole word with no merge of bits it does not
// carry. The numbers follow at 4 to 12, two bytes apart, and the tag bytes at 14.
inline constexpr auto kTransponderFields = std::to_array<TransponderField>({
    {.name = "tpExtra1", .access = BitField<&Tp::word, 0, 1>(), .places = {InWord(0)}},
    {.name = "satelliteIndex", .access = BitField<&Tp::word, 1, 9>(), .places = {InWord(0)}},
    {.name = "polarization", .access = BitField<&Tp::word, 10, 2>(), .places = {InWord(0)}},
    {.name = "tpExtra2", .access = BitField<&Tp::word, 12, 8>(), .places = {InWord(0)}},
    {.name = "tpExtra3", .access = BitField<&Tp::word, 20, 12>(), .places = {InWord(0)}},
    {.name = "frequencyMhz", .access = Number<&Tp::frequencyMhz>(), .places = {At(4)}},
    {.name = "symbolRate", .access = Number<&Tp::symbolRate>(), .places = {At(6)}},
    {.name = "tpExtra4", .access = Number<&Tp::tpExtra4>(), .places = {At(8)}},
    {.name = "tpExtra5", .access = Number<&Tp::tpExtra5>(), .places = {At(10)}},
    {.name = "tpExtra6", .access = Number<&Tp::tpExtra6>(), .places = {At(12)}},
    {.name = "tpTag", .access = Bytes<&Tp::tpTag>(), .places = {BytesAt(14)}},
});
// The build fails here if any place runs past kTransponderRecordSize.
static_assert(AllPlacesFit(kTransponderFields, kTransponderRecordSizes));

}  // namespace sonvik::fields
