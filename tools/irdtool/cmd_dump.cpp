// irdtool dump: the common model after loading a file, as JSON.
#include <algorithm>
#include <iostream>
#include <nlohmann/json.hpp>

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

template <size_t N>
std::string Hex(const uint8_t (&bytes)[N]) {
    return Hex(bytes, N);
}

template <typename T, size_t N>
Json Array(const T (&values)[N]) {
    Json array = Json::array();
    for (const T& value : values) array.push_back(value);
    return array;
}

// Text fields: the bytes up to the first NUL, decoded from the --encoding.
class TextField {
public:
    explicit TextField(const TextOptions& options) : options_(options) {}
    std::string operator()(const uint8_t* field, size_t length) const {
        return FieldToUtf8(field, length, options_);
    }

private:
    const TextOptions& options_;
};

Json Capacity(const sonvik::CapacityDescriptor& c) {
    return {{"modelFlags", Array(c.modelFlags)},
            {"fieldLimit", c.fieldLimit},
            {"satelliteLimit", c.satelliteLimit},
            {"audioPidsPerProgram", c.audioPidsPerProgram},
            {"programLimit", c.programLimit},
            {"modelConstant", c.modelConstant},
            {"satelliteNameLength", c.satelliteNameLength},
            {"maxPrograms", c.maxPrograms},
            {"maxTransponders", c.maxTransponders},
            {"maxSatellites", c.maxSatellites},
            {"maxGroups", c.maxGroups}};
}

Json Settings(const sonvik::ReceiverSettings& s, const TextField& text) {
    return {{"settingsWords", Array(s.settingsWords)},
            {"labelA", text(s.labelA, sizeof s.labelA)},
            {"labelB", text(s.labelB, sizeof s.labelB)},
            {"optionWordA", s.optionWordA},
            {"optionWordB", s.optionWordB},
            {"optionBytesA", Hex(s.optionBytesA)},
            {"groupCount", s.groupCount},
            {"currentGroup", s.currentGroup},
            {"optionBytesB", Hex(s.optionBytesB)},
            {"satelliteCount", s.satelliteCount},
            {"transponderCount", s.transponderCount},
            {"programCount", s.programCount},
            {"currentSatellite", s.currentSatellite},
            {"currentTransponder", s.currentTransponder},
            {"currentProgram", s.currentProgram},
            {"optionShorts", Array(s.optionShorts)},
            {"optionBytesC", Hex(s.optionBytesC)},
            {"optionWordC", s.optionWordC},
            {"extraShorts", Array(s.extraShorts)},
            {"groupWords", Array(s.groupWords)},
            {"groupLongs", Array(s.groupLongs)},
            {"extendedBlock", Hex(s.extendedBlock)},
            {"trailerWord", s.trailerWord}};
}

Json Satellite(const sonvik::SatelliteRecord& r, const TextField& text) {
    return {{"name", text(r.name, sizeof r.name)},
            {"modeBits", r.modeBits()},
            {"inUse", r.inUse()},
            {"selected", r.selected()},
            {"satExtra1", r.satExtra1()},
            {"satExtra2", r.satExtra2()},
            {"satExtra3", r.satExtra3},
            {"satExtra4", r.satExtra4},
            {"satExtra5", r.satExtra5()},
            {"lnbType", r.lnbType()},
            {"diseqcPort", r.diseqcPort()},
            {"tone22k", r.tone22k()},
            {"lnbPower", r.lnbPower()},
            {"motor", r.motor()},
            {"satExtra6", r.satExtra6()},
            {"satExtra7", r.satExtra7},
            {"lnbFreqHigh", r.lnbFreqHigh},
            {"lnbFreqLow", r.lnbFreqLow}};
}

