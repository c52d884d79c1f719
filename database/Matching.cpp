// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "database/Matching.h"

#include <algorithm>
#include <string>

#include "database/EditOps.h"

namespace sonvik::match {
namespace {

// Returns a view into the record's own bytes, not a copy, so it stays valid only while the
// database it came from is alive and unchanged.
std::string_view Text(const uint8_t* field, size_t length) {
    const std::span<const uint8_t> text = FieldText(field, length);
    return {reinterpret_cast<const char*>(text.data()), text.size()};
}

// A pair of keys packed into one, for a transponder's place on a paired satellite.
constexpr uint64_t Packed(uint32_t high, uint32_t low) {
    // The high key fills the upper 32 bits and the low key the lower 32, so distinct pairs never
    // collide. For example, Packed(2, 0x2A) gives 0x000000020000002A.
    return (uint64_t{high} << 32) | low;
}

}  // namespace

// There is no bounds check here, so callers must pass an index inside the satellite array; the
// same holds for ProgramName and GroupName.
std::string_view SatelliteName(const ChannelDatabase& db, int satellite) {
    const SatelliteRecord& s = db.satellites[static_cast<size_t>(satellite)];
    return Text(s.name, sizeof s.name);
}

std::string_view ProgramName(const ChannelDatabase& db, int program) {
    const ProgramRecord& p = db.programs[static_cast<size_t>(program)];
    return Text(p.name, sizeof p.name);
}

std::string_view GroupName(const ChannelDatabase& db, int slot) {
    const FavoriteGroup& g = db.groups[static_cast<size_t>(slot)];
    return Text(g.name, sizeof g.name);
}

// Both the program and its transponder are checked against their in-use counts. A program whose
// transponder index is at or beyond that count yields nullptr, just as an unused program does.
const TransponderRecord* TransponderOf(const ChannelDatabase& db, int program) {
    if (program < 0 || program >= InUse(db.programCount, db.programs)) return nullptr;
    const uint32_t t = db.programs[static_cast<size_t>(program)].transponderIndex();
    return static_cast<int>(t) < InUse(db.transponderCount, db.transponders) ? &db.transponders[t]
                                                                             : nullptr;
}

// The three pairings must run in this order. Transponder keys use the satellite pairing, and
// program keys use the transponder pairing, so a record whose parent is unpaired can match only in
// the optional name pass.
DatabaseMatch MatchDatabases(const ChannelDatabase& a, const ChannelDatabase& b,
                             const MatchOptions& options) {
    DatabaseMatch match;

    // Satellites by name. B's names may be read as A's model would store them.
    std::vector<std::string> bNames;
    if (options.bSatelliteNameLength > 0 && options.codePage) {
        bNames.resize(static_cast<size_t>(InUse(b.satelliteCount, b.satellites)));
        for (int s = 0; s < InUse(b.satelliteCount, b.satellites); ++s) {
            const std::string_view name = SatelliteName(b, s);
            const auto* bytes = reinterpret_cast<const uint8_t*>(name.data());
            // A name that already fits is kept whole. A longer one is cut to the longest prefix
            // that does not split a character of the code page. With a limit of 10, a 14-byte name
            // keeps at most 10 bytes.
            const size_t kept = name.size() <= options.bSatelliteNameLength
                                    ? name.size()
                                    : options.codePage->WholeCharacterPrefix(
                                          bytes, name.size(), options.bSatelliteNameLength);
            // keysB holds views into these strings, so bNames must outlive the PairKthToKth call
            // below; it is declared in the enclosing scope for that reason.
            bNames[size_t(s)].assign(name.data(), kept);
        }
    }
    {
        std::vector<std::optional<std::string_view>> keysA, keysB;
        for (int s = 0; s < InUse(a.satelliteCount, a.satellites); ++s)
            keysA.emplace_back(SatelliteName(a, s));
        for (int s = 0; s < InUse(b.satelliteCount, b.satellites); ++s) {
            keysB.emplace_back(bNames.empty() ? SatelliteName(b, s)
                                              : std::string_view(bNames[size_t(s)]));
        }
        PairKthToKth<std::string_view>(keysA, keysB, match.satellites);
    }

    // Transponders by place, within paired satellites: a key names A's satellite.
    {
        std::vector<std::optional<uint64_t>> keysA, keysB;
        for (int t = 0; t < InUse(a.transponderCount, a.transponders); ++t) {
            const TransponderRecord& tp = a.transponders[size_t(t)];
            const int s = static_cast<int>(tp.satelliteIndex());
            // Every transponder gets a slot, so a key's position equals the transponder index. The
            // slot stays nullopt when the satellite is not in use or has no partner, and then the
            // transponder takes no part.
            keysA.emplace_back();
            if (s < InUse(a.satelliteCount, a.satellites) &&
                match.satellites.partnerOfA(s) != kNone) {
                // A's key uses its own satellite index, and B's key below uses its satellite's
                // partner in A, so both sides share one key space. A B transponder on satellite 3,
                // paired with A's satellite 1, keys as Packed(1, place), just like A's transponder
                // at the same place.
                keysA.back() = Packed(static_cast<uint32_t>(s), TransponderPlace(tp));
            }
        }
        for (int t = 0; t < InUse(b.transponderCount, b.transponders); ++t) {
            const TransponderRecord& tp = b.transponders[size_t(t)];
            const int s = static_cast<int>(tp.satelliteIndex());
            keysB.emplace_back();
            if (s < InUse(b.satelliteCount, b.satellites)) {
                if (const int sa = match.satellites.partnerOfB(s); sa != kNone) {
                    keysB.back() = Packed(static_cast<uint32_t>(sa), TransponderPlace(tp));
                }
            }
        }
        PairKthToKth<uint64_t>(keysA, keysB, match.transponders);
    }

    // Programs: on paired transponders by service ID, a key naming A's transponder.
    const auto programsA = static_cast<size_t>(InUse(a.programCount, a.programs));
    const auto programsB = static_cast<size_t>(InUse(b.programCount, b.programs));
    {
        std::vector<std::optional<uint64_t>> keysA(programsA), keysB(programsB);
        for (int p = 0; p < static_cast<int>(programsA); ++p) {
            const ProgramRecord& program = a.programs[size_t(p)];
            const auto t = static_cast<int>(program.transponderIndex());
            if (t < InUse(a.transponderCount, a.transponders) &&
                match.transponders.partnerOfA(t) != kNone) {
                keysA[size_t(p)] = Packed(static_cast<uint32_t>(t), program.serviceId);
            }
        }
        for (int p = 0; p < static_cast<int>(programsB); ++p) {
            const ProgramRecord& program = b.programs[size_t(p)];
            const auto t = static_cast<int>(program.transponderIndex());
            // A transponder index that is not in use leaves the key nullopt, the same outcome as
            // the nested test used for A.
            if (t >= InUse(b.transponderCount, b.transponders)) continue;
            if (const int ta = match.transponders.partnerOfB(t); ta != kNone) {
                keysB[size_t(p)] = Packed(static_cast<uint32_t>(ta), program.serviceId);
            }
        }
        PairKthToKth<uint64_t>(keysA, keysB, match.programs);
    }
    // programByName is always sized to A's in-use programs and stays all zero when the name pass
    // is off.
    match.programByName.assign(programsA, 0);
    if (options.programNames) {
        std::vector<std::optional<std::string_view>> keysA(programsA), keysB(programsB);
        for (int p = 0; p < static_cast<int>(programsA); ++p) {
            // An empty name gives no key, so nameless programs are never paired by name.
            if (const std::string_view name = ProgramName(a, p); !name.empty())
                keysA[size_t(p)] = name;
        }
        for (int p = 0; p < static_cast<int>(programsB); ++p) {
            if (const std::string_view name = ProgramName(b, p); !name.empty())
                keysB[size_t(p)] = name;
        }
        // Only records left unpaired by the service-ID pass take part in the name pass, so the
        // snapshot lets a program be flagged exactly when it had no partner before and has one
        // now.
        const std::vector<int> before = match.programs.aToB;
        PairKthToKth<std::string_view>(keysA, keysB, match.programs);
        for (size_t p = 0; p < before.size(); ++p) {
            match.programByName[p] = before[p] == kNone && match.programs.aToB[p] != kNone;
        }
    }
    return match;
}

// The result is empty when FirstFavoriteSlot is at or beyond the group count.
std::vector<int> FavoriteSlots(const ChannelDatabase& db) {
    std::vector<int> slots;
    for (int slot = FirstFavoriteSlot(db); slot < InUse(db.groupCount, db.groups); ++slot)
        slots.push_back(slot);
    return slots;
}

std::vector<ListPair> PairLists(const ChannelDatabase& a, const ChannelDatabase& b) {
    std::vector<ListPair> lists;
    // TV and Radio lists pair by slot, not by name. A slot is listed when either side uses it,
    // with kNone on the side that lacks it.
    for (int slot : {kTvListSlot, kRadioListSlot}) {
        const bool inA = slot < InUse(a.groupCount, a.groups);
        const bool inB = slot < InUse(b.groupCount, b.groups);
        if (inA || inB) lists.push_back({inA ? slot : kNone, inB ? slot : kNone});
    }
    const std::vector<int> favoritesA = FavoriteSlots(a);
    const std::vector<int> favoritesB = FavoriteSlots(b);
    std::vector<std::optional<std::string_view>> keysA, keysB;
    for (int slot : favoritesA) keysA.emplace_back(GroupName(a, slot));
    for (int slot : favoritesB) keysB.emplace_back(GroupName(b, slot));
    Pairing groups;
    // Groups with the same name pair k-th to k-th in slot order. The second "News" of A meets the
    // second "News" of B.
    PairKthToKth<std::string_view>(keysA, keysB, groups);
    for (size_t i = 0; i < favoritesA.size(); ++i) {
        const int j = groups.aToB[i];
        lists.push_back({favoritesA[i], j == kNone ? kNone : favoritesB[size_t(j)]});
    }
    // Appending B's leftovers after A's lists puts each in-use favourite slot of both sides in the
    // result once.
    for (size_t j = 0; j < favoritesB.size(); ++j) {
        if (groups.bToA[j] == kNone) lists.push_back({kNone, favoritesB[j]});
    }
    return lists;
}

EntryPairing PairEntries(const ChannelDatabase& a, int slotA, const ChannelDatabase& b, int slotB,
                         const Pairing& programs) {
    EntryPairing result;
    // This yields an empty span for kNone or a slot not in use, so a missing list simply pairs
    // nothing.
    auto entries = [](const ChannelDatabase& db, int slot) -> std::span<const uint16_t> {
        if (slot == kNone || slot >= InUse(db.groupCount, db.groups)) return {};
        const FavoriteGroup& g = db.groups[static_cast<size_t>(slot)];
        return {g.programIndices, static_cast<size_t>(InUse(g.count, g.programIndices))};
    };
    const std::span<const uint16_t> listA = entries(a, slotA);
    const std::span<const uint16_t> listB = entries(b, slotB);
    // An entry's key is the program of A it stands for: its own, or its partner's.
    std::vector<int> keysA(listA.size(), kNone), keysB(listB.size(), kNone);
    result.aInUse.assign(listA.size(), 0);
    result.bInUse.assign(listB.size(), 0);
    for (size_t e = 0; e < listA.size(); ++e) {
        const int p = listA[e];
        if (p >= InUse(a.programCount, a.programs)) continue;
        result.aInUse[e] = 1;
        if (programs.partnerOfA(p) != kNone) keysA[e] = p;
    }
    for (size_t e = 0; e < listB.size(); ++e) {
        const int p = listB[e];
        if (p >= InUse(b.programCount, b.programs)) continue;
        result.bInUse[e] = 1;
        if (const int pa = programs.partnerOfB(p); pa != kNone) keysB[e] = pa;
    }
    // What PairKthToKth does, with the keys being program indices: B's entries
    // of each key in list order come from a counting sort rather than a hash
    // map, which a comparison of thirty full lists would spend most of its time in.
    const auto programsA = static_cast<size_t>(InUse(a.programCount, a.programs));
    std::vector<int> first(programsA + 1, 0);
    for (int key : keysB) {
        if (key != kNone) ++first[size_t(key) + 1];
    }
    for (size_t k = 0; k < programsA; ++k) first[k + 1] += first[k];
    std::vector<int> next(first.begin(), first.end() - 1);
    std::vector<int> entriesOfKey(static_cast<size_t>(first.back()));
    for (size_t e = 0; e < keysB.size(); ++e) {
        if (keysB[e] != kNone) entriesOfKey[size_t(next[size_t(keysB[e])]++)] = static_cast<int>(e);
    }
    // The fill loop moved each cursor to the end of its run. They are reset to the run starts so
    // that A's entries consume each run from its front.
    std::copy(first.begin(), first.end() - 1, next.begin());
    Pairing& pairing = result.entries;
    pairing.aToB.assign(listA.size(), kNone);
    pairing.bToA.assign(listB.size(), kNone);
    for (size_t e = 0; e < keysA.size(); ++e) {
        const int key = keysA[e];
        // A key's run is used up once its cursor reaches the next run's start. If A lists program
        // 2 three times and B twice, A's third entry stays kNone.
        if (key == kNone || next[size_t(key)] == first[size_t(key) + 1]) continue;
        const int f = entriesOfKey[size_t(next[size_t(key)]++)];
        pairing.aToB[e] = f;
        pairing.bToA[size_t(f)] = static_cast<int>(e);
    }
    return result;
}

}  // namespace sonvik::match
