// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// irdtool dump: the common model after loading a file, as JSON.
#include <algorithm>
#include <iostream>
#include <nlohmann/json.hpp>

#include "export/RecordFields.h"
#include "tools/irdtool/IrdTool.h"

namespace irdtool {
namespace {

using Json = nlohmann::ordered_json;  // keys in the order they are written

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
    explicit JsonObject(const TextOptions& options) : options_(options) {}

    void Number(const char* name, uint64_t value) { object_[name] = value; }
    void Text(const char* name, const uint8_t* field, size_t length) {
        object_[name] = FieldToUtf8(field, length, options_);
    }
    void Hex(const char* name, const uint8_t* bytes, size_t length) {
        object_[name] = irdtool::Hex(bytes, length);
    }
    template <typename T>
    void Numbers(const char* name, std::span<const T> values) {
        Json array = Json::array();
        for (const T& value : values) array.push_back(value);
        object_[name] = std::move(array);
    }
    void HexList(const char* name, const uint8_t* items, size_t count, size_t itemSize) {
        Json array = Json::array();
        for (size_t i = 0; i < count; ++i)
            array.push_back(irdtool::Hex(items + i * itemSize, itemSize));
        object_[name] = std::move(array);
    }

    Json Take() { return std::exchange(object_, Json::object()); }

private:
    const TextOptions& options_;
    Json object_ = Json::object();
};

template <typename Record>
Json Object(const Record& record, const TextOptions& options) {
    JsonObject object(options);
    sonvik::ForEachField(record, object);
    return object.Take();
}

template <typename Record>
Json Records(const Record* records, size_t count, size_t capacity, const TextOptions& options) {
    Json array = Json::array();
    for (size_t i = 0; i < std::min(count, capacity); ++i) {
        array.push_back(Object(records[i], options));
    }
    return array;
}

int RunDump(const Command& self, std::span<const std::string> argv) {
    Args args;
    if (std::optional<int> stop =
            ParseArgs(self, argv, {{kCodePageOption, kEncodingOption}}, 1, 1, args)) {
        return *stop;
    }
    TextOptions options;
    sonvik::DocumentCore document;
    if (std::optional<int> stop = OpenFileArgument(self, args, options, document)) return *stop;

    const sonvik::ChannelDatabase& db = document.database();
    const sonvik::ReceiverSettings& s = db.settings;
    Json dump = {
        {"modelCode", db.activeModel},
        {"header", Hex(db.header.data(), db.header.size())},
        {"capacity", Object(db.capacity, options)},
        {"settings", Object(s, options)},
        {"satellites",
         Records(db.satellites.data(), s.satelliteCount, db.satellites.size(), options)},
        {"transponders",
         Records(db.transponders.data(), s.transponderCount, db.transponders.size(), options)},
        {"programs", Records(db.programs.data(), s.programCount, db.programs.size(), options)},
        {"groups", Records(db.groups.data(), s.groupCount, db.groups.size(), options)},
    };
    // Decoded text is valid UTF-8 already; replacing keeps the dump from ever throwing.
    std::cout << dump.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
    return kExitOk;
}

}  // namespace

extern const Command kDumpCommand = {
    "dump", "[--codepage NAME] [--encoding NAME] FILE",
    "Prints the database of FILE, as the editor holds it after opening it, as JSON; names are "
    "decoded with --encoding (latin1 keeps every byte).",
    RunDump};

}  // namespace irdtool
