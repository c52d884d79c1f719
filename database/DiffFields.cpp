// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// The field comparison of the diff: the one place that knows the fields.
#include <string_view>
#include <utility>

#include "database/Diff.h"
#include "database/EditSupport.h"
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

template <typename Record>
void CompareRecords(const Record& a, const Record& b, std::vector<FieldChange>& changes) {
    Collect fieldsA, fieldsB;
    ForEachField(a, fieldsA);
    ForEachField(b, fieldsB);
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
    switch (table) {
        case Table::kSatellites:
            CompareRecords(a.satellites[size_t(i)], b.satellites[size_t(j)], changes);
            break;
        case Table::kTransponders:
            CompareRecords(a.transponders[size_t(i)], b.transponders[size_t(j)], changes);
            break;
        case Table::kPrograms:
            CompareRecords(a.programs[size_t(i)], b.programs[size_t(j)], changes);
            break;
        case Table::kGroups:
            break;
    }
}

}  // namespace sonvik::diff
