// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "database/Diff.h"

#include <cstring>

#include "database/EditSupport.h"

namespace sonvik::diff {
namespace {

// Returns the number of records of the table that InUse reports from the stored count and the
// array. kGroups gives 0, so CompareTable finds no records to report for lists.
int CountOf(const ChannelDatabase& db, Table table) {
    switch (table) {
        case Table::kSatellites:
            return InUse(db.satelliteCount, db.satellites);
        case Table::kTransponders:
            return InUse(db.transponderCount, db.transponders);
        case Table::kPrograms:
            return InUse(db.programCount, db.programs);
        case Table::kGroups:
            break;
    }
    return 0;
}

// The program's transponder index, or kNone when it is not in use.
int TransponderIndexOf(const ChannelDatabase& db, int program) {
    // An index at or past the transponders in use counts as no transponder. For example, with 5
    // transponders in use, an index of 7 gives kNone.
    const auto t = static_cast<int>(db.programs[size_t(program)].transponderIndex());
    return t < InUse(db.transponderCount, db.transponders) ? t : kNone;
}

// Compares every byte of the two records, so it holds only for records with identical bytes. It is
// a shortcut before the field walk, not a replacement for it.
template <typename Record>
bool SameRecord(const Record& a, const Record& b) {
    return std::memcmp(&a, &b, sizeof(Record)) == 0;
}

// kGroups answers false. CompareFields then runs for it, but it does nothing for that table.
bool SameBytes(Table table, const ChannelDatabase& a, int i, const ChannelDatabase& b, int j) {
    switch (table) {
        case Table::kSatellites:
            return SameRecord(a.satellites[size_t(i)], b.satellites[size_t(j)]);
        case Table::kTransponders:
            return SameRecord(a.transponders[size_t(i)], b.transponders[size_t(j)]);
        case Table::kPrograms:
            return SameRecord(a.programs[size_t(i)], b.programs[size_t(j)]);
        case Table::kGroups:
            break;
    }
    return false;
}

// Puts B's unpaired records in `added`, in B's order. Puts A's unpaired records in `removed` and
// A's differing pairs in `changed`, in A's order. `transponders` is passed only for programs: a
// pair is then also changed when its programs sit on transponders that are not partners.
void CompareTable(Table table, const ChannelDatabase& a, const ChannelDatabase& b,
                  const match::Pairing& pairing, const match::Pairing* transponders,
                  TableDiff& out) {
    const int countA = CountOf(a, table);
    const int countB = CountOf(b, table);
    // A record of B with no partner in A is new.
    for (int j = 0; j < countB; ++j) {
        if (pairing.partnerOfB(j) == kNone) out.added.push_back(j);
    }
    for (int i = 0; i < countA; ++i) {
        const int j = pairing.partnerOfA(i);
        if (j == kNone) {
            out.removed.push_back(i);
            continue;
        }
        Changed changed;
        changed.a = i;
        changed.b = j;
        if (transponders) {
            const int ta = TransponderIndexOf(a, i);
            const int tb = TransponderIndexOf(b, j);
            // The flag is set when either program lacks a transponder in use, or when A's
            // transponder is not paired with B's. For example, A on 3 and B on 4 with 3 paired to
            // 4 gives false; B on 5 gives true.
            changed.transponder = ta == kNone || tb == kNone || transponders->partnerOfA(ta) != tb;
        }
        // Records equal byte for byte differ in no field.
        if (!SameBytes(table, a, i, b, j)) CompareFields(table, a, i, b, j, changed.fields);
        // A pair is reported only when a field or the transponder pairing differs.
        if (changed.transponder || !changed.fields.empty())
            out.changed.push_back(std::move(changed));
    }
}

// Returns a view into the group's own array, valid while `db` lives. A missing or out-of-use slot
// gives an empty list, so every entry on the other side is then added or removed.
std::span<const uint16_t> EntriesOf(const ChannelDatabase& db, int slot) {
    if (slot == kNone || slot >= InUse(db.groupCount, db.groups)) return {};
    const FavoriteGroup& g = db.groups[size_t(slot)];
    return {g.programIndices, size_t(InUse(g.count, g.programIndices))};
}

ListDiff CompareList(const ChannelDatabase& a, const ChannelDatabase& b, match::ListPair lists,
                     const match::Pairing& programs) {
    ListDiff out;
    out.slotA = lists.slotA;
    out.slotB = lists.slotB;
    const match::EntryPairing pairing =
        match::PairEntries(a, lists.slotA, b, lists.slotB, programs);
    const std::span<const uint16_t> listA = EntriesOf(a, lists.slotA);
    const std::span<const uint16_t> listB = EntriesOf(b, lists.slotB);

    // The place of each paired entry of B among B's paired entries.
    std::vector<int> rankB(listB.size(), kNone);
    // The first pass collects B's added entries and numbers B's paired entries 0, 1, 2 in list
    // order. Entries not in use are skipped, so they neither count as added nor shift the ranks.
    int paired = 0;
    for (size_t e = 0; e < listB.size(); ++e) {
        if (!pairing.bInUse[e]) continue;
        if (pairing.entries.bToA[e] == kNone) {
            // Positions are stored from 1, so B's first entry is position 1.
            out.added.push_back({static_cast<int>(e) + 1, listB[e]});
        } else {
            rankB[e] = paired++;
        }
    }
    // The second pass gives A's paired entries the same kind of rank. An entry has moved when its
    // rank differs from its partner's rank in B.
    paired = 0;
    for (size_t e = 0; e < listA.size(); ++e) {
        if (!pairing.aInUse[e]) continue;
        const int f = pairing.entries.aToB[e];
        if (f == kNone) {
            out.removed.push_back({static_cast<int>(e) + 1, listA[e]});
            continue;
        }
        // For example, with A paired [x, y, z] and B paired [y, x, z], x has rank 0 against 1 and
        // y has rank 1 against 0, so both move. z has rank 2 on both sides and stays.
        if (rankB[size_t(f)] != paired++) {
            out.moved.push_back({listA[e], listB[size_t(f)], static_cast<int>(e) + 1, f + 1});
        }
    }
    return out;
}

}  // namespace

// Different model codes make the databases unequal even when no record differs. Lists use
// ListDiff::empty, so a list that only one side has counts as a difference.
bool DatabaseDiff::equal() const {
    if (modelA != modelB || !satellites.empty() || !transponders.empty() || !programs.empty()) {
        return false;
    }
    for (const ListDiff& list : lists) {
        if (!list.empty()) return false;
    }
    return true;
}

size_t DatabaseDiff::EntriesMoved() const {
    size_t n = 0;
    for (const ListDiff& list : lists) n += list.moved.size();
    return n;
}

size_t DatabaseDiff::EntriesAdded() const {
    size_t n = 0;
    for (const ListDiff& list : lists) n += list.added.size();
    return n;
}

size_t DatabaseDiff::EntriesRemoved() const {
    size_t n = 0;
    for (const ListDiff& list : lists) n += list.removed.size();
    return n;
}

DatabaseDiff Compare(const ChannelDatabase& a, const ChannelDatabase& b) {
    DatabaseDiff diff;
    diff.modelA = a.activeModel;
    diff.modelB = b.activeModel;
    // The tables are matched once. The transponder pairing is then passed to the program
    // comparison, and the program pairing to every list comparison.
    const match::DatabaseMatch m = match::MatchDatabases(a, b);
    CompareTable(Table::kSatellites, a, b, m.satellites, nullptr, diff.satellites);
    CompareTable(Table::kTransponders, a, b, m.transponders, nullptr, diff.transponders);
    CompareTable(Table::kPrograms, a, b, m.programs, &m.transponders, diff.programs);
    // PairLists decides the order of `lists`: A's lists in slot order, then B's unpaired ones.
    for (const match::ListPair& lists : match::PairLists(a, b)) {
        diff.lists.push_back(CompareList(a, b, lists, m.programs));
    }
    return diff;
}

Place TransponderPlace(const ChannelDatabase& db, int transponder) {
    Place place;
    // An out-of-range index returns a Place whose parts are all empty.
    if (transponder < 0 || transponder >= InUse(db.transponderCount, db.transponders)) return place;
    const TransponderRecord& t = db.transponders[size_t(transponder)];
    place.frequencyMhz = t.frequencyMhz;
    place.polarization = t.polarization();
    const auto s = static_cast<int>(t.satelliteIndex());
    // The satellite stays empty when the transponder's satellite index is past those in use.
    if (s < InUse(db.satelliteCount, db.satellites)) place.satellite = match::SatelliteName(db, s);
    return place;
}

Place ProgramPlace(const ChannelDatabase& db, int program) {
    if (program < 0 || program >= InUse(db.programCount, db.programs)) return {};
    // The program's place is that of its transponder, looked up through TransponderIndexOf.
    return TransponderPlace(db, TransponderIndexOf(db, program));
}

// Writes two digits per byte, high nibble first, so the byte 0x0a becomes "0a".
std::string HexText(std::span<const uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(2 * bytes.size());
    for (uint8_t byte : bytes) {
        out += kDigits[byte >> 4];
        out += kDigits[byte & 0xF];
    }
    return out;
}

const char* PolarizationLetter(uint32_t polarization) {
    // Any value other than 0 or 1 prints as "Auto".
    return polarization == 0 ? "V" : polarization == 1 ? "H" : "Auto";
}

// Joins the decoded satellite name, the frequency and the letter with spaces. For example, with no
// satellite, 11744 MHz and polarization 1 it gives "11744 H". A missing polarization prints as
// "V".
std::string PlaceText(const Place& place, const Decode& decode) {
    std::string text;
    if (place.satellite) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(place.satellite->data());
        text = decode({bytes, place.satellite->size()});
    }
    if (place.frequencyMhz) {
        if (!text.empty()) text += ' ';
        text += std::to_string(*place.frequencyMhz);
        text += ' ';
        text += PolarizationLetter(place.polarization.value_or(0));
    }
    return text;
}

