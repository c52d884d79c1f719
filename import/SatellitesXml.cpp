// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "import/SatellitesXml.h"

#include <expat.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "database/Texts.h"

namespace sonvik {
namespace {

// A position beyond a full circle either way is no orbital position.
constexpr int64_t kFullCircle = 3600;
// The largest value a 16-bit MHz or kS/s field holds.
constexpr int64_t kMaxField = 0xFFFF;
// Bytes handed to the parser at a time (its length argument is an int).
constexpr size_t kChunk = 1 << 20;

// An optional "-" and ASCII digits, nothing else: no blanks, no "+".
bool IsNumeric(std::string_view text) {
    // A lone "-" becomes empty here and is refused by the empty check below, as is empty text.
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The value of a numeric text; nothing when it is not numeric or too long
// for 64 bits.
std::optional<int64_t> Number(const char* text) {
    // IsNumeric rejects blanks and signs first. from_chars then reports a value beyond 64 bits,
    // such as twenty nines, as an error.
    if (text == nullptr || !IsNumeric(text)) return std::nullopt;
    int64_t value = 0;
    const char* end = text + std::strlen(text);
    const auto [ptr, error] = std::from_chars(text, end, value);
    if (error != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// kHz to MHz and symbols per second to kS/s, a half rounding up; nothing
// when the result does not fit a 16-bit field.
std::optional<uint16_t> Thousandths(int64_t value) {
    // 65535499 rounds down to 65535, while 65535500 would round to 65536 and overflow the field.
    // An in-range example: 11727500 kHz gives (11727500 + 500) / 1000 = 11728 MHz.
    if (value < 0 || value > kMaxField * 1000 + 499) return std::nullopt;
    return static_cast<uint16_t>((value + 500) / 1000);
}

// satellites.xml polarization: 0 horizontal, 1 vertical, 2 circular left,
// 3 circular right. Ours: 0 vertical, 1 horizontal; an LNB powers
// circular left as horizontal and circular right as vertical.
constexpr uint8_t kOurPolarization[] = {1, 0, 1, 0};

// Attributes come as name and value pairs ended by a null name. The first value with a matching
// name is returned.
const char* Attribute(const XML_Char** atts, const char* name) {
    for (const XML_Char** a = atts; a[0] != nullptr; a += 2) {
        if (std::strcmp(a[0], name) == 0) return a[1];
    }
    return nullptr;
}

// One expat parser per file calls back into this object. depth_ limits reading to <sat> directly
// under the root and <transponder> directly inside a counted <sat>. Problems are collected rather
// than stopping the parse, so one read reports them all.
class Reader {
public:
    // Creating the parser can fail. ok() reports that, and Read needs a parser.
    Reader() : parser_(XML_ParserCreate(nullptr)) {
        if (parser_ == nullptr) return;
        XML_SetUserData(parser_, this);
        XML_SetElementHandler(parser_, &Reader::OnStart, &Reader::OnEnd);
    }
    ~Reader() {
        if (parser_ != nullptr) XML_ParserFree(parser_);
    }
    // Not copyable: the object owns the parser, whose user data points back at this object.
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    bool ok() const { return parser_ != nullptr; }

    // An empty input still makes one final call with length zero, which expat answers with a parse
    // error.
    Status Read(std::string_view bytes, TransponderList& list) {
        bool parsed = true;
        do {
            const size_t n = std::min(bytes.size(), kChunk);
            const bool last = n == bytes.size();
            // After a parse error the loop stops, and the remaining bytes are never fed to the
            // parser.
            if (XML_Parse(parser_, bytes.data(), static_cast<int>(n), last ? 1 : 0) !=
                XML_STATUS_OK) {
                parsed = false;
                break;
            }
            bytes.remove_prefix(n);
        } while (!bytes.empty());
        // The parse error joins any problems the handlers found, at the line where the parser
        // stopped.
        if (!parsed) {
            Problem(
                static_cast<int>(XML_GetErrorLineNumber(parser_)),
                TranslateFormat(QT_TRANSLATE_NOOP("sonvik", "the file is not well-formed XML (%1)"),
                                {XML_ErrorString(XML_GetErrorCode(parser_))}));
        }
        // Any problem refuses the whole file with one message per line. `list` is left as it was
        // because list_ is moved into it only on success.
        if (!problems_.empty()) {
            std::string message;
            for (const std::string& problem : problems_) {
                if (!message.empty()) message += '\n';
                message += problem;
            }
            return Status::Error(StatusCode::kRefused, message);
        }
        list = std::move(list_);
        return Status::Ok();
    }

private:
    // Expat hands back the user data set in the constructor as `self`.
    static void OnStart(void* self, const XML_Char* name, const XML_Char** atts) {
        static_cast<Reader*>(self)->Start(name, atts);
    }
    static void OnEnd(void* self, const XML_Char*) { static_cast<Reader*>(self)->End(); }

    int Line() const { return static_cast<int>(XML_GetCurrentLineNumber(parser_)); }

    void Problem(int line, const std::string& text) {
        problems_.push_back(TranslateFormat(QT_TRANSLATE_NOOP("sonvik", "line %1: %2"),
                                            {std::to_string(line), text}));
    }

    // Depth rises for every element, ignored ones included, so each End call balances it. A wrong
    // root leaves root_ false, so nothing below it is read.
    void Start(const char* name, const XML_Char** atts) {
        ++depth_;
        if (depth_ == 1) {
            root_ = std::strcmp(name, "satellites") == 0;
            if (!root_) {
                Problem(Line(),
                        TranslateFormat(QT_TRANSLATE_NOOP(
                                            "sonvik", "the root element is <%1>, not <satellites>"),
                                        {name}));
            }
        } else if (depth_ == 2 && root_ && std::strcmp(name, "sat") == 0) {
            StartSatellite(atts);
        } else if (depth_ == 3 && inSatellite_ && counts_ &&
                   std::strcmp(name, "transponder") == 0) {
            AddTransponder(atts);
        }
    }

    // A <sat> with a bad or repeated position is dropped here. The transponder total counts only
    // the merged entries of kept satellites.
    void End() {
        if (depth_ == 2 && inSatellite_) {
            if (counts_) {
                list_.transponders += static_cast<int>(current_.transponders.size());
                list_.satellites.push_back(std::move(current_));
            }
            inSatellite_ = false;
        }
        --depth_;
    }

    // Every <sat> is counted, valid or not. counts_ is cleared first, so transponders of a refused
    // <sat> never reach AddTransponder.
    void StartSatellite(const XML_Char** atts) {
        ++list_.satelliteElements;
        inSatellite_ = true;
        counts_ = false;
        const int line = Line();
        const std::optional<int64_t> position = Number(Attribute(atts, "position"));
        if (!position) {
            Problem(line,
                    Translate(QT_TRANSLATE_NOOP("sonvik", "<sat> without a numeric position")));
            return;
        }
        // 3600 and -3600 are accepted; 3601 is refused.
        if (*position < -kFullCircle || *position > kFullCircle) {
            Problem(line,
                    TranslateFormat(QT_TRANSLATE_NOOP("sonvik",
                                                      "<sat> position %1 is beyond a full "
                                                      "circle (at most %2 tenths either way)"),
                                    {std::to_string(*position), std::to_string(kFullCircle)}));
            return;
        }
        // Of two with the same position the first counts.
        if (!positions_.insert(static_cast<int>(*position)).second) return;
        counts_ = true;
        current_ = ListedSatellite{};
        current_.line = line;
        current_.position = static_cast<int>(*position);
        if (const char* satName = Attribute(atts, "name")) current_.name = satName;
        // merged_ is cleared per satellite, so equal frequencies on two satellites stay separate.
        merged_.clear();
    }

    void AddTransponder(const XML_Char** atts) {
        const std::optional<int64_t> frequency = Number(Attribute(atts, "frequency"));
        const std::optional<int64_t> rate = Number(Attribute(atts, "symbol_rate"));
        const std::optional<int64_t> polarization = Number(Attribute(atts, "polarization"));
        std::optional<uint16_t> mhz, ks;
        if (frequency) mhz = Thousandths(*frequency);
        if (rate) ks = Thousandths(*rate);
        // A missing, non-numeric or out-of-range value in any of the three attributes skips the
        // transponder.
        if (!mhz || !ks || !polarization || *polarization < 0 || *polarization > 3) {
            ++list_.skipped;
            return;
        }
        const uint8_t ours = kOurPolarization[*polarization];
        // The polarization sits above the 16-bit MHz. Horizontal at 11728 MHz gives 0x10000 |
        // 11728. Circular left maps to the same key as horizontal, so the two merge.
        const uint32_t key = static_cast<uint32_t>(ours) << 16 | *mhz;
        const auto [at, added] =
            merged_.emplace(key, static_cast<int>(current_.transponders.size()));
        // Every repeat counts as a duplicate. The first entry keeps its symbol rate, and each
        // different rate is added once.
        if (!added) {
            // Lists name some transponders twice with two symbol rates.
            ++list_.duplicates;
            ListedTransponder& first = current_.transponders[static_cast<size_t>(at->second)];
            std::vector<uint16_t>& others = first.otherSymbolRates;
            if (*ks != first.symbolRate &&
                std::find(others.begin(), others.end(), *ks) == others.end()) {
                others.push_back(*ks);
            }
            return;
        }
        ListedTransponder t;
        t.line = Line();
        t.frequencyMhz = *mhz;
        t.symbolRate = *ks;
        t.polarization = ours;
        current_.transponders.push_back(std::move(t));
    }

    XML_Parser parser_;
    int depth_ = 0;
    bool root_ = false;
    bool inSatellite_ = false;
    bool counts_ = false;  // the <sat> being read is the first at a valid position
    ListedSatellite current_;
    std::unordered_map<uint32_t, int> merged_;  // polarization and frequency -> transponder
    std::unordered_set<int> positions_;
    TransponderList list_;
    std::vector<std::string> problems_;
};

}  // namespace

// A new Reader per call keeps no depth, positions or problems between files.
Status ReadSatellitesXml(std::string_view bytes, TransponderList& list) {
    Reader reader;
    if (!reader.ok()) {
        return Status::Error(StatusCode::kRefused, Translate(QT_TRANSLATE_NOOP(
                                                       "sonvik", "The XML parser cannot start.")));
    }
    return reader.Read(bytes, list);
}

}  // namespace sonvik
