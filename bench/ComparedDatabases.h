// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// Two full model-5 databases to compare: 400 satellites, 4000 transponders,
// 3900 programs in the TV (2600) and Radio (1300) lists and the All-programs
// list, 27 favourite groups. B is A with its TV list reversed and a tenth of
// its programs changed (a PID, every other one its name too).
#include <memory>
#include <numeric>
#include <string>

#include "database/ChannelDatabase.h"
#include "database/Document.h"
#include "tests/database/FilledDatabase.h"

namespace sonvik::bench {

inline constexpr int kTvPrograms = 2600;

// A loaded full database with the lists a receiver has.
inline void LoadFullDatabase(DocumentCore& doc) {
    const auto counts = testing::CountsBothHold(kModel5, kModel5);
    if (!doc.LoadImage(testing::RandomImage(kModel5, counts, 5)).ok()) std::abort();
    doc.Apply("Lists", [](ChannelDatabase& db) {
        const auto fill = [&](int slot, int first, int count) {
            FavoriteGroup& g = db.groups[size_t(slot)];
            g.count = static_cast<uint16_t>(count);
            std::iota(g.programIndices, g.programIndices + count, static_cast<uint16_t>(first));
        };
        fill(kTvListSlot, 0, kTvPrograms);
        fill(kRadioListSlot, kTvPrograms, kMaxPrograms - kTvPrograms);
        fill(kAllProgramsSlot, 0, kMaxPrograms);
        std::memcpy(db.groups[kDataListSlot].name, "Films", 6);  // not a Data list
    });
    doc.ResetHistory();
}

// B as described above, from A's records.
inline std::unique_ptr<ChannelDatabase> ChangedCopy(const ChannelDatabase& a) {
    auto b = MakeChannelDatabase();
    static_cast<DatabaseRecords&>(*b) = a;
    FavoriteGroup& tv = b->groups[kTvListSlot];
    std::reverse(tv.programIndices, tv.programIndices + tv.count);
    for (int p = 0; p < kMaxPrograms; p += 10) {
        ProgramRecord& program = b->programs[size_t(p)];
        program.videoPid = static_cast<uint16_t>((program.videoPid + 1) & 0x1FFF);
        if (p % 20 == 0) program.name[0] = program.name[0] == 'Z' ? 'Y' : 'Z';
    }
    return b;
}

}  // namespace sonvik::bench
