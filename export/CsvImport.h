// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// A programs table as `irdtool export` writes it, edited in a spreadsheet and
// read back (libcsv): UTF-8 with or without a byte-order mark, CRLF or LF,
// RFC 4180 quoting. The header names the columns, in any order and any
// subset, "index" among them. Each row is one program by its index; a cell
// equal to what the export writes for the program changes nothing.
#include <string_view>

#include "database/ChannelDatabase.h"
#include "database/EditOps.h"
#include "database/Status.h"

namespace sonvik::csv {

// The step an import is recorded as.
inline constexpr char kStepImportCsv[] = QT_TRANSLATE_NOOP("sonvik", "Import CSV");

// Reads `csv` into the edit ApplyProgramTable makes of it. Names are decoded
// and encoded in `encoding`, as the export decodes them.
// Every row is checked, against the database too, before anything is
// returned; the refusal lists the first ten problems in line order, each
// with the physical line its row begins on (the header is line 1).
Status ReadProgramsCsv(const ChannelDatabase& db, std::string_view encoding, std::string_view csv,
                       ProgramTableEdit& edit);

}  // namespace sonvik::csv
