// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "tools/irdtool/EditFields.h"

#include <algorithm>
#include <charconv>

#include "database/fields/FieldControls.h"

namespace irdtool {
namespace {

using sonvik::Status;
namespace fields = sonvik::fields;

// The field offered under `name`, or nullptr.
template <const auto& Table>
const auto* Find(std::string_view name) {
    // Only fields listed in ListedOrder can be found by name, and the first listed match wins.
    for (size_t i : fields::ListedOrder<Table>()) {
        if (Table[i].controlName() == name) return &Table[i];
    }
    // A typed null is needed so that both returns deduce the same pointer type.
    return static_cast<const typename std::remove_cvref_t<decltype(Table)>::value_type*>(nullptr);
}

template <const auto& Table>
std::string Names() {
    // Names are separated by single spaces in listed order, for use in usage and error text.
    std::string out;
    for (size_t i : fields::ListedOrder<Table>()) {
        if (!out.empty()) out += ' ';
        out += Table[i].controlName();
    }
    return out;
}

// A plain decimal number, no sign or blanks.
std::optional<int64_t> Number(std::string_view word) {
    int64_t value = 0;
    const char* end = word.data() + word.size();
    const auto [ptr, error] = std::from_chars(word.data(), end, value);
    // from_chars stops at the first non-digit, so "12x" fails through ptr != end. "-3" parses here
    // and is refused later by Check's range test.
    if (word.empty() || word[0] == '+' || error != std::errc() || ptr != end) return std::nullopt;
    return value;
}

template <const auto& Table>
std::optional<std::string> Check(std::string_view field, std::string_view value) {
    const auto* f = Find<Table>(field);
    if (f == nullptr) {
        std::string message = "FIELD must be one of ";
        message += Names<Table>();
        message += ", not '";
        message += field;
        message += '\'';
        return message;
    }
    const fields::Shows shows = f->control.shows;
    // Any text is accepted for a name field; its length is handled when Set encodes it.
    if (shows == fields::Shows::kName) return std::nullopt;
    const std::optional<int64_t> number = Number(value);
    const int64_t largest = fields::LargestShown(*f);
    // Accepted range is 0 to LargestShown. For example, a check box whose largest shown value is 1
    // refuses "2".
    if (!number || *number < 0 || *number > largest) {
        const char* what = shows == fields::Shows::kCheckBox   ? "a check box"
                           : shows == fields::Shows::kDropDown ? "a drop-down item"
                                                               : "a number";
        std::string message(field);
        message += " is ";
        message += what;
        message += ": VALUE must be 0 to ";
        message += std::to_string(largest);
        message += ", not '";
        message += value;
        message += '\'';
        return message;
    }
    return std::nullopt;
}

// The one field as the page's control would hold it; the name cut to
// `nameLength` at a character boundary.
template <const auto& Table>
Status Set(std::string_view field, const std::string& value, size_t nameLength,
           const TextOptions& text, fields::ControlValues<Table>& values) {
    const auto* f = Find<Table>(field);
    // An unknown field leaves values untouched and still succeeds.
    if (f == nullptr) return Status::Ok();
    if (f->control.shows == fields::Shows::kName) {
        std::vector<uint8_t> bytes;
        // A failed conversion returns its status and leaves values.name unchanged.
        if (Status status = Utf8ToField(value, nameLength, text, bytes); !status.ok())
            return status;
        values.name = std::move(bytes);
    } else {
        // A value that is not a number is stored as 0; only Check reports it.
        values.Set(field, Number(value).value_or(0));
    }
    return Status::Ok();
}

}  // namespace

std::string SatelliteFieldNames() {
    return Names<fields::kSatelliteFields>();
}
std::string ProgramFieldNames() {
    return Names<fields::kProgramFields>();
}

std::optional<std::string> CheckSatelliteField(std::string_view field, std::string_view value) {
    return Check<fields::kSatelliteFields>(field, value);
}
std::optional<std::string> CheckProgramField(std::string_view field, std::string_view value) {
    return Check<fields::kProgramFields>(field, value);
}

Status SatelliteField(const sonvik::ChannelDatabase& db, std::string_view field,
                      const std::string& value, const TextOptions& text,
                      sonvik::SatelliteInfo& info) {
    // The model's own name length, so the save never cuts a character in two.
    const size_t length =
        std::min<size_t>(sonvik::kSatelliteNameLength, db.capacity.satelliteNameLength);
    return Set<fields::kSatelliteFields>(field, value, length, text, info);
}

Status ProgramField(std::string_view field, const std::string& value, const TextOptions& text,
                    sonvik::ProgramInfo& info) {
    // Programs always use the fixed program name length, whatever the model.
    return Set<fields::kProgramFields>(field, value, sonvik::kProgramNameLength, text, info);
}

}  // namespace irdtool
