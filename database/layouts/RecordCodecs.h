// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// The record and settings codecs of the layouts: each moves the records of one
// table between its model's format and the common model, field by field as
// the field tables say, keeping the bytes and bits the common model does not
// carry.
#include <cstddef>
#include <cstdint>

#include "database/ChannelDatabase.h"
#include "database/CodePage.h"
#include "database/layouts/ModelLayout.h"

namespace sonvik::codecs {

// The settings block and the trailer word.
void SettingsToDatabase(const ModelLayout& layout, const uint8_t* block, uint32_t trailer,
                        DatabaseRecords& db);
void SettingsToImage(const ModelLayout& layout, const DatabaseRecords& db, uint8_t* block,
                     uint32_t& trailer);

// The first `n` records of an image table to and from the common model's table.
void TranspondersToDatabase(const uint8_t* table, size_t n, TransponderRecord* records);
void TranspondersToImage(const TransponderRecord* records, size_t n, uint8_t* table);
void SatellitesToDatabase(const ModelLayout& layout, const uint8_t* table, size_t n,
                          SatelliteRecord* records, const CodePage& codePage);
void SatellitesToImage(const ModelLayout& layout, const SatelliteRecord* records, size_t n,
                       uint8_t* table, const CodePage& codePage);
void ProgramsToDatabase(const ModelLayout& layout, const uint8_t* table, size_t n,
                        ProgramRecord* records);
void ProgramsToImage(const ModelLayout& layout, const ProgramRecord* records, size_t n,
                     uint8_t* table);
void GroupsToDatabase(const ModelLayout& layout, const uint8_t* table, size_t n,
                      FavoriteGroup* records);
void GroupsToImage(const ModelLayout& layout, const FavoriteGroup* records, size_t n,
                   uint8_t* table);

}  // namespace sonvik::codecs
