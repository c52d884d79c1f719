// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// The receiver-wide settings block: its fields and where the three settings
// formats of the layouts keep them. The block also carries the counts of the
// tables; the database keeps each count once, and building an image writes
// it here.
#include "database/ChannelDatabase.h"
#include "database/fields/FieldTable.h"

namespace sonvik::fields {

enum SettingsFormat : uint8_t {
    kSettings268,    // models 5, 0x400005, 0x600005, 0x600009
    kSettings272,    // models 0x300005, 0x209: extraShorts before the group values
    kSettings16628,  // model 0x8209: extendedBlock first, 25 group slots
};
inline constexpr std::array<uint32_t, 3> kSettingsBlockSizes = {268, 272, 16628};

using SettingsField = Field<DatabaseRecords, kSettingsBlockSizes.size()>;
inline constexpr auto kSettingsOf = &DatabaseRecords::settings;
using Rs = ReceiverSettings;  // short for the member pointers below

constexpr std::array<Place, 3> InEvery(Place place) {
    return Everywhere<3>(place);
}

// The 88-byte core is the same in every format; bytes 49 and 81-83 and bits
// 27-31 of optionWordB are not carried, nor are bytes 16,526-16,527 of the
// 16,628-byte format.
inline constexpr auto kSettingsFields = std::to_array<SettingsField>({
    {.name = "settingsWords",
     .access = Numbers<kSettingsOf, &Rs::settingsWords>(),
     .places = InEvery(RunAt(0, 3))},
    {.name = "labelA", .access = Text<kSettingsOf, &Rs::labelA>(), .places = InEvery(LabelAt(12))},
    {.name = "labelB", .access = Text<kSettingsOf, &Rs::labelB>(), .places = InEvery(LabelAt(24))},
    {.name = "optionWordA",
     .access = Number<kSettingsOf, &Rs::optionWordA>(),
     .places = InEvery(At(32))},
    {.name = "optionWordB",
     .access = Number<kSettingsOf, &Rs::optionWordB>(),
     .places = InEvery(MaskedAt(36, 0x07FFFFFFu))},
    {.name = "optionBytesA",
     .access = Bytes<kSettingsOf, &Rs::optionBytesA>(),
     .places = InEvery(BytesAt(40))},
    {.name = "groupCount",
     .access = Number<&DatabaseRecords::groupCount>(),
     .places = InEvery(At(42, 1))},
    {.name = "currentGroup",
     .access = Number<kSettingsOf, &Rs::currentGroup>(),
     .places = InEvery(At(43))},
    {.name = "optionBytesB",
     .access = Bytes<kSettingsOf, &Rs::optionBytesB>(),
     .places = InEvery(BytesAt(44))},
    {.name = "satelliteCount",
     .access = Number<&DatabaseRecords::satelliteCount>(),
     .places = InEvery(At(50, 2))},
    {.name = "transponderCount",
     .access = Number<&DatabaseRecords::transponderCount>(),
     .places = InEvery(At(52, 2))},
    {.name = "programCount",
     .access = Number<&DatabaseRecords::programCount>(),
     .places = InEvery(At(54, 2))},
    {.name = "currentSatellite",
     .access = Number<kSettingsOf, &Rs::currentSatellite>(),
     .places = InEvery(At(56))},
    {.name = "currentTransponder",
     .access = Number<kSettingsOf, &Rs::currentTransponder>(),
     .places = InEvery(At(58))},
    {.name = "currentProgram",
     .access = Number<kSettingsOf, &Rs::currentProgram>(),
     .places = InEvery(At(60))},
    {.name = "optionShorts",
     .access = Numbers<kSettingsOf, &Rs::optionShorts>(),
     .places = InEvery(RunAt(62, 4))},
    {.name = "optionBytesC",
     .access = Bytes<kSettingsOf, &Rs::optionBytesC>(),
     .places = InEvery(BytesAt(70))},
    {.name = "optionWordC",
     .access = Number<kSettingsOf, &Rs::optionWordC>(),
     .places = InEvery(At(84))},
    {.name = "extraShorts",
     .access = Numbers<kSettingsOf, &Rs::extraShorts>(),
     .places = {NotStored(), RunAt(88, 2), RunAt(16472, 2)}},
    // One entry per group slot of the model.
    {.name = "groupWords",
     .access = Numbers<kSettingsOf, &Rs::groupWords>(),
     .places = {RunAt(88, 30), RunAt(92, 30), RunAt(16476, 25)}},
    {.name = "groupLongs",
     .access = Numbers<kSettingsOf, &Rs::groupLongs>(),
     .places = {RunAt(148, 30), RunAt(152, 30), RunAt(16528, 25)}},
    {.name = "extendedBlock",
     .access = Bytes<kSettingsOf, &Rs::extendedBlock>(),
     .places = {NotStored(), NotStored(), BytesAt(88)}},
    {.name = "trailerWord",
     .access = Number<kSettingsOf, &Rs::trailerWord>(),
     .places = InEvery(InTrailer())},
});
static_assert(AllPlacesFit(kSettingsFields, kSettingsBlockSizes));

// Where every format keeps the counts, for reading them before the block is decoded.
inline constexpr uint32_t kGroupCountAt = FieldNamed<kSettingsFields>("groupCount").places[0].at;
inline constexpr uint32_t kSatelliteCountAt =
    FieldNamed<kSettingsFields>("satelliteCount").places[0].at;
inline constexpr uint32_t kTransponderCountAt =
    FieldNamed<kSettingsFields>("transponderCount").places[0].at;
inline constexpr uint32_t kProgramCountAt =
    FieldNamed<kSettingsFields>("programCount").places[0].at;

}  // namespace sonvik::fields
