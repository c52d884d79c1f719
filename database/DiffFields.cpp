// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// The field comparison of the diff: it walks the records' field tables, so a
// field the tables gain is compared without a change here.
#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "database/Diff.h"
#include "database/fields/FieldTable.h"
#include "database/fields/ProgramFields.h"
#include "database/fields/SatelliteFields.h"
#include "database/fields/TransponderFields.h"
#include "database/layouts/ModelLayout.h"

namespace sonvik::diff {
namespace {

// The record formats of the two sides, when both models are known.
struct Formats {
    size_t a, b;
};

// The bits of a number field's value a place carries: a bit field or a
// value keeps all of them (a value those its bytes and its mask keep); the
// low bits of a word keep as many as they are.
template <typename R>
uint64_t CarriedBits(const fields::Place& place, const fields::Access<R>& access) {
    const uint64_t all = access.bits >= 64 ? ~uint64_t{0} : (uint64_t{1} << access.bits) - 1;
    switch (place.rule) {
        case fields::Rule::kValue: {
            const uint64_t bytes =
                place.size == 0 || place.size >= 8 ? all : (uint64_t{1} << (8 * place.size)) - 1;
            return all & bytes & place.mask;
        }
        case fields::Rule::kBitsAt:
            return all & ((uint64_t{1} << place.size) - 1);
        default:
            return all;
    }
}

// A field's value as `irdtool dump` prints it, as far as both formats store
// it: the bits both carry, the array entries both keep. Empty when one of the
// two does not store the field at all, so it takes no part.
template <typename Field>
std::optional<Value> ValueOf(const Field& field, const typename Field::Record& record,
                             std::optional<Formats> formats) {
    const auto& access = field.access;
    uint64_t carried = ~uint64_t{0};
    size_t entries = fields::EntriesInUse(access, record);
    if (formats) {
        const fields::Place& a = field.places[formats->a];
        const fields::Place& b = field.places[formats->b];
        if (a.rule == fields::Rule::kNotStored || b.rule == fields::Rule::kNotStored) {
            return std::nullopt;
        }
        if (access.form == fields::Form::kNumber) {
            carried = CarriedBits(a, access) & CarriedBits(b, access);
        }
        if (a.rule == fields::Rule::kRun && b.rule == fields::Rule::kRun) {
            entries = std::min<size_t>(entries, std::min(a.size, b.size));
        }
    }
    Value v;
    switch (access.form) {
        case fields::Form::kNumber:
            v.form = Value::Form::kNumber;
            v.number = access.get(record) & carried;
            break;
        case fields::Form::kText: {
            const std::span<const uint8_t> whole = access.view(record);
            const std::span<const uint8_t> text = FieldText(whole.data(), whole.size());
            v.form = Value::Form::kText;
            v.bytes.assign(text.begin(), text.end());
            break;
        }
        case fields::Form::kHex: {
            const std::span<const uint8_t> bytes = access.view(record);
            v.form = Value::Form::kHex;
            v.bytes.assign(bytes.begin(), bytes.end());
            break;
        }
        case fields::Form::kNumbers: {
            const fields::NumberList list(access.view(record), access.itemSize, entries);
            v.form = Value::Form::kNumbers;
            for (size_t i = 0; i < list.size(); ++i) v.numbers.push_back(list[i]);
            break;
        }
        case fields::Form::kCodes: {
            const std::span<const uint8_t> bytes = access.view(record).first(
                std::min<size_t>(entries, access.items) * access.itemSize);
            v.form = Value::Form::kCodes;
            v.bytes.assign(bytes.begin(), bytes.end());
            v.itemSize = static_cast<uint8_t>(access.itemSize);
            break;
        }
    }
    return v;
}

template <typename Table>
void CompareRecords(const Table& table, const typename Table::value_type::Record& a,
                    const typename Table::value_type::Record& b, std::optional<Formats> formats,
                    std::vector<FieldChange>& changes) {
    for (const auto& field : table) {
        const std::string_view name = field.name;
        // References name records of their own side: their partners are what counts.
        if (name == "satelliteIndex" || name == "transponderIndex") continue;
        std::optional<Value> valueA = ValueOf(field, a, formats);
        std::optional<Value> valueB = ValueOf(field, b, formats);
        if (!valueA || !valueB || *valueA == *valueB) continue;
        changes.push_back({name, std::move(*valueA), std::move(*valueB)});
    }
}

}  // namespace

void CompareFields(Table table, const ChannelDatabase& a, int i, const ChannelDatabase& b, int j,
                   std::vector<FieldChange>& changes) {
    // Of two known models a field only one of them stores takes no part.
    const ModelLayout* layoutA = FindLayout(a.activeModel);
    const ModelLayout* layoutB = FindLayout(b.activeModel);
    const bool bothKnown = layoutA != nullptr && layoutB != nullptr;
    auto formats = [&](size_t formatA, size_t formatB) {
        return bothKnown ? std::optional<Formats>(Formats{formatA, formatB}) : std::nullopt;
    };
    switch (table) {
        case Table::kSatellites:
            CompareRecords(
                fields::kSatelliteFields, a.satellites[size_t(i)], b.satellites[size_t(j)],
                bothKnown ? formats(layoutA->satellite, layoutB->satellite) : std::nullopt,
                changes);
            break;
        case Table::kTransponders:
            CompareRecords(fields::kTransponderFields, a.transponders[size_t(i)],
                           b.transponders[size_t(j)], formats(0, 0), changes);
            break;
        case Table::kPrograms:
            CompareRecords(fields::kProgramFields, a.programs[size_t(i)], b.programs[size_t(j)],
                           bothKnown ? formats(layoutA->program, layoutB->program) : std::nullopt,
                           changes);
            break;
        case Table::kGroups:
            break;
    }
}

}  // namespace sonvik::diff
