// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// The deletions one record at a time, exactly as the procedure is written out
// step by step: close the gap, lower the count, renumber every reference, and
// for a transponder or satellite walk the dependent table re-reading its count.
// The one-pass deletions of the core must leave the same bytes, freed slots
// included; this is what they are compared with.
#include <algorithm>
#include <array>
#include <vector>

#include "database/ChannelDatabase.h"

namespace sonvik::testing::reference {

inline int CountOf(int32_t count, int tableSize) {
    return std::clamp(count, 0, tableSize);
}

template <typename Cursor>
void ClampCursor(Cursor& cursor, int count) {
    if (count <= 0) {
        cursor = 0;
    } else if (static_cast<int>(cursor) > count - 1) {
        cursor = static_cast<Cursor>(count - 1);
    }
}

// Records index+1 .. count-1 move down one place; the last slot keeps its bytes.
template <typename Record, size_t N>
void CloseGap(std::array<Record, N>& table, int index, int count) {
    std::copy(table.begin() + index + 1, table.begin() + count, table.begin() + index);
}

// The renumbering form: every entry naming the program goes, the ones above
// it are lowered; positions past the new count keep their old values.
inline void RemoveProgramFromGroups(ChannelDatabase& db, int program) {
    const int groups = CountOf(db.groupCount, kMaxGroups);
    for (int g = 0; g < groups; ++g) {
        FavoriteGroup& group = db.groups[static_cast<size_t>(g)];
        const int n = std::min(static_cast<int>(group.count), kMaxGroupEntries);
        uint16_t* entries = group.programIndices;
        int kept = 0;
        for (int i = 0; i < n; ++i) {
            const int entry = entries[i];
            if (entry == program) continue;
            entries[kept++] = static_cast<uint16_t>(entry > program ? entry - 1 : entry);
        }
        group.count = static_cast<uint16_t>(kept);
    }
}

inline void DeleteProgram(ChannelDatabase& db, int program) {
    ReceiverSettings& s = db.settings;
    const int n = CountOf(db.programCount, kMaxPrograms);
    if (n == 0 || program < 0 || program >= n) return;
    CloseGap(db.programs, program, n);
    db.programCount = n - 1;
    RemoveProgramFromGroups(db, program);
    ClampCursor(s.currentProgram, n - 1);
}

inline void DeleteTransponder(ChannelDatabase& db, int transponder) {
    ReceiverSettings& s = db.settings;
    const int n = CountOf(db.transponderCount, kMaxTransponders);
    if (n == 0 || transponder < 0 || transponder >= n) return;
    CloseGap(db.transponders, transponder, n);
    db.transponderCount = n - 1;
    const auto t = static_cast<uint32_t>(transponder);
    for (int i = 0; i < CountOf(db.programCount, kMaxPrograms);) {
        ProgramRecord& p = db.programs[static_cast<size_t>(i)];
        if (p.transponderIndex() == t) {
            reference::DeleteProgram(db, i);
            continue;
        }
        if (p.transponderIndex() > t) p.setTransponderIndex(p.transponderIndex() - 1);
        ++i;
    }
    ClampCursor(s.currentTransponder, n - 1);
}

inline void DeleteSatellite(ChannelDatabase& db, int satellite) {
    ReceiverSettings& s = db.settings;
    const int n = CountOf(db.satelliteCount, kMaxSatellites);
    if (n == 0 || satellite < 0 || satellite >= n) return;
    CloseGap(db.satellites, satellite, n);
    db.satelliteCount = n - 1;
    const auto sat = static_cast<uint32_t>(satellite);
    for (int i = 0; i < CountOf(db.transponderCount, kMaxTransponders);) {
        TransponderRecord& t = db.transponders[static_cast<size_t>(i)];
        if (t.satelliteIndex() == sat) {
            reference::DeleteTransponder(db, i);
            continue;
        }
        if (t.satelliteIndex() > sat) t.setSatelliteIndex(t.satelliteIndex() - 1);
        ++i;
    }
    ClampCursor(s.currentSatellite, n - 1);
}

// Several programs, named by their indices before the first deletion, one
// after another in the order given.
inline void DeletePrograms(ChannelDatabase& db, std::vector<int> programs) {
    for (size_t k = 0; k < programs.size(); ++k) {
        const int p = programs[k];
        if (p < 0 || p >= CountOf(db.programCount, kMaxPrograms)) continue;
        reference::DeleteProgram(db, p);
        for (size_t later = k + 1; later < programs.size(); ++later) {
            if (programs[later] == p)
                programs[later] = -1;  // gone already
            else if (programs[later] > p)
                --programs[later];
        }
    }
}

// Several transponders, named by their indices before the first deletion,
// one after another in the order given, each with its programs.
inline void DeleteTransponders(ChannelDatabase& db, std::vector<int> transponders) {
    for (size_t k = 0; k < transponders.size(); ++k) {
        const int t = transponders[k];
        if (t < 0 || t >= InUse(db.transponderCount, db.transponders)) continue;
        reference::DeleteTransponder(db, t);
        for (size_t later = k + 1; later < transponders.size(); ++later) {
            if (transponders[later] == t)
                transponders[later] = -1;  // gone already
            else if (transponders[later] > t)
                --transponders[later];
        }
    }
}

}  // namespace sonvik::testing::reference
