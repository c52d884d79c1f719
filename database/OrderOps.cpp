// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// Reordering a list: moving entries and sorting them.
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "database/EditOps.h"

namespace sonvik {
namespace {

// The positions named, in range and each once, and which ones they are.
std::vector<char> Chosen(std::span<const int> rows, int count) {
    // Out-of-range rows are dropped and repeats collapse. For example, rows {3, 3, -1, 9} with
    // count 5 mark only position 3.
    std::vector<char> chosen(static_cast<size_t>(count), 0);
    for (int row : rows) {
        if (row >= 0 && row < count) chosen[static_cast<size_t>(row)] = 1;
    }
    return chosen;
}

// Writes `order` (the group's entries in their new order) back.
Status Store(FavoriteGroup& group, const std::vector<uint16_t>& order) {
    // Compares with the group's first order.size() indices, and on equality returns Unchanged
    // without writing. The count is not touched, so `order` must hold as many entries as the group
    // does.
    if (std::equal(order.begin(), order.end(), group.programIndices)) return Status::Unchanged();
    std::copy(order.begin(), order.end(), group.programIndices);
    return Status::Ok();
}

}  // namespace

// The chosen entries are lifted out in the order `rows` lists them, then inserted as a block among
// the remaining entries. For example, [a,b,c,d,e] with rows {3,1} and position 0 gives moved
// [d,b], rest [a,c,e], and result [d,b,a,c,e].
Status MoveEntriesTo(ChannelDatabase& db, int slot, std::span<const int> rows, int position) {
    if (Status status = CheckInUse(db, Table::kGroups, slot); !status.ok()) return status;
    FavoriteGroup* group = &db.groups[static_cast<size_t>(slot)];
    const int n = InUse(group->count, group->programIndices);
    // Each chosen row once, in the order given.
    std::vector<char> taken(static_cast<size_t>(n), 0);
    std::vector<uint16_t> moved;
    for (int row : rows) {
        // Out-of-range and repeated rows are skipped.
        if (row < 0 || row >= n || taken[static_cast<size_t>(row)]) continue;
        taken[static_cast<size_t>(row)] = 1;
        moved.push_back(group->programIndices[row]);
    }
    // No valid row was named, so nothing moves.
    if (moved.empty()) return Status::Unchanged();
    std::vector<uint16_t> order;
    order.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        if (!taken[static_cast<size_t>(i)]) order.push_back(group->programIndices[i]);
    }
    // The position counts among the remaining entries and is clamped to 0 through their number, so
    // a large position appends.
    const auto at = static_cast<ptrdiff_t>(std::clamp(position, 0, static_cast<int>(order.size())));
    order.insert(order.begin() + at, moved.begin(), moved.end());
    return Store(*group, order);
}

Status MoveEntriesBy(ChannelDatabase& db, int slot, std::span<const int> rows, int delta) {
    if (Status status = CheckInUse(db, Table::kGroups, slot); !status.ok()) return status;
    if (delta != -1 && delta != 1) {
        return Status::Error(StatusCode::kInvalidArgument,
                             TranslateFormat(QT_TRANSLATE_NOOP("sonvik",
                                                               "a move by %1 places: "
                                                               "entries move by -1 or 1"),
                                             {std::to_string(delta)}));
    }
    FavoriteGroup* group = &db.groups[static_cast<size_t>(slot)];
    const int n = InUse(group->count, group->programIndices);
    std::vector<char> chosen = Chosen(rows, n);
    std::vector<uint16_t> order(group->programIndices, group->programIndices + n);
    // Up: from the top, each chosen entry trades places with an unchosen one
    // above it; a run of chosen entries so moves as a block. Down likewise
    // from the bottom.
    for (int k = 0; k < n; ++k) {
        // Walking in the direction of travel lets the leading entry of a block move first and free
        // a place for the next. For example, [a,b,c,d] with b and c chosen, moved up: i=1 gives
        // [b,a,c,d], then i=2 gives [b,c,a,d].
        const int i = delta < 0 ? k : n - 1 - k;
        const int j = i + delta;
        // An entry at the edge stays, and a chosen neighbour blocks the swap. A block already
        // against the edge therefore stays together instead of being reshuffled.
        if (!chosen[static_cast<size_t>(i)] || j < 0 || j >= n || chosen[static_cast<size_t>(j)]) {
            continue;
        }
        std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(j)]);
        std::swap(chosen[static_cast<size_t>(i)], chosen[static_cast<size_t>(j)]);
    }
    return Store(*group, order);
}

Status SortGroup(ChannelDatabase& db, int slot, SortBy by,
                 std::span<const std::u32string> nameKeys) {
    if (Status status = CheckInUse(db, Table::kGroups, slot); !status.ok()) return status;
    FavoriteGroup* group = &db.groups[static_cast<size_t>(slot)];
    const int n = InUse(group->count, group->programIndices);
    const int programs = InUse(db.programCount, db.programs);
    const int transponders = InUse(db.transponderCount, db.transponders);

    // Entries with a program and a transponder in use sort; the rest keep
    // their order behind them.
    std::vector<uint16_t> sorted, rest;
    // An entry sorts only if its program is in use and that program's transponder is in use. The
    // comparators read only those entries, so place() stays within the tables in use.
    for (int i = 0; i < n; ++i) {
        const int program = group->programIndices[i];
        const bool whole =
            program < programs &&
            static_cast<int>(db.programs[static_cast<size_t>(program)].transponderIndex()) <
                transponders;
        (whole ? sorted : rest).push_back(static_cast<uint16_t>(program));
    }
    const std::u32string none;
    // Programs beyond nameKeys get an empty key, which sorts before any non-empty key.
    auto name = [&](uint16_t p) -> const std::u32string& {
        return p < nameKeys.size() ? nameKeys[p] : none;
    };
    auto place = [&](uint16_t p) {
        const ProgramRecord& program = db.programs[p];
        const TransponderRecord& t = db.transponders[program.transponderIndex()];
        // Compared in order: satellite index, then frequency, then polarization.
        return std::make_tuple(t.satelliteIndex(), t.frequencyMhz, t.polarization());
    };
    // Each case uses stable_sort, so entries that tie keep their current order in the group.
    switch (by) {
        case SortBy::kName:
            std::stable_sort(sorted.begin(), sorted.end(),
                             [&](uint16_t a, uint16_t b) { return name(a) < name(b); });
            break;
        case SortBy::kSatelliteAndFrequency:
            std::stable_sort(sorted.begin(), sorted.end(),
                             [&](uint16_t a, uint16_t b) { return place(a) < place(b); });
            break;
        case SortBy::kServiceId:
            std::stable_sort(sorted.begin(), sorted.end(), [&](uint16_t a, uint16_t b) {
                return db.programs[a].serviceId < db.programs[b].serviceId;
            });
            break;
    }
    // The entries that could not be sorted follow, in their original relative order.
    sorted.insert(sorted.end(), rest.begin(), rest.end());
    return Store(*group, sorted);
}

}  // namespace sonvik
