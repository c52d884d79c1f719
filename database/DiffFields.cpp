// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// The field comparison of the diff: the one place that knows the fields.
#include <algorithm>
#include <string_view>
#include <type_traits>
#include <utility>

#include "database/Diff.h"
#include "database/EditSupport.h"
#include "database/layouts/ModelLayout.h"
#include "export/RecordFields.h"

namespace sonvik::diff {
namespace {

// Collects a record's fields as dump prints them.
class Collect {
public:
    static Value Make(Value::Form form) {
        Value value;
        value.form = form;
        return value;
    }

    std::vector<std::pair<std::string_view, Value>> fields;

    void Number(const char* name, uint64_t value) {
        Value v = Make(Value::Form::kNumber);
        v.number = value;
        fields.emplace_back(name, std::move(v));
    }
    void Text(const char* name, const uint8_t* field, size_t length) {
        const std::span<const uint8_t> text = edit::FieldText(field, length);
        Value v = Make(Value::Form::kText);
        v.bytes.assign(text.begin(), text.end());
        fields.emplace_back(name, std::move(v));
    }
    void Hex(const char* name, const uint8_t* bytes, size_t length) {
        Value v = Make(Value::Form::kHex);
        v.bytes.assign(bytes, bytes + length);
        fields.emplace_back(name, std::move(v));
    }
    template <typename T>
    void Numbers(const char* name, std::span<const T> values) {
        Value v = Make(Value::Form::kNumbers);
        v.numbers.assign(values.begin(), values.end());
        fields.emplace_back(name, std::move(v));
    }
    void HexList(const char* name, const uint8_t* items, size_t count, size_t itemSize) {
        Value v = Make(Value::Form::kCodes);
        v.bytes.assign(items, items + count * itemSize);
        v.itemSize = static_cast<uint8_t>(itemSize);
        fields.emplace_back(name, std::move(v));
    }
};

// A field one of the two layouts does not write takes no part: both sides
// keep only what both layouts store, so such a field reads the same on both.
bool BothStore(int atA, int atB) {
    return atA != kAbsent && atB != kAbsent;
}

size_t AudioPidsStoredByBoth(const ProgramFormat& a, const ProgramFormat& b) {
    return static_cast<size_t>(std::clamp(std::min(a.audioPids, b.audioPids), 0, kAudioPids));
}

void KeepStoredByBoth(SatelliteRecord& r, const SatelliteFormat& a, const SatelliteFormat& b) {
    r.stateWord &= a.stateMask & b.stateMask;
    r.lnbWord &= a.lnbMask & b.lnbMask;
    if (!BothStore(a.satExtra3At, b.satExtra3At)) r.satExtra3 = 0;
    const auto stores4 = [](const SatelliteFormat& f) {
        return f.satExtra4At != kAbsent || f.satExtra4InBit22;
    };
    if (!stores4(a) || !stores4(b)) {
        r.satExtra4 = 0;
    } else if (a.satExtra4InBit22 || b.satExtra4InBit22) {
        r.satExtra4 &= 1;  // a layout that keeps it in bit 22 keeps one bit of it
    }
    if (!BothStore(a.satExtra7At, b.satExtra7At)) r.satExtra7 = 0;
    if (!BothStore(a.lnbFreqHighAt, b.lnbFreqHighAt)) r.lnbFreqHigh = 0;
    if (!BothStore(a.lnbFreqLowAt, b.lnbFreqLowAt)) r.lnbFreqLow = 0;
}

void KeepStoredByBoth(ProgramRecord& r, const ProgramFormat& a, const ProgramFormat& b) {
    const size_t pids = AudioPidsStoredByBoth(a, b);
    std::fill(r.audioPids + pids, r.audioPids + kAudioPids, uint16_t{0});
    for (size_t k = pids; k < kAudioPids; ++k)
        std::fill(r.audioLang[k], r.audioLang[k] + 3, uint8_t{0});
    if (!BothStore(a.auxPidAt, b.auxPidAt)) r.auxPid = 0;
    if (!BothStore(a.auxLangAt, b.auxLangAt)) std::fill(r.auxLang, r.auxLang + 3, uint8_t{0});
    if (!BothStore(a.serviceIdAt, b.serviceIdAt)) r.serviceId = 0;
    if (!BothStore(a.progExtra3At, b.progExtra3At)) r.progExtra3 = 0;
    if (!BothStore(a.progExtra4At, b.progExtra4At)) {
        std::fill(r.progExtra4, r.progExtra4 + sizeof r.progExtra4, uint8_t{0});
    }
    if (!BothStore(a.progExtra5At, b.progExtra5At)) r.progExtra5 = 0;
    if (!BothStore(a.progExtra6At, b.progExtra6At)) r.progExtra6 = 0;
}

void KeepStoredByBoth(TransponderRecord&, const ModelLayout&, const ModelLayout&) {}
void KeepStoredByBoth(SatelliteRecord& r, const ModelLayout& a, const ModelLayout& b) {
    KeepStoredByBoth(r, a.satellite, b.satellite);
}
void KeepStoredByBoth(ProgramRecord& r, const ModelLayout& a, const ModelLayout& b) {
    KeepStoredByBoth(r, a.program, b.program);
}

// The audio PIDs and languages are shown as far as both models store them.
void CutAudioLists(std::vector<std::pair<std::string_view, Value>>& fields, size_t pids) {
    for (auto& [name, value] : fields) {
        if (name == "audioPids") value.numbers.resize(pids);
        if (name == "audioLang") value.bytes.resize(pids * value.itemSize);
    }
}

template <typename Record>
void CompareRecords(Record a, Record b, const ModelLayout* layoutA, const ModelLayout* layoutB,
                    std::vector<FieldChange>& changes) {
    const bool bothKnown = layoutA != nullptr && layoutB != nullptr;
    if (bothKnown) {
        KeepStoredByBoth(a, *layoutA, *layoutB);
        KeepStoredByBoth(b, *layoutA, *layoutB);
    }
    Collect fieldsA, fieldsB;
    ForEachField(a, fieldsA);
    ForEachField(b, fieldsB);
    if constexpr (std::is_same_v<Record, ProgramRecord>) {
        if (bothKnown) {
            const size_t pids = AudioPidsStoredByBoth(layoutA->program, layoutB->program);
            CutAudioLists(fieldsA.fields, pids);
            CutAudioLists(fieldsB.fields, pids);
        }
    }
    for (size_t f = 0; f < fieldsA.fields.size(); ++f) {
        const std::string_view name = fieldsA.fields[f].first;
        // References name records of their own side: their partners are what counts.
        if (name == "satelliteIndex" || name == "transponderIndex") continue;
        if (fieldsA.fields[f].second == fieldsB.fields[f].second) continue;
        changes.push_back(
            {name, std::move(fieldsA.fields[f].second), std::move(fieldsB.fields[f].second)});
    }
}

}  // namespace

void CompareFields(Table table, const ChannelDatabase& a, int i, const ChannelDatabase& b, int j,
                   std::vector<FieldChange>& changes) {
    const ModelLayout* layoutA = FindLayout(a.activeModel);
    const ModelLayout* layoutB = FindLayout(b.activeModel);
    switch (table) {
        case Table::kSatellites:
            CompareRecords(a.satellites[size_t(i)], b.satellites[size_t(j)], layoutA, layoutB,
                           changes);
            break;
        case Table::kTransponders:
            CompareRecords(a.transponders[size_t(i)], b.transponders[size_t(j)], layoutA, layoutB,
                           changes);
            break;
        case Table::kPrograms:
            CompareRecords(a.programs[size_t(i)], b.programs[size_t(j)], layoutA, layoutB, changes);
            break;
        case Table::kGroups:
            break;
    }
}

}  // namespace sonvik::diff
