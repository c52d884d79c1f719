// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// A record's fields as the controls of its page hold them, by the control
// column of its field table: a check box 0 or 1, a drop-down the index of an
// item (-1: none), a number, a name. The pages show and take over values in
// this form, irdtool edit parses them, and the core stores them.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "database/ChannelDatabase.h"
#include "database/fields/FieldTable.h"

namespace sonvik::fields {

// The values to store into a record, one per field shown by a control; a
// field left empty is not written. Names arrive as code-page bytes already
// cut to their field by the caller.
template <const auto& Table>
struct ControlValues {
    std::array<std::optional<int64_t>, Table.size()> values{};
    std::optional<std::vector<uint8_t>> name;

    // Sets the value of the control named `control` (its field's name, or the
    // control's own); false when the table has no such writable control.
    bool Set(std::string_view control, int64_t value) {
        for (size_t i = 0; i < Table.size(); ++i) {
            const Control& c = Table[i].control;
            if (Table[i].controlName() == control && c.shows != Shows::kNothing &&
                c.shows != Shows::kName && !c.readOnly) {
                values[i] = value;
                return true;
            }
        }
        return false;
    }

    // The value set for the control named `control`; empty when none is.
    std::optional<int64_t> Get(std::string_view control) const {
        for (size_t i = 0; i < Table.size(); ++i) {
            if (Table[i].controlName() == control) return values[i];
        }
        return std::nullopt;
    }
};

// The number a control shows: a field's value, or entry 0 of an array.
template <typename Field>
uint64_t ControlNumber(const Field& field, const typename Field::Record& record) {
    const auto& a = field.access;
    if (a.form != Form::kNumbers) return a.get(record);
    return NumberList(a.view(record), a.itemSize, 1)[0];
}

// What the control of `field` holds for `record` (not for names).
template <typename Field>
int64_t ShownValue(const Field& field, const typename Field::Record& record) {
    const Control& c = field.control;
    const uint64_t value = ControlNumber(field, record);
    if (c.shows == Shows::kCheckBox) {
        return (c.checkedOnlyAtValue ? value == c.checked : value != c.unchecked) ? 1 : 0;
    }
    return static_cast<int64_t>(value);
}

// The largest value a number field stores (for an array, each entry).
template <typename Field>
constexpr uint64_t LargestStored(const Field& field) {
    const auto& a = field.access;
    const int bits = a.form == Form::kNumbers ? 8 * a.itemSize : a.bits;
    return bits >= 64 ? ~uint64_t{0} : (uint64_t{1} << bits) - 1;
}

// Stores a number as the field holds it (for an array, entry 0): its low
// bits, as many as the field has.
template <typename Field>
void StoreNumber(const Field& field, typename Field::Record& record, uint64_t value) {
    const auto& a = field.access;
    if (a.form == Form::kNumbers) {
        // Entry 0 of the array, in native order.
        const std::span<uint8_t> bytes = a.edit(record);
        if (a.itemSize == 2) {
            const auto entry = static_cast<uint16_t>(value);
            std::memcpy(bytes.data(), &entry, sizeof entry);
        } else {
            const auto entry = static_cast<uint32_t>(value);
            std::memcpy(bytes.data(), &entry, sizeof entry);
        }
        return;
    }
    a.set(record, value);
}

// Stores what the control of `field` holds: a check box its checked or
// unchecked value; a drop-down its item, all ones for none; a number its low
// bits, as many as the field has.
template <typename Field>
void StoreShownValue(const Field& field, typename Field::Record& record, int64_t shown) {
    const Control& c = field.control;
    uint64_t value = static_cast<uint64_t>(shown);
    if (c.shows == Shows::kCheckBox) value = shown != 0 ? c.checked : c.unchecked;
    StoreNumber(field, record, value);
}

// The largest value a control takes: 1 for a check box, the last item of a
// drop-down, the largest number the field holds.
template <typename Field>
constexpr int64_t LargestShown(const Field& field) {
    const Control& c = field.control;
    if (c.shows == Shows::kCheckBox) return 1;
    if (c.shows == Shows::kDropDown) return c.items - 1;
    return static_cast<int64_t>(std::min<uint64_t>(LargestStored(field), 0xFFFFFFFF));
}

// Writes every value `values` holds into `record`, as the page's Update does.
template <const auto& Table>
void StoreControlValues(const ControlValues<Table>& values,
                        typename std::remove_cvref_t<decltype(Table)>::value_type::Record& record) {
    for (size_t i = 0; i < Table.size(); ++i) {
        const auto& field = Table[i];
        const Control& c = field.control;
        if (c.shows == Shows::kNothing || c.readOnly) continue;
        if (c.shows == Shows::kName) {
            if (!values.name) continue;
            const std::span<uint8_t> target = field.access.edit(record);
            const std::vector<uint8_t>& name = *values.name;
            // The text up to its first NUL, the rest of the field cleared.
            const size_t length =
                name.empty() ? 0
                             : FieldText(name.data(), std::min(name.size(), target.size())).size();
            if (length > 0) std::memcpy(target.data(), name.data(), length);
            std::memset(target.data() + length, 0, target.size() - length);
        } else if (values.values[i]) {
            StoreShownValue(field, record, *values.values[i]);
        }
    }
}

// The indices of the fields whose control has a place in `Place` (from 1; 0
// for none), in the order of those places.
template <const auto& Table, uint8_t Control::*Place>
constexpr auto OrderOfPlaces() {
    constexpr size_t kPlaced = [] {
        size_t n = 0;
        for (const auto& field : Table) n += field.control.*Place > 0 ? 1 : 0;
        return n;
    }();
    std::array<size_t, kPlaced> order{};
    size_t n = 0;
    for (size_t place = 1; n < kPlaced; ++place) {
        for (size_t i = 0; i < Table.size(); ++i) {
            if (Table[i].control.*Place == place) order[n++] = i;
        }
    }
    return order;
}

// The fields shown by controls, in the order the page takes them over.
template <const auto& Table>
constexpr auto TakeOverOrder() {
    return OrderOfPlaces<Table, &Control::takeOver>();
}

// The fields irdtool edit offers, in the order it lists them.
template <const auto& Table>
constexpr auto ListedOrder() {
    return OrderOfPlaces<Table, &Control::listed>();
}

}  // namespace sonvik::fields
