// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// A record of the open document, or one entry of its lists, that a page can
// select: what the Compare window hands the pages when an item is activated.
#include <cstdint>

namespace sonvik {

struct RecordTarget {
    enum class What : uint8_t { kNone, kSatellite, kTransponder, kProgram, kEntry };
    What what = What::kNone;
    int index = -1;  // the record; for kEntry the program it names
    int slot = -1;   // kEntry: the list's group slot
    int entry = -1;  // kEntry: the entry's place in the stored list, from 0

    bool operator==(const RecordTarget&) const = default;
};

}  // namespace sonvik
