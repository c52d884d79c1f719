// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// The satellite record: its fields and where the three satellite formats of
// the layouts keep them. stateWord and lnbWord have the same bit positions in
// every format; the bits a format carries are those of the fields it stores.
#include "database/ChannelDatabase.h"
#include "database/fields/FieldTable.h"

namespace sonvik::fields {

enum SatelliteFormat : uint8_t {
    kSatellite32,       // models 5, 0x400005, 0x600005, 0x600009
    kSatellite40,       // model 0x300005: 21-byte names, satExtra4 a byte
    kSatellite40Bit22,  // models 0x209, 0x8209: satExtra4 as bit 22 of stateWord
};
inline constexpr std::array<uint32_t, 3> kSatelliteRecordSizes = {32, 40, 40};

using SatelliteField = Field<SatelliteRecord, kSatelliteRecordSizes.size()>;
using Sat = SatelliteRecord;  // short for the member pointers below

// Bytes 25 and 30-31 of the 32-byte format, 33 and 38-39 of the 40-byte
// ones, and 27 of the bit-22 one are not carried.
inline constexpr auto kSatelliteFields = std::to_array<SatelliteField>({
    {.name = "name",
     .access = Text<&Sat::name>(),
     .places = {NameAt(4, 16), DegreeNameAt(7, 21), DegreeNameAt(6, 21)},
     .control = NameBox(7, 1)},
    {.name = "modeBits",
     .access = BitField<&Sat::stateWord, 0, 2>(),
     .places = Everywhere<3>(InWord(0))},
    {.name = "inUse",
     .access = BitField<&Sat::stateWord, 2, 1>(),
     .places = Everywhere<3>(InWord(0))},
    {.name = "selected",
     .access = BitField<&Sat::stateWord, 3, 2>(),
     .places = Everywhere<3>(InWord(0)),
     .control = CheckBox(3, 2)},
    {.name = "satExtra1",
     .access = BitField<&Sat::stateWord, 5, 16>(),
     .places = Everywhere<3>(InWord(0))},
    {.name = "satExtra2",
     .access = BitField<&Sat::stateWord, 21, 1>(),
     .places = Everywhere<3>(InWord(0))},
    {.name = "satExtra3",
     .access = Number<&Sat::satExtra3>(),
     .places = {NotStored(), At(4), At(4)}},
    {.name = "satExtra4",
     .access = Number<&Sat::satExtra4>(),
     .places = {NotStored(), At(6), BitsOfWord(0, 22, 1)}},
    {.name = "satExtra5",
     .access = BitField<&Sat::lnbWord, 0, 1>(),
     .places = {InWord(20), InWord(28), InWord(28)}},
    {.name = "lnbType",
     .access = BitField<&Sat::lnbWord, 1, 2>(),
     .places = {InWord(20), InWord(28), InWord(28)},
     .control = DropDown(2, 6, 3)},
    {.name = "diseqcPort",
     .access = BitField<&Sat::lnbWord, 3, 3>(),
     .places = {InWord(20), InWord(28), InWord(28)},
     .control = DropDown(7, 5, 6)},
    {.name = "tone22k",
     .access = BitField<&Sat::lnbWord, 6, 1>(),
     .places = {InWord(20), InWord(28), InWord(28)},
     .control = CheckBox(1, 7)},
    {.name = "lnbPower",
     .access = BitField<&Sat::lnbWord, 7, 1>(),
     .places = {InWord(20), InWord(28), InWord(28)},
     .control = DropDown(2, 4, 8)},
    {.name = "motor",
     .access = BitField<&Sat::lnbWord, 8, 1>(),
     .places = {InWord(20), InWord(28), InWord(28)},
     .control = CheckBox(2, 9)},
    {.name = "satExtra6",
     .access = BitField<&Sat::lnbWord, 9, 1>(),
     .places = {NotStored(), InWord(28), InWord(28)}},
    {.name = "satExtra7", .access = Number<&Sat::satExtra7>(), .places = {At(24), At(32), At(32)}},
    {.name = "lnbFreqHigh",
     .access = Number<&Sat::lnbFreqHigh>(),
     .places = {At(26), At(34), At(34)},
     .control = NumberBox(8, 4)},
    {.name = "lnbFreqLow",
     .access = Number<&Sat::lnbFreqLow>(),
     .places = {At(28), At(36), At(36)},
     .control = NumberBox(9, 5)},
});
static_assert(AllPlacesFit(kSatelliteFields, kSatelliteRecordSizes));

}  // namespace sonvik::fields
