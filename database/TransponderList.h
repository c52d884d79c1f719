// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// A published transponder list as the transponder update takes it: every
// value already checked and in our units, one satellite per orbital position,
// each transponder once per frequency and polarization. The readers of
// outside files fill it; the core never sees the file itself.
#include <cstdint>
#include <string>
#include <vector>

namespace sonvik {

struct ListedTransponder {
    int line = 0;  // where the file names it first
    uint16_t frequencyMhz = 0;
    uint16_t symbolRate = 0;   // kS/s, as its first entry gives it
    uint8_t polarization = 0;  // as our records hold it: 0 vertical, 1 horizontal
    // Symbol rates that later entries of the same frequency and polarization
    // gave: one of ours that has one of them keeps it.
    std::vector<uint16_t> otherSymbolRates;
};

struct ListedSatellite {
    int line = 0;
    int position = 0;                             // tenths of a degree, east positive
    std::string name;                             // UTF-8, as the file writes it
    std::vector<ListedTransponder> transponders;  // in the file's order
};

struct TransponderList {
    // In the file's order; of two with the same position only the first.
    std::vector<ListedSatellite> satellites;
    int satelliteElements = 0;  // every satellite the file names, repeats included
    int transponders = 0;       // kept after skipping and merging
    int skipped = 0;            // entries without usable values
    int duplicates = 0;         // entries merged into an earlier one
};

// The index of the satellite at `position`, or -1.
int FindListedSatellite(const TransponderList& list, int position);

}  // namespace sonvik
