// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// The programs table as the editor shows it: one row per program, with its
// transponder, satellite and the lists that hold it.
#include "export/Csv.h"
#include "export/ProgramColumns.h"
#include "export/TableWriters.h"

namespace sonvik::csv {

void WritePrograms(const ChannelDatabase& db, text::Decoder& decoder, std::string& csv) {
    const ProgramCells cells(db, decoder);
    const int programs = cells.programCount();
    csv.reserve(csv.size() + 128 * static_cast<size_t>(programs + 1));
    Writer row(csv);
    for (std::string_view column : kProgramColumns) row.Field(column);
    row.EndRow();
    for (int i = 0; i < programs; ++i) {
        for (size_t c = 0; c < kProgramColumns.size(); ++c) {
            row.Field(cells.Cell(i, static_cast<ProgramColumn>(c)));
        }
        row.EndRow();
    }
}

}  // namespace sonvik::csv
