// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// Which record of one database is which record of another. Compare, import,
// the reference order and the duplicates finder ask this unit, and only then
// look at fields. Records are matched by a key, k-th to k-th among equal
// keys in table order; names are compared as the common model holds them
// (up to the first NUL, the degree sign as A1 C6), byte for byte. "In use"
// means an index below its table's count.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "database/ChannelDatabase.h"
#include "database/CodePage.h"

namespace sonvik::match {

inline constexpr int kNone = -1;

// ---- keys --------------------------------------------------------------------

std::string_view SatelliteName(const ChannelDatabase& db, int satellite);
std::string_view ProgramName(const ChannelDatabase& db, int program);
std::string_view GroupName(const ChannelDatabase& db, int slot);

// A transponder's place on its satellite: frequency and polarization.
inline uint32_t TransponderPlace(const TransponderRecord& t) {
    return (uint32_t{t.frequencyMhz} << 2) | t.polarization();
}
// A service by its transponder's place and its service ID, whatever the
// satellite (the reference order's key).
inline uint64_t ServiceKey(const TransponderRecord& t, uint16_t serviceId) {
    return (uint64_t{TransponderPlace(t)} << 16) | serviceId;
}

// The program's transponder, or nullptr when the program or its transponder
// is not in use.
const TransponderRecord* TransponderOf(const ChannelDatabase& db, int program);

// ---- pairing -----------------------------------------------------------------

// Both directions of a one-to-one pairing; kNone where a record has no partner.
struct Pairing {
    std::vector<int> aToB;
    std::vector<int> bToA;

    int partnerOfA(int a) const {
        return a >= 0 && size_t(a) < aToB.size() ? aToB[size_t(a)] : kNone;
    }
    int partnerOfB(int b) const {
        return b >= 0 && size_t(b) < bToA.size() ? bToA[size_t(b)] : kNone;
    }
};

// Pairs the k-th item of A with a key to the k-th item of B with the same
// key, in index order; items without a key take no part. Only items still
// unpaired in `pairing` take part, so a second pass can run on what a first
// one left.
template <typename Key, typename Hash = std::hash<Key>>
void PairKthToKth(std::span<const std::optional<Key>> a, std::span<const std::optional<Key>> b,
                  Pairing& pairing) {
    pairing.aToB.resize(a.size(), kNone);
    pairing.bToA.resize(b.size(), kNone);
    // B's unpaired items of each key, in order, with a cursor to the next one.
    struct Queue {
        std::vector<int> items;
        size_t next = 0;
    };
    std::unordered_map<Key, Queue, Hash> queues;
    queues.reserve(b.size());
    for (size_t j = 0; j < b.size(); ++j) {
        if (b[j] && pairing.bToA[j] == kNone) queues[*b[j]].items.push_back(static_cast<int>(j));
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (!a[i] || pairing.aToB[i] != kNone) continue;
        const auto it = queues.find(*a[i]);
        if (it == queues.end() || it->second.next == it->second.items.size()) continue;
        const int j = it->second.items[it->second.next++];
        pairing.aToB[i] = j;
        pairing.bToA[size_t(j)] = static_cast<int>(i);
    }
}

// Options for a match.
struct MatchOptions {
    // The second pass: programs still unmatched pair by their non-empty name.
    bool programNames = true;
    // When set, B's satellite names are compared as A's model would store
    // them: cut to this many bytes at a character boundary of `codePage`.
    size_t bSatelliteNameLength = 0;
    const CodePage* codePage = nullptr;
};

// Which satellite, transponder and program of A is which of B.
struct DatabaseMatch {
    Pairing satellites;
    Pairing transponders;
    Pairing programs;
    // By A's program: paired in the name pass (their transponders are not
    // paired with each other).
    std::vector<uint8_t> programByName;
};

// Satellites by name; transponders within paired satellites by place;
// programs on paired transponders by service ID, then (with programNames)
// by name. Each pairing covers the records in use.
DatabaseMatch MatchDatabases(const ChannelDatabase& a, const ChannelDatabase& b,
                             const MatchOptions& options = {});

// ---- lists -------------------------------------------------------------------

// A list of A and the list of B it is compared with; kNone on the side that
// has none.
struct ListPair {
    int slotA = kNone;
    int slotB = kNone;
};

// The TV list with the TV list and the Radio list with the Radio list when
// both sides have them, then the favourite groups by name, k-th to k-th: A's
// lists in slot order, then B's unpaired ones. The All-programs list and a
// Data list are not compared.
std::vector<ListPair> PairLists(const ChannelDatabase& a, const ChannelDatabase& b);

// The favourite groups of a database: from FirstFavoriteSlot to its group count.
std::vector<int> FavoriteSlots(const ChannelDatabase& db);

// Entries of two lists by the programs they name: a program listed n times
// pairs its k-th entry with the k-th entry of its partner. An entry naming
// no program in use takes no part; `aInUse`/`bInUse` say which entries do.
struct EntryPairing {
    Pairing entries;
    std::vector<uint8_t> aInUse;
    std::vector<uint8_t> bInUse;
};
EntryPairing PairEntries(const ChannelDatabase& a, int slotA, const ChannelDatabase& b, int slotB,
                         const Pairing& programs);

}  // namespace sonvik::match
