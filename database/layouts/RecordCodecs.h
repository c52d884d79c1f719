// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// Record and settings codecs of the layouts: each moves one record between
// its model's format and the common model, field by field, keeping the bytes
// and bits the common model does not carry.
#include <algorithm>
#include <cstdint>

#include "database/ChannelDatabase.h"
#include "database/CodePage.h"
#include "database/layouts/ModelLayout.h"

namespace sonvik::codecs {

// Settings core offsets shared by every layout.
inline constexpr int kGroupCountAt = 42;
inline constexpr int kSatelliteCountAt = 50;
inline constexpr int kTransponderCountAt = 52;
inline constexpr int kProgramCountAt = 54;

inline uint32_t Count(uint32_t count, uint32_t limit) {
    return std::min(count, limit);
}

void SettingsToDatabase(const ModelLayout& layout, const uint8_t* block, ReceiverSettings& s);
void SettingsToImage(const ModelLayout& layout, const ReceiverSettings& s, uint8_t* block);
void TransponderToDatabase(const uint8_t* record, TransponderRecord& t);
void TransponderToImage(const TransponderRecord& t, uint8_t* record);
void SatelliteToDatabase(const ModelLayout& layout, const uint8_t* record, SatelliteRecord& sat,
                         const CodePage& codePage);
void SatelliteToImage(const ModelLayout& layout, const SatelliteRecord& sat, uint8_t* record,
                      const CodePage& codePage);
void ProgramToDatabase(const ProgramFormat& f, const uint8_t* record, ProgramRecord& p);
void ProgramToImage(const ProgramFormat& f, const ProgramRecord& p, uint8_t* record);
void GroupToDatabase(const ModelLayout& layout, const uint8_t* record, FavoriteGroup& g);
void GroupToImage(const ModelLayout& layout, const FavoriteGroup& g, uint8_t* record);

}  // namespace sonvik::codecs
