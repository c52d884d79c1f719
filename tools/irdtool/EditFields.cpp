// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "tools/irdtool/EditFields.h"

#include <algorithm>
#include <charconv>

namespace irdtool {
namespace {

using sonvik::Status;

// How a control holds its value: the largest value it offers, or a name.
enum class Kind { kCheck, kItems, kNumber, kName };
struct Field {
    std::string_view name;
    Kind kind;
    int largest;  // the last item of a drop-down, 1 for a check box, 65535 for a number
};

constexpr Field kSatelliteFields[] = {
    {"name", Kind::kName, 0},
    {"selected", Kind::kCheck, 1},
    {"lnbType", Kind::kItems, 1},
    {"lnbFreqHigh", Kind::kNumber, 0xFFFF},
    {"lnbFreqLow", Kind::kNumber, 0xFFFF},
    {"diseqcPort", Kind::kItems, 6},
    {"tone22k", Kind::kCheck, 1},
    {"lnbPower", Kind::kItems, 1},
    {"motor", Kind::kCheck, 1},
};
constexpr Field kProgramFields[] = {
    {"name", Kind::kName, 0},
    {"lock", Kind::kCheck, 1},
    {"cas", Kind::kCheck, 1},
    {"ageLimit", Kind::kItems, 20},
    {"videoPid", Kind::kNumber, 0xFFFF},
    {"audioPid", Kind::kNumber, 0xFFFF},
    {"pcrPid", Kind::kNumber, 0xFFFF},
    {"teletextPid", Kind::kNumber, 0xFFFF},
    {"pmtPid", Kind::kNumber, 0xFFFF},
    {"serviceId", Kind::kNumber, 0xFFFF},
};

template <size_t N>
const Field* Find(const Field (&fields)[N], std::string_view name) {
    for (const Field& f : fields) {
        if (f.name == name) return &f;
    }
    return nullptr;
}

template <size_t N>
std::string Names(const Field (&fields)[N]) {
    std::string out;
    for (const Field& f : fields) {
        if (!out.empty()) out += ' ';
        out += f.name;
    }
    return out;
}

// A plain decimal number, no sign or blanks.
std::optional<int> Number(std::string_view word) {
    int value = 0;
    const char* end = word.data() + word.size();
    const auto [ptr, error] = std::from_chars(word.data(), end, value);
    if (word.empty() || word[0] == '+' || error != std::errc() || ptr != end) return std::nullopt;
    return value;
}

template <size_t N>
std::optional<std::string> Check(const Field (&fields)[N], std::string_view field,
                                 std::string_view value) {
    const Field* f = Find(fields, field);
    if (f == nullptr) {
        return "FIELD must be one of " + Names(fields) + ", not '" + std::string(field) + "'";
    }
    if (f->kind == Kind::kName) return std::nullopt;
    const std::optional<int> number = Number(value);
    if (!number || *number < 0 || *number > f->largest) {
        const char* what = f->kind == Kind::kCheck   ? "a check box"
                           : f->kind == Kind::kItems ? "a drop-down item"
                                                     : "a number";
        return std::string(field) + " is " + what + ": VALUE must be 0 to " +
               std::to_string(f->largest) + ", not '" + std::string(value) + "'";
    }
    return std::nullopt;
}

int ValueOf(const std::string& value) {
    return Number(value).value_or(0);
}

}  // namespace

std::string SatelliteFieldNames() {
    return Names(kSatelliteFields);
}
std::string ProgramFieldNames() {
    return Names(kProgramFields);
}

std::optional<std::string> CheckSatelliteField(std::string_view field, std::string_view value) {
    return Check(kSatelliteFields, field, value);
}
std::optional<std::string> CheckProgramField(std::string_view field, std::string_view value) {
    return Check(kProgramFields, field, value);
}

Status SatelliteField(const sonvik::ChannelDatabase& db, std::string_view field,
                      const std::string& value, const TextOptions& text,
                      sonvik::SatelliteInfo& info) {
    const int v = ValueOf(value);
    if (field == "name") {
        // The model's own name length, so the save never cuts a character in two.
        const size_t length =
            std::min<size_t>(sonvik::kSatelliteNameLength, db.capacity.satelliteNameLength);
        std::vector<uint8_t> bytes;
        if (Status status = Utf8ToField(value, length, text, bytes); !status.ok()) return status;
        info.name = std::move(bytes);
    } else if (field == "selected") {
        info.selected = v != 0;
    } else if (field == "lnbType") {
        info.lnbType = v;
    } else if (field == "lnbFreqHigh") {
        info.lnbFreqHigh = static_cast<uint16_t>(v);
    } else if (field == "lnbFreqLow") {
        info.lnbFreqLow = static_cast<uint16_t>(v);
    } else if (field == "diseqcPort") {
        info.diseqcPort = v;
    } else if (field == "tone22k") {
        info.tone22k = v != 0;
    } else if (field == "lnbPower") {
        info.lnbPower = v;
    } else if (field == "motor") {
        info.motor = v != 0;
    }
    return Status::Ok();
}

Status ProgramField(std::string_view field, const std::string& value, const TextOptions& text,
                    sonvik::ProgramInfo& info) {
    const auto v = static_cast<uint16_t>(ValueOf(value));
    if (field == "name") {
        std::vector<uint8_t> bytes;
        if (Status status = Utf8ToField(value, sonvik::kProgramNameLength, text, bytes);
            !status.ok()) {
            return status;
        }
        info.name = std::move(bytes);
    } else if (field == "lock") {
        info.lock = v != 0;
    } else if (field == "cas") {
        info.cas = v != 0;
    } else if (field == "ageLimit") {
        info.ageLimit = v;
    } else if (field == "videoPid") {
        info.videoPid = v;
    } else if (field == "audioPid") {
        info.audioPid = v;
    } else if (field == "pcrPid") {
        info.pcrPid = v;
    } else if (field == "teletextPid") {
        info.teletextPid = v;
    } else if (field == "pmtPid") {
        info.pmtPid = v;
    } else if (field == "serviceId") {
        info.serviceId = v;
    }
    return Status::Ok();
}

}  // namespace irdtool
