// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// The columns of the programs table and what the export writes in each: the
// one list the export writes and the CSV import reads back.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "database/ChannelDatabase.h"
#include "database/fields/ProgramFields.h"
#include "text/Encoding.h"

namespace sonvik::csv {

enum class ProgramColumn : uint8_t {
    kIndex,
    kName,
    kType,
    kSatellite,
    kFrequency,
    kPolarization,
    kSymbolRate,
    kServiceId,
    kVideoPid,
    kAudioPid,
    kPcrPid,
    kPmtPid,
    kTeletextPid,
    kCas,
    kLock,
    kTvPosition,
    kRadioPosition,
    kFavorites,
};

// The header, in the order of ProgramColumn.
inline constexpr std::array<std::string_view, 18> kProgramColumns = {
    "index",       "name",      "type",     "satellite",  "frequency",     "polarization",
    "symbolRate",  "serviceId", "videoPid", "audioPid",   "pcrPid",        "pmtPid",
    "teletextPid", "cas",       "lock",     "tvPosition", "radioPosition", "favorites"};

// The place in fields::kProgramFields of the number field a column holds as
// stored (of an array, entry 0): the one whose control has the column's name.
// -1 for the columns of their own: the index, the decoded name and type, the
// transponder's columns, the list positions and the favourites.
constexpr int StoredFieldIndex(ProgramColumn column) {
    const std::string_view header = kProgramColumns[static_cast<size_t>(column)];
    for (size_t f = 0; f < fields::kProgramFields.size(); ++f) {
        const fields::ProgramField& field = fields::kProgramFields[f];
        const fields::Form form = field.access.form;
        if ((form == fields::Form::kNumber || form == fields::Form::kNumbers) &&
            field.controlName() == header) {
            return static_cast<int>(f);
        }
    }
    return -1;
}
static_assert(StoredFieldIndex(ProgramColumn::kServiceId) >= 0 &&
                  StoredFieldIndex(ProgramColumn::kAudioPid) >= 0 &&
                  StoredFieldIndex(ProgramColumn::kCas) >= 0 &&
                  StoredFieldIndex(ProgramColumn::kLock) >= 0 &&
                  StoredFieldIndex(ProgramColumn::kName) < 0,
              "the stored columns are named as the program fields' controls");

// The cells of every program as the export writes them. Names are decoded as
// they are asked for; the lists' positions and the favourite groups once.
class ProgramCells {
public:
    // REQUIRES: `decoder` is ok and outlives the cells, as does `db`.
    ProgramCells(const ChannelDatabase& db, text::Decoder& decoder);

    int programCount() const { return programs_; }
    // REQUIRES: 0 <= program < programCount().
    std::string Cell(int program, ProgramColumn column) const;

private:
    std::string Name(const uint8_t* field, size_t length) const;

    const ChannelDatabase& db_;
    text::Decoder& decoder_;
    int programs_ = 0;
    uint32_t transponders_ = 0;
    uint32_t satellites_ = 0;
    std::vector<std::string> satelliteNames_;
    std::vector<int> tv_, radio_;  // first position, from 1; 0 when not listed
    std::vector<std::string> favorites_;
};

}  // namespace sonvik::csv
