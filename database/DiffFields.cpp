// The field comparison of the diff: it walks the records' field tables, so a
// field the tables gain is compared without a change here.
#include <string_view>
#include <utility>

#include "database/Diff.h"
#include "database/fields/FieldTable.h"
#include "database/fields/ProgramFields.h"
#include "database/fields/SatelliteFields.h"
#include "database/fields/TransponderFields.h"

namespace sonvik::diff {
namespace {

// A field's value as `irdtool dump` prints it.
template <typename Field>
Value ValueOf(const Field& field, const typename Field::Record& record) {
    const auto& access = field.access;
    Value v;
    switch (access.form) {
        case fields::Form::kNumber:
            v.form = Value::Form::kNumber;
            v.number = access.get(record);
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
            const fields::NumberList list(access.view(record), access.itemSize,
                                          fields::EntriesInUse(access, record));
            v.form = Value::Form::kNumbers;
            for (size_t i = 0; i < list.size(); ++i) v.numbers.push_back(list[i]);
            break;
        }
        case fields::Form::kCodes: {
            const std::span<const uint8_t> bytes = access.view(record);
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
                    const typename Table::value_type::Record& b,
                    std::vector<FieldChange>& changes) {
    for (const auto& field : table) {
        const std::string_view name = field.name;
        // References name records of their own side: their partners are what counts.
        if (name == "satelliteIndex" || name == "transponderIndex") continue;
        Value valueA = ValueOf(field, a);
        Value valueB = ValueOf(field, b);
        if (valueA == valueB) continue;
        changes.push_back({name, std::move(valueA), std::move(valueB)});
    }
}

}  // namespace

void CompareFields(Table table, const ChannelDatabase& a, int i, const ChannelDatabase& b, int j,
                   std::vector<FieldChange>& changes) {
    switch (table) {
        case Table::kSatellites:
            CompareRecords(fields::kSatelliteFields, a.satellites[size_t(i)],
                           b.satellites[size_t(j)], changes);
            break;
        case Table::kTransponders:
            CompareRecords(fields::kTransponderFields, a.transponders[size_t(i)],
                           b.transponders[size_t(j)], changes);
            break;
        case Table::kPrograms:
            CompareRecords(fields::kProgramFields, a.programs[size_t(i)], b.programs[size_t(j)],
                           changes);
            break;
        case Table::kGroups:
            break;
    }
}

}  // namespace sonvik::diff
