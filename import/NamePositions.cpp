// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "import/NamePositions.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <memory>
#include <string>

#include "text/Encoding.h"

namespace sonvik {
namespace {

// Digits and decimal, the degree sign (or the ordinal indicator written in
// its place), at most one blank, then E or W; not after a digit, a letter or
// a point, and not followed by a letter.
constexpr char kPattern[] =
    "(?<![0-9A-Za-z.])([0-9]{1,3})(\\.[0-9])?[\\u00B0\\u00BA]? ?([EW])(?![A-Za-z])";

const icu::RegexPattern* Pattern() {
    static const std::unique_ptr<icu::RegexPattern> pattern = [] {
        UErrorCode status = U_ZERO_ERROR;
        UParseError where{};
        std::unique_ptr<icu::RegexPattern> compiled(icu::RegexPattern::compile(
            icu::UnicodeString(kPattern, -1, US_INV), UREGEX_CASE_INSENSITIVE, where, status));
        return U_SUCCESS(status) ? std::move(compiled) : nullptr;
    }();
    return pattern.get();
}

int Digits(const icu::UnicodeString& text) {
    int value = 0;
    for (int32_t i = 0; i < text.length(); ++i) {
        const char16_t c = text.charAt(i);
        if (c >= u'0' && c <= u'9') value = value * 10 + (c - u'0');
    }
    return value;
}

}  // namespace

std::optional<int> PositionFromName(std::string_view utf8) {
    const icu::RegexPattern* pattern = Pattern();
    if (pattern == nullptr) return std::nullopt;
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(
        icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(text, status));
    if (U_FAILURE(status) || !matcher->find(status) || U_FAILURE(status)) return std::nullopt;
    const int degrees = Digits(matcher->group(1, status));
    const int tenths = matcher->start(2, status) >= 0 ? Digits(matcher->group(2, status)) : 0;
    const icu::UnicodeString side = matcher->group(3, status);
    if (U_FAILURE(status)) return std::nullopt;
    const int position = degrees * 10 + tenths;
    return side.charAt(0) == u'W' || side.charAt(0) == u'w' ? -position : position;
}

std::vector<std::optional<int>> NamePositions(const ChannelDatabase& db, const CodePage& codePage) {
    const int satellites = InUse(db.satelliteCount, db.satellites);
    std::vector<std::optional<int>> positions;
    positions.reserve(static_cast<size_t>(satellites));
    text::Decoder decoder(codePage.name());
    text::Decoder latin1("latin1");
    std::string utf8;
    for (int s = 0; s < satellites; ++s) {
        const SatelliteRecord& satellite = db.satellites[static_cast<size_t>(s)];
        const auto name = FieldText(satellite.name, sizeof satellite.name);
        // A code page the converter does not know: the bytes as Latin-1, as
        // the editor shows them then.
        if (!decoder.Decode(name, utf8).ok()) latin1.Decode(name, utf8);
        positions.push_back(PositionFromName(utf8));
    }
    return positions;
}

}  // namespace sonvik
