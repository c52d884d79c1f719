// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "export/Csv.h"

#include <charconv>
#include <initializer_list>

#include "export/TableWriters.h"

namespace sonvik::csv {
namespace {

// Uses the value as an index into `texts`, or its decimal digits when it is past the end: with
// three texts, 2 gives the third text and 5 gives "5".
std::string TextOrNumber(uint32_t value, std::initializer_list<const char*> texts) {
    return value < texts.size() ? texts.begin()[value] : std::to_string(value);
}

}  // namespace

// Puts a comma before every field except the first of a row; EndRow clears `rowStarted_` so the
// next row starts without one.
void Writer::Separate() {
    if (rowStarted_) out_ += ',';
    rowStarted_ = true;
}

void Writer::Field(std::string_view text) {
    Separate();
    // A field holding none of comma, quote, CR or LF is written as it is.
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out_ += text;
        return;
    }
    // Quotes the whole field and doubles each quote inside it: a"b,c becomes "a""b,c".
    out_ += '"';
    for (char c : text) {
        if (c == '"') out_ += '"';
        out_ += c;
    }
    out_ += '"';
}

void Writer::Field(uint64_t number) {
    Separate();
    // 24 chars hold the 20 digits of the largest uint64_t, so to_chars cannot run out of room and
    // `result.ptr` is used without checking `ec`.
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, number);
    out_.append(digits, result.ptr);
}

void Writer::EndRow() {
    out_ += "\r\n";
    rowStarted_ = false;
}

// A linear search over the four names. On an unknown name `table` is left as it was.
Status ParseTable(std::string_view name, Table& table) {
    struct Named {
        std::string_view name;
        Table table;
    };
    static constexpr Named kTables[] = {{"programs", Table::kPrograms},
                                        {"satellites", Table::kSatellites},
                                        {"transponders", Table::kTransponders},
                                        {"groups", Table::kGroups}};
    for (const Named& named : kTables) {
        if (named.name == name) {
            table = named.table;
            return Status::Ok();
        }
    }
    return Status::Error(StatusCode::kInvalidArgument,
                         "Unknown table \"" + std::string(name) +
                             "\"; the tables are programs, satellites, transponders and groups.");
}

Status Export(const ChannelDatabase& db, Table table, std::string_view encoding, std::string& csv) {
    // Cleared first, so `csv` is empty when the encoding is refused.
    csv.clear();
    text::Decoder decoder(encoding);
    if (!decoder.ok()) {
        return Status::Error(StatusCode::kInvalidArgument,
                             "Unknown encoding \"" + std::string(encoding) + "\".");
    }
    switch (table) {
        case Table::kPrograms:
            WritePrograms(db, decoder, csv);
            break;
        case Table::kSatellites:
            WriteSatellites(db, decoder, csv);
            break;
        case Table::kTransponders:
            WriteTransponders(db, decoder, csv);
            break;
        case Table::kGroups:
            WriteGroups(db, decoder, csv);
            break;
    }
    return Status::Ok();
}

std::string ServiceTypeText(uint32_t serviceType) {
    // 0 gives UNKNOWN, 1 TV and 2 RADIO; any other value is written as its number.
    return TextOrNumber(serviceType, {"UNKNOWN", "TV", "RADIO"});
}

std::string PolarizationText(uint32_t polarization) {
    // The transponder page shows "Auto" for every value but 0 and 1.
    return polarization == 0 ? "Ver" : polarization == 1 ? "Hor" : "Auto";
}

}  // namespace sonvik::csv
