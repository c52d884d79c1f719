// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// What a receiver model reads back of a satellite name. The models that write
// the degree sign as the single byte 0xBA read every character that begins
// with that byte as the sign, so a name holding one (many Hangul syllables
// in CP949) would come back as another; every way of storing a name for
// them (adding, renaming, converting, importing) refuses it.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "database/CodePage.h"
#include "database/ModelCode.h"
#include "database/Status.h"

namespace sonvik {

// The receiver's degree byte, and the code page's two-byte degree sign the
// editor holds in its place.
inline constexpr uint8_t kReceiverDegree = 0xBA;
inline constexpr uint8_t kDegreeLead = 0xA1;
inline constexpr uint8_t kDegreeTrail = 0xC6;

// True for the models that write the degree sign as kReceiverDegree.
bool HasDegreeByte(ModelCode model);

// Where the first character of `name` (up to its first NUL) that begins with
// kReceiverDegree starts, read character by character in `codePage` as the
// layouts read names; `length` receives its length. npos when there is none.
size_t DegreeByteCharacter(std::span<const uint8_t> name, const CodePage& codePage,
                           size_t* length = nullptr);

// Refuses a satellite name `model` would not read back as stored, naming the
// name and the character; ok for every name on the other models.
Status CheckSatelliteName(ModelCode model, std::span<const uint8_t> name, const CodePage& codePage);

// The same refusal as one line of a list of misfits: "satellite 3, ...".
std::string SatelliteNameMisfit(ModelCode model, int satellite, std::span<const uint8_t> name,
                                const CodePage& codePage);

}  // namespace sonvik
