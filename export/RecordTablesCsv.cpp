// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// The satellite, transponder and group tables: an index column, then every
// field under the name irdtool dump gives it.
#include <charconv>

#include "database/fields/GroupFields.h"
#include "database/fields/SatelliteFields.h"
#include "database/fields/TransponderFields.h"
#include "export/Csv.h"
#include "export/TableWriters.h"

namespace sonvik::csv {
namespace {

// Lowercase digits, indexed by a nibble from 0 to 15.
constexpr char kHexDigits[] = "0123456789abcdef";

// Writes two digits per byte, high nibble first, with no separator: bytes 0x0A 0xFF give "0aff",
// and length 0 appends nothing.
void AppendHex(std::string& out, const uint8_t* bytes, size_t length) {
    for (size_t i = 0; i < length; ++i) {
        out += kHexDigits[bytes[i] >> 4];
        out += kHexDigits[bytes[i] & 0xF];
    }
}

// The header row: the field names.
class HeaderRow {
public:
    explicit HeaderRow(Writer& row) : row_(row) {}
    // Each method writes only the name and ignores the value, so that, driven by the same
    // VisitFields as RecordRow, it yields exactly one header cell per value cell.
    void Number(const char* name, uint64_t) { row_.Field(name); }
    void Text(const char* name, std::span<const uint8_t>) { row_.Field(name); }
    void Hex(const char* name, std::span<const uint8_t>) { row_.Field(name); }
    void Numbers(const char* name, const fields::NumberList&) { row_.Field(name); }
    void Codes(const char* name, std::span<const uint8_t>, size_t) { row_.Field(name); }

private:
    Writer& row_;
};

// One record's row: numbers as stored, names decoded, bytes in hex, arrays
// as their values joined by spaces.
class RecordRow {
public:
    RecordRow(Writer& row, text::Decoder& decoder) : row_(row), decoder_(decoder) {}
    void Number(const char*, uint64_t value) { row_.Field(value); }
    void Text(const char*, std::span<const uint8_t> field) {
        // Decoded stops at the first NUL of the fixed-width field.
        row_.Field(Decoded(decoder_, field.data(), field.size()));
    }
    void Hex(const char*, std::span<const uint8_t> bytes) {
        // scratch_ is shared by every multi-part cell, so each one clears it first; otherwise the
        // previous field's text would be carried into this one.
        scratch_.clear();
        AppendHex(scratch_, bytes.data(), bytes.size());
        row_.Field(scratch_);
    }
    // Values are joined by single spaces: {5, 17} gives "5 17", and an empty list gives an empty
    // cell.
    void Numbers(const char*, const fields::NumberList& values) {
        scratch_.clear();
        for (size_t i = 0; i < values.size(); ++i) {
            if (i > 0) scratch_ += ' ';
            // 24 characters hold any 64-bit integer in decimal (at most 20 digits); to_chars
            // returns the end of the digits it wrote, and that end bounds the append.
            char digits[24];
            scratch_.append(digits, std::to_chars(digits, digits + sizeof digits, values[i]).ptr);
        }
        row_.Field(scratch_);
    }
    void Codes(const char*, std::span<const uint8_t> items, size_t itemSize) {
        scratch_.clear();
        // Splits the bytes into codes itemSize wide, each in hex and separated by spaces: bytes 01
        // 02 03 04 with itemSize 2 give "0102 0304"; a trailing piece shorter than itemSize is
        // left out.
        for (size_t at = 0; at + itemSize <= items.size(); at += itemSize) {
            if (at > 0) scratch_ += ' ';
            AppendHex(scratch_, items.data() + at, itemSize);
        }
        row_.Field(scratch_);
    }

private:
    Writer& row_;
    text::Decoder& decoder_;
    std::string scratch_;
};

template <typename Table, typename Record, size_t N>
void WriteTable(const Table& table, const std::array<Record, N>& records, int count,
                text::Decoder& decoder, std::string& csv) {
    Writer row(csv);
    row.Field("index");
    HeaderRow header(row);
    // The header needs only the field names, so it is taken from records[0] whatever count is,
    // even when no record is in use.
    fields::VisitFields(table, records[0], header);
    row.EndRow();
    RecordRow values(row, decoder);
    for (int i = 0; i < count; ++i) {
        // The index column is the record's position in the array, counting from 0.
        row.Field(static_cast<uint64_t>(i));
        fields::VisitFields(table, records[static_cast<size_t>(i)], values);
        row.EndRow();
    }
}

}  // namespace

std::string Decoded(text::Decoder& decoder, const uint8_t* field, size_t length) {
    // The text is decoded into a fresh string, so the result holds only this field's text.
    std::string utf8;
    // The encoding was checked before any table was written, so this cannot fail.
    decoder.Decode(FieldText(field, length), utf8);
    return utf8;
}

void WriteSatellites(const ChannelDatabase& db, text::Decoder& decoder, std::string& csv) {
    // Rows run from records[0] for as many records as InUse returns for the stored count.
    WriteTable(fields::kSatelliteFields, db.satellites, InUse(db.satelliteCount, db.satellites),
               decoder, csv);
}

void WriteTransponders(const ChannelDatabase& db, text::Decoder& decoder, std::string& csv) {
    WriteTable(fields::kTransponderFields, db.transponders,
               InUse(db.transponderCount, db.transponders), decoder, csv);
}

void WriteGroups(const ChannelDatabase& db, text::Decoder& decoder, std::string& csv) {
    WriteTable(fields::kGroupFields, db.groups, InUse(db.groupCount, db.groups), decoder, csv);
}

}  // namespace sonvik::csv
