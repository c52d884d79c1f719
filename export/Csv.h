// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// Tables of the channel database as CSV (RFC 4180: a header row, CRLF line
// ends, UTF-8 without a byte-order mark), for irdtool export and the editor's
// File -> Export. No Qt.
#include <cstdint>
#include <string>
#include <string_view>

#include "database/ChannelDatabase.h"
#include "database/Status.h"

namespace sonvik::csv {

// Appends rows to a string. A field is quoted only when it holds a comma, a
// quote or a line break; its quotes are then doubled.
class Writer {
public:
    explicit Writer(std::string& out) : out_(out) {}

    void Field(std::string_view text);
    void Field(uint64_t number);
    void Empty() { Field(std::string_view()); }
    void EndRow();

private:
    void Separate();

    std::string& out_;
    bool rowStarted_ = false;
};

enum class Table { kPrograms, kSatellites, kTransponders, kGroups };

// "programs", "satellites", "transponders" or "groups".
Status ParseTable(std::string_view name, Table& table);

// The programs, one row per program in table order, with the columns
// index,name,type,satellite,frequency,polarization,symbolRate,serviceId,
// videoPid,audioPid,pcrPid,pmtPid,teletextPid,cas,lock,tvPosition,
// radioPosition,favorites; or another table with an index column and the
// fields irdtool dump names. Names are decoded from `encoding` (an iconv
// name, usually the code page's); an unknown encoding is refused.
Status Export(const ChannelDatabase& db, Table table, std::string_view encoding, std::string& csv);

// The texts the pages show for a program's type (the number for a type
// they have no text for) and a transponder's polarization ("Auto" for any
// value but 0 and 1).
std::string ServiceTypeText(uint32_t serviceType);
std::string PolarizationText(uint32_t polarization);

}  // namespace sonvik::csv
