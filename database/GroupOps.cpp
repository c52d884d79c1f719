// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// Groups: adding, naming, filling and reordering them.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "database/EditOps.h"
#include "database/EditSupport.h"

namespace sonvik {

// Only the first four bytes of slot kDataListSlot's name are compared, so a name such as "Data
// services" also counts and moves the first favourite slot one further on.
int FirstFavoriteSlot(const ChannelDatabase& db) {
    static constexpr uint8_t kData[4] = {'D', 'a', 't', 'a'};
    const uint8_t* name = db.groups[kDataListSlot].name;
    return std::equal(std::begin(kData), std::end(kData), name) ? kDataListSlot + 1 : kDataListSlot;
}

namespace {

// The message's one argument is the active model's limit on entries per group.
Status GroupFull(const ChannelDatabase& db) {
    return Status::Error(StatusCode::kOverCapacity,
                         TranslateFormat(kStatusGroupFull, {std::to_string(GroupEntryLimit(db))}));
}

// Only the entries in use, as InUse derives them from the count and the array, are searched.
bool Lists(const FavoriteGroup& group, int program) {
    const uint16_t* entries = group.programIndices;
    const int n = InUse(group.count, group.programIndices);
    return std::find(entries, entries + n, program) != entries + n;
}

}  // namespace

// The new group takes the slot right after those counted. At the limit the database is left
// untouched. The record is zeroed first so that its count and entries start empty and the name's
// unused bytes are cleared.
Status AddGroup(ChannelDatabase& db, std::span<const uint8_t> name) {
    const int k = db.groupCount;
    if (k >= GroupLimit(db)) {
        return edit::TableFull(db, k, QT_TRANSLATE_NOOP("sonvik", "groups"), GroupLimit(db));
    }
    FavoriteGroup& group = db.groups[static_cast<size_t>(k)];
    std::memset(&group, 0, sizeof group);
    edit::StoreName(group.name, sizeof group.name, name);
    db.groupCount = k + 1;
    return Status::Ok();
}

Status RenameGroup(ChannelDatabase& db, int slot, std::span<const uint8_t> name) {
    const int groups = InUse(db.groupCount, db.groups);
    if (Status status = CheckInUse(db, Table::kGroups, slot); !status.ok()) return status;
    // The name is stored into a scratch field first, so the clash test compares exactly the bytes
    // that would be kept: the text cut at its first NUL or at the field length.
    uint8_t stored[kGroupNameLength];
    edit::StoreName(stored, sizeof stored, name);
    const std::span<const uint8_t> text = FieldText(stored, sizeof stored);
    // The group's own slot is skipped, so keeping its present name is no clash with itself.
    for (int other = 0; other < groups; ++other) {
        if (other == slot) continue;
        const std::span<const uint8_t> taken =
            FieldText(db.groups[static_cast<size_t>(other)].name, kGroupNameLength);
        if (std::equal(text.begin(), text.end(), taken.begin(), taken.end())) {
            return Status::Error(StatusCode::kRefused, Translate(kNameExistsMessage));
        }
    }
    uint8_t* target = db.groups[static_cast<size_t>(slot)].name;
    // The whole field is compared, cleared tail included, so Unchanged means the stored bytes
    // would be identical.
    if (std::memcmp(target, stored, sizeof stored) == 0) return Status::Unchanged();
    std::memcpy(target, stored, sizeof stored);
    return Status::Ok();
}

Status CopyToGroup(ChannelDatabase& db, int slot, int program) {
    const int one[] = {program};
    return CopyProgramsToGroup(db, slot, one);
}

Status CopyProgramsToGroup(ChannelDatabase& db, int slot, std::span<const int> programs) {
    // Every index is checked before anything is written, so one bad program among many leaves the
    // group as it was.
    if (Status status = CheckInUse(db, Table::kGroups, slot); !status.ok()) return status;
    for (int program : programs) {
        if (Status status = CheckInUse(db, Table::kPrograms, program); !status.ok()) {
            return status;
        }
    }
    FavoriteGroup& group = db.groups[static_cast<size_t>(slot)];
    // What the group lacks, each once, in the order given.
    std::vector<int> appended;
    // Example: the group lists {5} and the programs are {5, 7, 7, 2}; appended becomes {7, 2}.
    for (int program : programs) {
        if (!Lists(group, program) &&
            std::find(appended.begin(), appended.end(), program) == appended.end()) {
            appended.push_back(program);
        }
    }
    // Unchanged when the span is empty or the group already lists every program in it.
    if (appended.empty()) return Status::Unchanged();
    // The active model's group record bounds what may ever be written out.
    if (InUse(group.count, group.programIndices) + static_cast<int>(appended.size()) >
        GroupEntryLimit(db)) {
        return GroupFull(db);
    }
    for (int program : appended) {
        group.programIndices[group.count] = static_cast<uint16_t>(program);
        ++group.count;
    }
    return Status::Ok();
}

Status MoveGroupEntry(ChannelDatabase& db, int slot, int from, int to) {
    if (Status status = CheckInUse(db, Table::kGroups, slot); !status.ok()) return status;
    FavoriteGroup& group = db.groups[static_cast<size_t>(slot)];
    const int n = InUse(group.count, group.programIndices);
    if (from < 0 || from >= n) {
        const std::string where = std::to_string(slot);
        const std::string at = std::to_string(from);
        return Status::Error(
            StatusCode::kInvalidArgument,
            n == 0
                ? TranslateFormat(QT_TRANSLATE_NOOP("sonvik",
                                                    "group slot %1: no entry %2: the group holds "
                                                    "no entries"),
                                  {where, at})
            : n == 1 ? TranslateFormat(QT_TRANSLATE_NOOP("sonvik",
                                                         "group slot %1: no entry %2: the "
                                                         "group holds 1 entry (0 to 0)"),
                                       {where, at})
                     : TranslateFormat(QT_TRANSLATE_NOOP("sonvik",
                                                         "group slot %1: no entry %2: the "
                                                         "group holds %3 entries (0 to %4)"),
                                       {where, at, std::to_string(n), std::to_string(n - 1)}));
    }
    // TO may equal n, which places the entry after the last one.
    if (to < 0 || to > n) {
        return Status::Error(
            StatusCode::kInvalidArgument,
            TranslateFormat(QT_TRANSLATE_NOOP("sonvik",
                                              "group slot %1: TO must be 0 to %2 (the "
                                              "count moves to the end), not %3"),
                            {std::to_string(slot), std::to_string(n), std::to_string(to)}));
    }
    uint16_t* entries = group.programIndices;
    const uint16_t moved = entries[from];
    // The entry lands immediately before the one now at `to`.
    if (from < to) {
        std::copy(entries + from + 1, entries + to, entries + from);
        entries[to - 1] = moved;
        return to - 1 != from ? Status::Ok() : Status::Unchanged();
    }
    // Here to <= from: [to, from) shifts one place right, e.g. {A,B,C,D}, from 3, to 1 gives
    // {A,B,B,C}, then entries[1] = D gives {A,D,B,C}.
    std::copy_backward(entries + to, entries + from, entries + from + 1);
    entries[to] = moved;
    return to != from ? Status::Ok() : Status::Unchanged();
}

}  // namespace sonvik
