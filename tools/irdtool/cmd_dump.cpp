// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// irdtool dump: the common model after loading a file, as JSON.
#include <algorithm>
#include <iostream>
#include <nlohmann/json.hpp>

#include "database/fields/CapacityFields.h"
#include "database/fields/GroupFields.h"
#include "database/fields/ProgramFields.h"
#include "database/fields/SatelliteFields.h"
#include "database/fields/SettingsFields.h"
#include "database/fields/TransponderFields.h"
#include "tools/irdtool/IrdTool.h"

namespace irdtool {
namespace {

using Json = nlohmann::ordered_json;  // keys in the order they are written

// Lowercase, high nibble first, two digits per byte: {0x0A, 0xFF} gives "0aff".
std::string Hex(const uint8_t* bytes, size_t length) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(2 * length);
    for (size_t i = 0; i < length; ++i) {
        out += kDigits[bytes[i] >> 4];
        out += kDigits[bytes[i] & 0xF];
    }
    return out;
}

// One JSON object from a record's fields; text fields are the bytes up to
// the first NUL, decoded from the --encoding.
class JsonObject {
public:
    // Passed as the visitor to VisitFields; it holds the options by reference, so they must
    // outlive it.
    explicit JsonObject(const TextOptions& options) : options_(options) {}

    // A later field of the same name replaces the earlier one in the object.
    void Number(const char* name, uint64_t value) { object_[name] = value; }
    void Text(const char* name, std::span<const uint8_t> field) {
        // Decoded with FieldToUtf8 under the --codepage and --encoding options.
        object_[name] = FieldToUtf8(field.data(), field.size(), options_);
    }
    void Hex(const char* name, std::span<const uint8_t> bytes) {
        object_[name] = irdtool::Hex(bytes.data(), bytes.size());
    }
    // Copies the list element by element into a JSON array.
    void Numbers(const char* name, const sonvik::fields::NumberList& values) {
        Json array = Json::array();
        for (size_t i = 0; i < values.size(); ++i) array.push_back(values[i]);
        object_[name] = std::move(array);
    }
    void Codes(const char* name, std::span<const uint8_t> items, size_t itemSize) {
        Json array = Json::array();
        // Hex codes of itemSize bytes each; a trailing piece shorter than itemSize is left out.
        for (size_t at = 0; at + itemSize <= items.size(); at += itemSize)
            array.push_back(irdtool::Hex(items.data() + at, itemSize));
        object_[name] = std::move(array);
    }

    // Hands over the object built so far and leaves an empty one behind, so the builder can be
    // used again.
    Json Take() { return std::exchange(object_, Json::object()); }

private:
    const TextOptions& options_;
    Json object_ = Json::object();
};

template <typename Table, typename Record>
Json Object(const Table& fields, const Record& record, const TextOptions& options) {
    JsonObject object(options);
    // VisitFields calls Number, Text, Hex, Numbers or Codes once for each field that the table
    // lists.
    sonvik::fields::VisitFields(fields, record, object);
    return object.Take();
}

template <typename Table, typename Records>
Json Array(const Table& fields, const Records& records, int count, const TextOptions& options) {
    Json array = Json::array();
    // Writes only the records InUse allows for the stored count, not the whole fixed table.
    for (int i = 0; i < sonvik::InUse(count, records); ++i) {
        array.push_back(Object(fields, records[static_cast<size_t>(i)], options));
    }
    return array;
}

int RunDump(const Command& self, std::span<const std::string> argv) {
    Args args;
    // Exactly one positional argument, FILE, with --codepage and --encoding.
    if (std::optional<int> stop =
            ParseArgs(self, argv, {{kCodePageOption, kEncodingOption}}, 1, 1, args)) {
        return *stop;
    }
    TextOptions options;
    sonvik::DocumentCore document;
    // A returned value is the exit status; otherwise `document` holds FILE as loaded and `options`
    // holds the resolved text options.
    if (std::optional<int> stop = OpenFileArgument(self, args, options, document)) return *stop;

    namespace fields = sonvik::fields;
    const sonvik::ChannelDatabase& db = document.database();
    // Keys appear in this order. The settings fields are read from the whole database, not from a
    // single record.
    Json dump = {
        {"modelCode", db.activeModel},
        {"header", Hex(db.header.data(), db.header.size())},
        {"capacity", Object(fields::kCapacityFields, db.capacity, options)},
        {"settings", Object(fields::kSettingsFields, db, options)},
        {"satellites", Array(fields::kSatelliteFields, db.satellites, db.satelliteCount, options)},
        {"transponders",
         Array(fields::kTransponderFields, db.transponders, db.transponderCount, options)},
        {"programs", Array(fields::kProgramFields, db.programs, db.programCount, options)},
        {"groups", Array(fields::kGroupFields, db.groups, db.groupCount, options)},
    };
    // Decoded text is valid UTF-8 already; replacing keeps the dump from ever throwing.
    std::cout << dump.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
    // The dump cannot refuse once the file has loaded.
    return kExitOk;
}

}  // namespace

extern const Command kDumpCommand = {
    "dump", "[--codepage NAME] [--encoding NAME] FILE",
    "Prints the database of FILE, as the editor holds it after opening it, as JSON; names are "
    "decoded with --encoding (latin1 keeps every byte).",
    RunDump};

}  // namespace irdtool
