// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "database/ReferenceOrder.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "database/EditOps.h"
#include "database/EditSupport.h"
#include "database/Matching.h"
#include "database/Texts.h"

namespace sonvik {
namespace {

constexpr uint32_t kEnd = UINT32_MAX;

// A program's key across satellites (its transponder's place and its service
// ID), or nothing when the program or its transponder is not in use.
std::optional<uint64_t> KeyOf(const ChannelDatabase& db, int program) {
    const TransponderRecord* t = match::TransponderOf(db, program);
    if (!t) return std::nullopt;
    return match::ServiceKey(*t, db.programs[static_cast<size_t>(program)].serviceId);
}

// Program ids for matching: every key and every non-empty name among our
// programs gets a small number, hashed once per database rather than once
// per list; a reference program takes the ids of its key and name, or kEnd
// where no program of ours has them.
struct MatchIds {
    std::vector<uint32_t> ourKey, ourName;              // by our program index
    std::vector<uint32_t> referenceKey, referenceName;  // by reference program index
    uint32_t keys = 0, names = 0;

    MatchIds(const ChannelDatabase& db, const ChannelDatabase& reference)
        : ourKey(kMaxPrograms, kEnd),
          ourName(kMaxPrograms, kEnd),
          referenceKey(kMaxPrograms, kEnd),
          referenceName(kMaxPrograms, kEnd) {
        std::unordered_map<uint64_t, uint32_t> keyIds;
        std::unordered_map<std::string_view, uint32_t> nameIds;  // views into db's names
        const int programs = InUse(db.programCount, db.programs);
        keyIds.reserve(static_cast<size_t>(programs));
        nameIds.reserve(static_cast<size_t>(programs));
        for (int p = 0; p < programs; ++p) {
            const std::optional<uint64_t> key = KeyOf(db, p);
            if (!key) continue;
            ourKey[size_t(p)] = keyIds.try_emplace(*key, keyIds.size()).first->second;
            if (const std::string_view name = match::ProgramName(db, p); !name.empty()) {
                ourName[size_t(p)] = nameIds.try_emplace(name, nameIds.size()).first->second;
            }
        }
        keys = static_cast<uint32_t>(keyIds.size());
        names = static_cast<uint32_t>(nameIds.size());
        for (int r = 0; r < InUse(reference.programCount, reference.programs); ++r) {
            const std::optional<uint64_t> key = KeyOf(reference, r);
            if (!key) continue;
            if (auto it = keyIds.find(*key); it != keyIds.end()) {
                referenceKey[size_t(r)] = it->second;
            }
            if (auto it = nameIds.find(match::ProgramName(reference, r)); it != nameIds.end()) {
                referenceName[size_t(r)] = it->second;
            }
        }
    }
};

// Reorders one list after one reference list. Per key id and per name id a
// chain links our list's positions in present order; placed positions are
// dropped from a chain's head as lookups meet them.
class ListOrder {
public:
    explicit ListOrder(const MatchIds& ids) : ids_(ids) {}

    int Apply(FavoriteGroup& list, const FavoriteGroup& referenceList) {
        const auto n = static_cast<uint32_t>(InUse(list.count, list.programIndices));
        Index(list, n);
        order_.clear();
        for (int r = 0; r < InUse(referenceList.count, referenceList.programIndices); ++r) {
            const uint16_t wanted = referenceList.programIndices[r];
            if (wanted >= kMaxPrograms) continue;
            uint32_t position = Take(keyHead_, nextByKey_, ids_.referenceKey[wanted]);
            if (position == kEnd)
                position = Take(nameHead_, nextByName_, ids_.referenceName[wanted]);
            if (position == kEnd) continue;
            placed_[position] = 1;
            order_.push_back(list.programIndices[position]);
        }
        const int placedCount = static_cast<int>(order_.size());
        for (uint32_t p = 0; p < n; ++p) {
            if (!placed_[p]) order_.push_back(list.programIndices[p]);
        }
        std::copy(order_.begin(), order_.end(), list.programIndices);
        return placedCount;
    }

private:
    void Index(const FavoriteGroup& list, uint32_t n) {
        keyHead_.assign(ids_.keys, kEnd);
        nameHead_.assign(ids_.names, kEnd);
        nextByKey_.assign(n, kEnd);
        nextByName_.assign(n, kEnd);
        placed_.assign(n, 0);
        // Backwards, so that each chain starts at the earliest position.
        for (uint32_t p = n; p-- > 0;) {
            const uint16_t program = list.programIndices[p];
            if (program >= kMaxPrograms) continue;
            Link(keyHead_, nextByKey_, ids_.ourKey[program], p);
            Link(nameHead_, nextByName_, ids_.ourName[program], p);
        }
    }

    static void Link(std::vector<uint32_t>& heads, std::vector<uint32_t>& next, uint32_t id,
                     uint32_t p) {
        if (id == kEnd) return;
        next[p] = heads[id];
        heads[id] = p;
    }

    // The first position of the chain of `id` not yet placed, or kEnd.
    uint32_t Take(std::vector<uint32_t>& heads, const std::vector<uint32_t>& next, uint32_t id) {
        if (id == kEnd) return kEnd;
        uint32_t& head = heads[id];
        while (head != kEnd && placed_[head]) head = next[head];
        return head;
    }

    const MatchIds& ids_;
    std::vector<uint32_t> keyHead_, nameHead_;
    std::vector<uint32_t> nextByKey_, nextByName_;
    std::vector<uint8_t> placed_;
    std::vector<uint16_t> order_;
};

// The first favourite group of `db` whose stored name is `name`.
std::optional<int> FavoriteNamed(const ChannelDatabase& db, std::string_view name) {
    for (int slot : match::FavoriteSlots(db)) {
        if (match::GroupName(db, slot) == name) return slot;
    }
    return std::nullopt;
}

}  // namespace

OrderResult ApplyReferenceOrder(ChannelDatabase& db, const ChannelDatabase& reference) {
    OrderResult result;
    const MatchIds ids(db, reference);
    ListOrder order(ids);
    auto apply = [&](int slot, int referenceSlot) {
        FavoriteGroup& list = db.groups[static_cast<size_t>(slot)];
        result.total += InUse(list.count, list.programIndices);
        result.placed += order.Apply(list, reference.groups[static_cast<size_t>(referenceSlot)]);
    };
    const int groups = InUse(db.groupCount, db.groups);
    const int referenceGroups = InUse(reference.groupCount, reference.groups);
    for (int slot : {kTvListSlot, kRadioListSlot}) {
        if (slot < groups && slot < referenceGroups) apply(slot, slot);
    }
    for (int slot : match::FavoriteSlots(db)) {
        if (std::optional<int> named = FavoriteNamed(reference, match::GroupName(db, slot)))
            apply(slot, *named);
    }
    return result;
}

std::string OrderResultText(const OrderResult& result) {
    return TranslatePluralFormat(
        QT_TRANSLATE_N_NOOP("sonvik", "%1 of %n programs placed by the reference list"),
        result.total, {std::to_string(result.placed)});
}

}  // namespace sonvik
