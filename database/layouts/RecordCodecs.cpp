// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// The codecs: every table's field walk, compiled once per record format.
#include "database/layouts/RecordCodecs.h"

#include "database/fields/TransponderFields.h"
#include "database/layouts/FieldCodec.h"

namespace sonvik::codecs {

// Reads the settings block into `db` as one record (count 1) of the settings field table. The
// trailer word is not part of the block, so it reaches the field walk through the Context.
void SettingsToDatabase(const ModelLayout& layout, const uint8_t* block, uint32_t trailer,
                        DatabaseRecords& db) {
    // The Context points at the by-value `trailer` parameter, which stays alive until
    // DecodeRecords returns.
    const Context cx{.trailer = &trailer};
    DecodeRecords<fields::kSettingsFields, fields::kSettingsBlockSizes>(layout.settings, block, &db,
                                                                        1, cx);
}

// Takes `trailer` by reference so the field walk can write the word back through the Context while
// it fills `block`.
void SettingsToImage(const ModelLayout& layout, const DatabaseRecords& db, uint8_t* block,
                     uint32_t& trailer) {
    const Context cx{.trailer = &trailer};
    EncodeRecords<fields::kSettingsFields, fields::kSettingsBlockSizes>(layout.settings, &db, block,
                                                                        1, cx);
}

// Decodes the first `n` transponder records. 0 stands where the other tables pass their
// ModelLayout member, so this call takes no layout.
void TranspondersToDatabase(const uint8_t* table, size_t n, TransponderRecord* records) {
    DecodeRecords<fields::kTransponderFields, fields::kTransponderRecordSizes>(0, table, records, n,
                                                                               Context{});
}

// Encodes with the same field table and 0 as the decoder, so a decode followed by an encode walks
// the same fields.
void TranspondersToImage(const TransponderRecord* records, size_t n, uint8_t* table) {
    EncodeRecords<fields::kTransponderFields, fields::kTransponderRecordSizes>(0, records, table, n,
                                                                               Context{});
}

// The satellite tables are the only ones here given a code page; it travels in the Context, and
// the other tables pass an empty Context.
void SatellitesToDatabase(const ModelLayout& layout, const uint8_t* table, size_t n,
                          SatelliteRecord* records, const CodePage& codePage) {
    DecodeRecords<fields::kSatelliteFields, fields::kSatelliteRecordSizes>(
        layout.satellite, table, records, n, Context{.codePage = &codePage});
}

void SatellitesToImage(const ModelLayout& layout, const SatelliteRecord* records, size_t n,
                       uint8_t* table, const CodePage& codePage) {
    EncodeRecords<fields::kSatelliteFields, fields::kSatelliteRecordSizes>(
        layout.satellite, records, table, n, Context{.codePage = &codePage});
}

// Decodes `n` program records in the model's program format, chosen by `layout.program`.
void ProgramsToDatabase(const ModelLayout& layout, const uint8_t* table, size_t n,
                        ProgramRecord* records) {
    DecodeRecords<fields::kProgramFields, fields::kProgramRecordSizes>(layout.program, table,
                                                                       records, n, Context{});
}

void ProgramsToImage(const ModelLayout& layout, const ProgramRecord* records, size_t n,
                     uint8_t* table) {
    EncodeRecords<fields::kProgramFields, fields::kProgramRecordSizes>(layout.program, records,
                                                                       table, n, Context{});
}

// Decodes `n` favourite group records in the model's group format, chosen by `layout.group`.
void GroupsToDatabase(const ModelLayout& layout, const uint8_t* table, size_t n,
                      FavoriteGroup* records) {
    DecodeRecords<fields::kGroupFields, fields::kGroupRecordSizes>(layout.group, table, records, n,
                                                                   Context{});
}

void GroupsToImage(const ModelLayout& layout, const FavoriteGroup* records, size_t n,
                   uint8_t* table) {
    EncodeRecords<fields::kGroupFields, fields::kGroupRecordSizes>(layout.group, records, table, n,
                                                                   Context{});
}

}  // namespace sonvik::codecs
