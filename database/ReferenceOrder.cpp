#include "database/ReferenceOrder.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "database/FavoriteGroups.h"

namespace sonvik {
namespace {

constexpr uint32_t kEnd = UINT32_MAX;

int InUse(uint32_t count, int capacity) {
    return static_cast<int>(std::min<uint32_t>(count, static_cast<uint32_t>(capacity)));
}

std::string_view Text(const uint8_t* field, size_t length) {
    const void* nul = std::memchr(field, 0, length);
    const size_t n = nul ? static_cast<size_t>(static_cast<const uint8_t*>(nul) - field) : length;
    return {reinterpret_cast<const char*>(field), n};
}

// The program of a list entry, or nullptr when the entry's program or its
// transponder is not in use.
const ProgramRecord* ProgramOf(const ChannelDatabase& db, uint16_t entry) {
    if (entry >= InUse(db.settings.programCount, kMaxPrograms)) return nullptr;
    const ProgramRecord& program = db.programs[entry];
    if (program.transponderIndex() >=
        static_cast<uint32_t>(InUse(db.settings.transponderCount, kMaxTransponders))) {
        return nullptr;
    }
    return &program;
}

uint64_t KeyOf(const ChannelDatabase& db, const ProgramRecord& program) {
    const TransponderRecord& t = db.transponders[program.transponderIndex()];
    return (uint64_t{t.frequencyMhz} << 18) | (uint64_t{t.polarization()} << 16) |
           program.serviceId;
}

std::string_view NameOf(const ProgramRecord& program) {
    return Text(program.name, sizeof program.name);
}

// Reorders one list after one reference list. Our entries are indexed by key
// and by name; each index holds, per value, a chain of positions in present
// order from which placed positions are dropped as lookups meet them.
class ListOrder {
public:
    int Apply(const ChannelDatabase& db, FavoriteGroup& list, const ChannelDatabase& reference,
              const FavoriteGroup& referenceList) {
        const uint32_t n = std::min<uint32_t>(list.count, kMaxGroupEntries);
        Index(db, list, n);
        order_.clear();
        for (uint32_t r = 0; r < std::min<uint32_t>(referenceList.count, kMaxGroupEntries); ++r) {
            const ProgramRecord* wanted = ProgramOf(reference, referenceList.programIndices[r]);
            if (!wanted) continue;
            uint32_t position = Take(byKey_, nextByKey_, KeyOf(reference, *wanted));
            if (position == kEnd && !NameOf(*wanted).empty()) {
                position = Take(byName_, nextByName_, NameOf(*wanted));
            }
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
    void Index(const ChannelDatabase& db, const FavoriteGroup& list, uint32_t n) {
        byKey_.clear();
        byName_.clear();
        nextByKey_.assign(n, kEnd);
        nextByName_.assign(n, kEnd);
        placed_.assign(n, 0);
        // Backwards, so that each chain starts at the earliest position.
        for (uint32_t p = n; p-- > 0;) {
            const ProgramRecord* program = ProgramOf(db, list.programIndices[p]);
            if (!program) continue;
            Link(byKey_, nextByKey_, KeyOf(db, *program), p);
            if (!NameOf(*program).empty()) Link(byName_, nextByName_, NameOf(*program), p);
        }
    }

    template <typename Map, typename Value>
    static void Link(Map& heads, std::vector<uint32_t>& next, const Value& value, uint32_t p) {
        auto [it, inserted] = heads.try_emplace(value, p);
        if (!inserted) {
            next[p] = it->second;
            it->second = p;
        }
    }

    // The first position of the chain of `value` not yet placed, or kEnd.
    template <typename Map, typename Value>
    uint32_t Take(Map& heads, const std::vector<uint32_t>& next, const Value& value) {
        const auto it = heads.find(value);
        if (it == heads.end()) return kEnd;
        uint32_t& head = it->second;
        while (head != kEnd && placed_[head]) head = next[head];
        return head;
    }

    std::unordered_map<uint64_t, uint32_t> byKey_;
    std::unordered_map<std::string_view, uint32_t> byName_;  // views into db's program names
    std::vector<uint32_t> nextByKey_, nextByName_;
    std::vector<uint8_t> placed_;
    std::vector<uint16_t> order_;
};

// The first favourite group of `db` whose stored name is `name`.
std::optional<int> FavoriteNamed(const ChannelDatabase& db, std::string_view name) {
    for (int slot = FirstFavoriteSlot(db); slot < InUse(db.settings.groupCount, kMaxGroups);
         ++slot) {
        const FavoriteGroup& group = db.groups[static_cast<size_t>(slot)];
        if (Text(group.name, sizeof group.name) == name) return slot;
    }
    return std::nullopt;
}

}  // namespace

OrderResult ApplyReferenceOrder(ChannelDatabase& db, const ChannelDatabase& reference) {
    OrderResult result;
    ListOrder order;
    auto apply = [&](int slot, int referenceSlot) {
        FavoriteGroup& list = db.groups[static_cast<size_t>(slot)];
        result.total += static_cast<int>(std::min<uint32_t>(list.count, kMaxGroupEntries));
        result.placed +=
            order.Apply(db, list, reference, reference.groups[static_cast<size_t>(referenceSlot)]);
    };
    const int groups = InUse(db.settings.groupCount, kMaxGroups);
    const int referenceGroups = InUse(reference.settings.groupCount, kMaxGroups);
    for (int slot : {kTvListSlot, kRadioListSlot}) {
        if (slot < groups && slot < referenceGroups) apply(slot, slot);
    }
    for (int slot = FirstFavoriteSlot(db); slot < groups; ++slot) {
        const FavoriteGroup& group = db.groups[static_cast<size_t>(slot)];
        if (std::optional<int> match =
                FavoriteNamed(reference, Text(group.name, sizeof group.name)))
            apply(slot, *match);
    }
    return result;
}

std::string OrderResultText(const OrderResult& result) {
    return std::to_string(result.placed) + " of " + std::to_string(result.total) +
           " programs placed by the reference list";
}

}  // namespace sonvik
