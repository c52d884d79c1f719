// Groups: adding, naming, filling and reordering them.
#include <algorithm>
#include <cstring>

#include "database/EditOps.h"
#include "database/EditSupport.h"

namespace sonvik {

int FirstFavoriteSlot(const ChannelDatabase& db) {
    static constexpr uint8_t kData[4] = {'D', 'a', 't', 'a'};
    const uint8_t* name = db.groups[kDataListSlot].name;
    return std::equal(std::begin(kData), std::end(kData), name) ? kDataListSlot + 1 : kDataListSlot;
}

bool AddGroup(ChannelDatabase& db, std::span<const uint8_t> name) {
    const int k = InUse(db.groupCount, db.groups);
    if (k >= GroupLimit(db)) return false;
    FavoriteGroup& group = db.groups[static_cast<size_t>(k)];
    std::memset(&group, 0, sizeof group);
    edit::StoreName(group.name, sizeof group.name, name);
    db.groupCount = k + 1;
    return true;
}

RenameResult RenameGroup(ChannelDatabase& db, int slot, std::span<const uint8_t> name) {
    const int groups = InUse(db.groupCount, db.groups);
    if (slot < 0 || slot >= groups) return RenameResult::kNotInUse;
    uint8_t stored[kGroupNameLength];
    edit::StoreName(stored, sizeof stored, name);
    const std::span<const uint8_t> text = FieldText(stored, sizeof stored);
    for (int other = 0; other < groups; ++other) {
        if (other == slot) continue;
        const std::span<const uint8_t> taken =
            FieldText(db.groups[static_cast<size_t>(other)].name, kGroupNameLength);
        if (std::equal(text.begin(), text.end(), taken.begin(), taken.end())) {
            return RenameResult::kNameExists;
        }
    }
    std::memcpy(db.groups[static_cast<size_t>(slot)].name, stored, sizeof stored);
    return RenameResult::kRenamed;
}

AppendResult CopyToGroup(ChannelDatabase& db, int slot, int program) {
    if (slot < 0 || slot >= InUse(db.groupCount, db.groups) || program < 0 ||
        program >= InUse(db.programCount, db.programs)) {
        return AppendResult::kNotInUse;
    }
    FavoriteGroup& group = db.groups[static_cast<size_t>(slot)];
    // The active model's group record bounds what may ever be written out.
    if (group.count >= GroupEntryLimit(db)) return AppendResult::kGroupFull;
    const uint16_t* entries = group.programIndices;
    if (std::find(entries, entries + group.count, program) != entries + group.count) {
        return AppendResult::kAlreadyPresent;
    }
    group.programIndices[group.count] = static_cast<uint16_t>(program);
    ++group.count;
    return AppendResult::kAppended;
}

bool MoveGroupEntry(ChannelDatabase& db, int slot, int from, int to) {
    if (slot < 0 || slot >= InUse(db.groupCount, db.groups)) return false;
    FavoriteGroup& group = db.groups[static_cast<size_t>(slot)];
    const int n = InUse(group.count, group.programIndices);
    if (from < 0 || from >= n || to < 0 || to > n) return false;
    uint16_t* entries = group.programIndices;
    const uint16_t moved = entries[from];
    // The entry lands immediately before the one now at `to`.
    if (from < to) {
        std::copy(entries + from + 1, entries + to, entries + from);
        entries[to - 1] = moved;
        return to - 1 != from;
    }
    std::copy_backward(entries + to, entries + from, entries + from + 1);
    entries[to] = moved;
    return to != from;
}

}  // namespace sonvik
