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