std::string ValueText(const Value& value, const Decode& decode) {
    switch (value.form) {
        case Value::Form::kNumber:
            return std::to_string(value.number);
        case Value::Form::kText:
            return '"' + decode(value.bytes) + '"';
        case Value::Form::kHex:
            return '"' + HexText(value.bytes) + '"';
        case Value::Form::kNumbers: {
            std::string text = "[";
            for (size_t i = 0; i < value.numbers.size(); ++i) {
                if (i > 0) text += ", ";
                text += std::to_string(value.numbers[i]);
            }
            return text + ']';
        }
        case Value::Form::kCodes: {
            std::string text = "[";
            const size_t size = value.itemSize;
            // Splits the bytes into groups of `itemSize` and drops a trailing partial group. For
            // example, 7 bytes of size 3 give two quoted groups, and an itemSize of 0 gives "[]".
            for (size_t i = 0; size > 0 && (i + 1) * size <= value.bytes.size(); ++i) {
                if (i > 0) text += ", ";
                text += '"' + HexText(std::span(value.bytes).subspan(i * size, size)) + '"';
            }
            return text + ']';
        }
    }
    return {};
}

std::string_view ListName(const ChannelDatabase& a, const ChannelDatabase& b,
                          const ListDiff& list) {
    // A's name is used unless A lacks the list or names it with an empty string. Otherwise B's
    // name is used, or an empty name when B lacks the list too.
    if (list.slotA != kNone) {
        if (const std::string_view name = match::GroupName(a, list.slotA); !name.empty()) {
            return name;
        }
    }
    return list.slotB != kNone ? match::GroupName(b, list.slotB) : std::string_view();
}

}  // namespace sonvik::diff
