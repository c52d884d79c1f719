// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "export/ProgramColumns.h"

#include "database/EditOps.h"
#include "database/fields/FieldControls.h"
#include "export/Csv.h"
#include "export/TableWriters.h"

namespace sonvik::csv {
namespace {

// 1-based first position of each program in a list, 0 when not listed.
std::vector<int> FirstPositions(const ChannelDatabase& db, int slot, int programs) {
    // One zero per program, so programs the list does not name stay 0.
    std::vector<int> positions(static_cast<size_t>(programs), 0);
    // A slot past the groups in use leaves every program unlisted.
    if (slot >= InUse(db.groupCount, db.groups)) return positions;
    const FavoriteGroup& list = db.groups[static_cast<size_t>(slot)];
    const int entries = InUse(list.count, list.programIndices);
    for (int i = 0; i < entries; ++i) {
        const uint16_t program = list.programIndices[i];
        // Indices past the programs are skipped, and only the first entry counts: program 7 at
        // entries 2 and 5 gets position 3.
        if (program < programs && positions[program] == 0) positions[program] = i + 1;
    }
    return positions;
}

// For each program the names of the favourite groups listing it, in slot
// order, each once, joined by ";".
std::vector<std::string> Favorites(const ChannelDatabase& db, text::Decoder& decoder,
                                   int programs) {
    std::vector<std::string> favorites(static_cast<size_t>(programs));
    // `lastSlot` is the last slot that added a name for each program (-1 for none). It skips
    // repeats inside one group and decides whether a ';' goes first.
    std::vector<int> lastSlot(static_cast<size_t>(programs), -1);
    for (int slot = FirstFavoriteSlot(db); slot < InUse(db.groupCount, db.groups); ++slot) {
        const FavoriteGroup& group = db.groups[static_cast<size_t>(slot)];
        const std::string name = Decoded(decoder, group.name, sizeof group.name);
        const int entries = InUse(group.count, group.programIndices);
        for (int i = 0; i < entries; ++i) {
            const uint16_t program = group.programIndices[i];
            // Slots rise through the loop, so `lastSlot` equal to `slot` means this group has
            // already named the program.
            if (program >= programs || lastSlot[program] == slot) continue;
            if (lastSlot[program] >= 0) favorites[program] += ';';
            favorites[program] += name;
            lastSlot[program] = slot;
        }
    }
    return favorites;
}

// 0, meaning not listed, gives an empty cell.
std::string Position(int position) {
    return position > 0 ? std::to_string(position) : std::string();
}

}  // namespace

// Counts, list positions, favourites and satellite names are worked out once here, so each Cell
// call only looks them up.
ProgramCells::ProgramCells(const ChannelDatabase& db, text::Decoder& decoder)
    : db_(db),
      decoder_(decoder),
      programs_(InUse(db.programCount, db.programs)),
      transponders_(static_cast<uint32_t>(InUse(db.transponderCount, db.transponders))),
      satellites_(static_cast<uint32_t>(InUse(db.satelliteCount, db.satellites))),
      tv_(FirstPositions(db, kTvListSlot, programs_)),
      radio_(FirstPositions(db, kRadioListSlot, programs_)),
      favorites_(Favorites(db, decoder, programs_)) {
    satelliteNames_.reserve(satellites_);
    for (uint32_t s = 0; s < satellites_; ++s) {
        // Satellite names are decoded once, not once per program row.
        satelliteNames_.push_back(Name(db.satellites[s].name, sizeof db.satellites[s].name));
    }
}

std::string ProgramCells::Name(const uint8_t* field, size_t length) const {
    return Decoded(decoder_, field, length);
}

std::string ProgramCells::Cell(int program, ProgramColumn column) const {
    const auto at = static_cast<size_t>(program);
    const ProgramRecord& p = db_.programs[at];
    // The transponder's columns stay empty when it is not in use.
    const TransponderRecord* t =
        p.transponderIndex() < transponders_ ? &db_.transponders[p.transponderIndex()] : nullptr;
    switch (column) {
        case ProgramColumn::kIndex:
            return std::to_string(program);
        case ProgramColumn::kName:
            return Name(p.name, sizeof p.name);
        case ProgramColumn::kType:
            return ServiceTypeText(p.serviceType());
        case ProgramColumn::kSatellite:
            // A satellite index at or past the satellites in use also gives an empty cell.
            return t && t->satelliteIndex() < satellites_ ? satelliteNames_[t->satelliteIndex()]
                                                          : std::string();
        case ProgramColumn::kFrequency:
            return t ? std::to_string(t->frequencyMhz) : std::string();
        case ProgramColumn::kPolarization:
            return t ? PolarizationText(t->polarization()) : std::string();
        case ProgramColumn::kSymbolRate:
            return t ? std::to_string(t->symbolRate) : std::string();
        case ProgramColumn::kServiceId:
        case ProgramColumn::kVideoPid:
        case ProgramColumn::kAudioPid:
        case ProgramColumn::kPcrPid:
        case ProgramColumn::kPmtPid:
        case ProgramColumn::kTeletextPid:
        case ProgramColumn::kCas:
        case ProgramColumn::kLock:
            // The stored field's number through the same kProgramFields entry the import bounds
            // against, so an unchanged cell compares equal.
            return std::to_string(fields::ControlNumber(
                fields::kProgramFields[static_cast<size_t>(StoredFieldIndex(column))], p));
        case ProgramColumn::kTvPosition:
            return Position(tv_[at]);
        case ProgramColumn::kRadioPosition:
            return Position(radio_[at]);
        case ProgramColumn::kFavorites:
            return favorites_[at];
    }
    // Reached only by a column value outside the enum.
    return {};
}

}  // namespace sonvik::csv
