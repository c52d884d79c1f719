// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// What differs between two databases, of the same model or of two: which
// satellites, transponders and programs one has and the other lacks, which
// fields of a matched pair differ, and which list entries were added,
// removed or moved. Which record is which comes from the matching unit; this
// one only looks at what the pairs hold. `irdtool diff` and the editor's
// Compare window print what it finds.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "database/ChannelDatabase.h"
#include "database/EditOps.h"
#include "database/Matching.h"

namespace sonvik::diff {

using match::kNone;

// A field's value as `irdtool dump` prints it.
struct Value {
    enum class Form : uint8_t {
        kNumber,   // a number
        kText,     // a text: its bytes up to the first NUL
        kHex,      // bytes kept as they are, shown in hex
        kNumbers,  // a list of numbers
        kCodes,    // a list of byte groups of `itemSize` bytes, each shown in hex
    };
    Form form = Form::kNumber;
    uint64_t number = 0;
    std::vector<uint8_t> bytes;  // kText, kHex, kCodes
    std::vector<uint64_t> numbers;
    uint8_t itemSize = 0;

    bool operator==(const Value&) const = default;
};

// One field of a matched pair that differs, named as `irdtool dump` names it.
struct FieldChange {
    std::string_view name;
    Value a;
    Value b;
};

// A matched pair with at least one field that differs. `transponder` is set
// for programs whose transponders are not matched to each other (paired by
// name): their places are then always shown, even when they read the same.
struct Changed {
    int a = kNone;
    int b = kNone;
    bool transponder = false;
    std::vector<FieldChange> fields;
};

// Records of one table: added (B's indices), removed (A's) and changed, each
// in table order of its side.
struct TableDiff {
    std::vector<int> added;
    std::vector<int> removed;
    std::vector<Changed> changed;

    bool empty() const { return added.empty() && removed.empty() && changed.empty(); }
};

// A list entry by its place in the stored list (from 1) and the program it
// names on its side.
struct Entry {
    int position = 0;
    int program = kNone;
};

// A paired entry whose place differs once the added, removed and
// program-less entries are left out of both lists; `from` and `to` are its
// stored places in A and B, `a` and `b` its programs.
struct Move {
    int a = kNone;
    int b = kNone;
    int from = 0;
    int to = 0;
};

// One list of A compared with one of B; a slot is kNone on the side that
// lacks the list, whose entries are then all added or all removed.
struct ListDiff {
    int slotA = kNone;
    int slotB = kNone;
    std::vector<Entry> added;    // B's entries, in B's list order
    std::vector<Entry> removed;  // A's entries, in A's list order
    std::vector<Move> moved;     // in A's list order

    // Nothing differs: both sides have the list and no entry was added,
    // removed or moved (a list one side lacks differs even when empty).
    bool empty() const {
        return slotA != kNone && slotB != kNone && added.empty() && removed.empty() &&
               moved.empty();
    }
};

struct DatabaseDiff {
    ModelCode modelA = 0;
    ModelCode modelB = 0;
    TableDiff satellites;
    TableDiff transponders;
    TableDiff programs;
    // A's lists in slot order, then B's unpaired ones.
    std::vector<ListDiff> lists;

    // The model codes are equal and nothing differs.
    bool equal() const;
    // List entries moved, added and removed, over every list.
    size_t EntriesMoved() const;
    size_t EntriesAdded() const;
    size_t EntriesRemoved() const;
};

// Compares A with B.
DatabaseDiff Compare(const ChannelDatabase& a, const ChannelDatabase& b);

// Appends the fields of A's record `i` and B's record `j` of `table` (not
// kGroups: lists are compared by their entries) that
// differ, in the order dump prints them. Fields only one of the two models
// stores are not compared, nor the references between the tables.
void CompareFields(Table table, const ChannelDatabase& a, int i, const ChannelDatabase& b, int j,
                   std::vector<FieldChange>& changes);

// ---- how the findings are named -------------------------------------------------

// Where a transponder is, or a program's transponder: the satellite's name
// (empty when that satellite is not in use), frequency and polarization
// (empty when the transponder is not in use).
struct Place {
    std::optional<std::string_view> satellite;
    std::optional<uint16_t> frequencyMhz;
    std::optional<uint32_t> polarization;
};
Place TransponderPlace(const ChannelDatabase& db, int transponder);
Place ProgramPlace(const ChannelDatabase& db, int program);

// A name's bytes (up to its NUL) as display text.
using Decode = std::function<std::string(std::span<const uint8_t>)>;

// "V", "H", or "Auto" for the values the transponder page shows as "Auto".
const char* PolarizationLetter(uint32_t polarization);
// "Astra 19.2°E 11744 H"; the parts that are not in use left out.
std::string PlaceText(const Place& place, const Decode& decode);
// Bytes as dump shows them: two lower-case hex digits each.
std::string HexText(std::span<const uint8_t> bytes);
// A value as dump prints it: 511, "Alpen Eins", "0a1b", [511, 512], ["646575"].
std::string ValueText(const Value& value, const Decode& decode);

// The name a list goes by: A's name for it, B's when A has none.
std::string_view ListName(const ChannelDatabase& a, const ChannelDatabase& b, const ListDiff& list);

}  // namespace sonvik::diff
