// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// The program record: its fields and where the four program formats of the
// layouts keep them. serviceWord has the same bit positions in every format.
#include "database/ChannelDatabase.h"
#include "database/fields/FieldTable.h"

namespace sonvik::fields {

enum ProgramFormat : uint8_t {
    kProgram84,  // models 5, 0x300005: ten audio PIDs
    kProgram96,  // model 0x400005: the 84-byte record and progExtra4 to 6
    kProgram40,  // models 0x600005, 0x600009: one audio PID
    kProgram44,  // models 0x209, 0x8209: one audio PID and auxLang
};
inline constexpr std::array<uint32_t, 4> kProgramRecordSizes = {84, 96, 40, 44};

using ProgramField = Field<ProgramRecord, kProgramRecordSizes.size()>;
using Prog = ProgramRecord;  // short for the member pointers below

// Byte 33 of the 40-byte format and bytes 42-43 of the 44-byte one are not carried.
inline constexpr auto kProgramFields = std::to_array<ProgramField>({
    {.name = "name",
     .access = Text<&Prog::name>(),
     .places = Everywhere<4>(NameAt(4, 16)),
     .control = NameBox(1, 1)},
    {.name = "transponderIndex",
     .access = BitField<&Prog::serviceWord, 0, 12>(),
     .places = Everywhere<4>(InWord(0))},
    {.name = "serviceType",
     .access = BitField<&Prog::serviceWord, 12, 2>(),
     .places = Everywhere<4>(InWord(0)),
     .control = ShownDropDown(3, 3)},
    {.name = "cas",
     .access = BitField<&Prog::serviceWord, 14, 2>(),
     .places = Everywhere<4>(InWord(0)),
     .control = ValueCheckBox(2, 1, 10, 3)},
    {.name = "lock",
     .access = BitField<&Prog::serviceWord, 16, 1>(),
     .places = Everywhere<4>(InWord(0)),
     .control = CheckBox(9, 2)},
    {.name = "progExtra1",
     .access = BitField<&Prog::serviceWord, 17, 2>(),
     .places = Everywhere<4>(InWord(0))},
    {.name = "ageLimit",
     .access = BitField<&Prog::serviceWord, 19, 5>(),
     .places = Everywhere<4>(InWord(0)),
     .control = DropDown(21, 8, 4)},
    {.name = "audioPidCount",
     .access = BitField<&Prog::serviceWord, 24, 4>(),
     .places = Everywhere<4>(InWord(0))},
    {.name = "progExtra2",
     .access = BitField<&Prog::serviceWord, 28, 4>(),
     .places = Everywhere<4>(InWord(0))},
    {.name = "pmtPid",
     .access = Number<&Prog::pmtPid>(),
     .places = Everywhere<4>(At(20)),
     .control = NumberBox(6, 9)},
    {.name = "videoPid",
     .access = Number<&Prog::videoPid>(),
     .places = Everywhere<4>(At(22)),
     .control = NumberBox(2, 5)},
    {.name = "pcrPid",
     .access = Number<&Prog::pcrPid>(),
     .places = Everywhere<4>(At(24)),
     .control = NumberBox(5, 7)},
    {.name = "teletextPid",
     .access = Number<&Prog::teletextPid>(),
     .places = Everywhere<4>(At(26)),
     .control = NumberBox(11, 8)},
    // The page and irdtool edit entry 0, the "Audio PID".
    {.name = "audioPids",
     .access = Numbers<&Prog::audioPids>(),
     .places = {RunAt(28, 10), RunAt(28, 10), RunAt(28, 1), RunAt(28, 1)},
     .control = NumberBox(4, 6, "audioPid")},
    {.name = "audioLang",
     .access = Codes<&Prog::audioLang>(),
     .places = {RunAt(48, 10), RunAt(48, 10), RunAt(30, 1), RunAt(30, 1)}},
    {.name = "auxPid",
     .access = Number<&Prog::auxPid>(),
     .places = {At(78), At(78), At(34), At(36)}},
    {.name = "auxLang",
     .access = Bytes<&Prog::auxLang>(),
     .places = {NotStored(), NotStored(), NotStored(), BytesAt(33)}},
    {.name = "serviceId",
     .access = Number<&Prog::serviceId>(),
     .places = {At(80), At(80), At(36), At(38)},
     .control = NumberBox(7, 10)},
    {.name = "progExtra3",
     .access = Number<&Prog::progExtra3>(),
     .places = {At(82), At(82), At(38), At(40)}},
    {.name = "progExtra4",
     .access = Bytes<&Prog::progExtra4>(),
     .places = {NotStored(), BytesAt(84), NotStored(), NotStored()}},
    {.name = "progExtra5",
     .access = Number<&Prog::progExtra5>(),
     .places = {NotStored(), At(90), NotStored(), NotStored()}},
    {.name = "progExtra6",
     .access = Number<&Prog::progExtra6>(),
     .places = {NotStored(), At(94), NotStored(), NotStored()}},
});
static_assert(AllPlacesFit(kProgramFields, kProgramRecordSizes));

}  // namespace sonvik::fields