Json Transponder(const sonvik::TransponderRecord& r) {
    return {{"tpExtra1", r.tpExtra1()},
            {"satelliteIndex", r.satelliteIndex()},
            {"polarization", r.polarization()},
            {"tpExtra2", r.tpExtra2()},
            {"tpExtra3", r.tpExtra3()},
            {"frequencyMhz", r.frequencyMhz},
            {"symbolRate", r.symbolRate},
            {"tpExtra4", r.tpExtra4},
            {"tpExtra5", r.tpExtra5},
            {"tpExtra6", r.tpExtra6},
            {"tpTag", Hex(r.tpTag)}};
}

Json Program(const sonvik::ProgramRecord& r, const TextField& text) {
    Json languages = Json::array();
    for (const auto& language : r.audioLang) languages.push_back(Hex(language));
    return {{"name", text(r.name, sizeof r.name)},
            {"transponderIndex", r.transponderIndex()},
            {"serviceType", r.serviceType()},
            {"cas", r.cas()},
            {"lock", r.lock()},
            {"progExtra1", r.progExtra1()},
            {"ageLimit", r.ageLimit()},
            {"audioPidCount", r.audioPidCount()},
            {"progExtra2", r.progExtra2()},
            {"pmtPid", r.pmtPid},
            {"videoPid", r.videoPid},
            {"pcrPid", r.pcrPid},
            {"teletextPid", r.teletextPid},
            {"audioPids", Array(r.audioPids)},
            {"audioLang", std::move(languages)},
            {"auxPid", r.auxPid},
            {"auxLang", Hex(r.auxLang)},
            {"serviceId", r.serviceId},
            {"progExtra3", r.progExtra3},
            {"progExtra4", Hex(r.progExtra4)},
            {"progExtra5", r.progExtra5},
            {"progExtra6", r.progExtra6}};
}

Json Group(const sonvik::FavoriteGroup& g, const TextField& text) {
    const size_t count = std::min<size_t>(g.count, sonvik::kMaxGroupEntries);
    Json indices = Json::array();
    for (size_t i = 0; i < count; ++i) indices.push_back(g.programIndices[i]);
    return {{"name", text(g.name, sizeof g.name)},
            {"count", g.count},
            {"programIndices", std::move(indices)}};
}

template <typename Record, typename Convert>
Json Records(const Record* records, size_t count, size_t capacity, Convert convert) {
    Json array = Json::array();
    for (size_t i = 0; i < std::min(count, capacity); ++i) array.push_back(convert(records[i]));
    return array;
}

int RunDump(const Command& self, std::span<const std::string> argv) {
    Args args;
    if (std::optional<int> stop =
            ParseArgs(self, argv, {{kCodePageOption, kEncodingOption}}, 1, 1, args)) {
        return *stop;
    }
    TextOptions options;
    if (sonvik::Status status = ResolveTextOptions(args, options); !status.ok()) {
        return UsageError(self, status.message());
    }
    sonvik::DocumentCore document;
    document.setCodePage(options.codePage);
    if (sonvik::Status status = LoadFile(args.positional[0], document); !status.ok()) {
        return Fail(status.message());
    }

    const sonvik::ChannelDatabase& db = document.database();
    const sonvik::ReceiverSettings& s = db.settings;
    const TextField text(options);
    Json dump = {
        {"modelCode", db.activeModel},
        {"header", Hex(db.header.data(), db.header.size())},
        {"capacity", Capacity(db.capacity)},
        {"settings", Settings(s, text)},
        {"satellites", Records(db.satellites.data(), s.satelliteCount, db.satellites.size(),
                               [&](const auto& r) { return Satellite(r, text); })},
        {"transponders",
         Records(db.transponders.data(), s.transponderCount, db.transponders.size(), Transponder)},
        {"programs", Records(db.programs.data(), s.programCount, db.programs.size(),
                             [&](const auto& r) { return Program(r, text); })},
        {"groups", Records(db.groups.data(), s.groupCount, db.groups.size(),
                           [&](const auto& r) { return Group(r, text); })},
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
