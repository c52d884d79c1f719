// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "database/CodePage.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace sonvik {
namespace {

std::array<bool, 256> LeadRange(std::initializer_list<std::pair<int, int>> ranges) {
    std::array<bool, 256> lead{};
    for (auto [first, last] : ranges) {
        for (int b = first; b <= last; ++b) lead[static_cast<size_t>(b)] = true;
    }
    return lead;
}

std::string Upper(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return out;
}

}  // namespace

CodePage::CodePage() : name_("CP949"), lead_(LeadRange({{0x81, 0xFE}})) {}

std::optional<CodePage> CodePage::Named(std::string_view name) {
    const std::string key = Upper(name);
    if (key == "CP949" || key == "UHC") {
        return WithLeadBytes(key, LeadRange({{0x81, 0xFE}}));
    }
    if (key == "EUC-KR" || key == "EUCKR") {
        return WithLeadBytes(key, LeadRange({{0xA1, 0xFE}}));
    }
    if (key == "CP936" || key == "GBK" || key == "GB18030" || key == "CP950" || key == "BIG5") {
        return WithLeadBytes(key, LeadRange({{0x81, 0xFE}}));
    }
    if (key == "CP932" || key == "SHIFT_JIS" || key == "SHIFT-JIS" || key == "SJIS") {
        return WithLeadBytes(key, LeadRange({{0x81, 0x9F}, {0xE0, 0xFC}}));
    }
    if (key == "LATIN1" || key == "ISO-8859-1" || key == "CP1252" || key == "WINDOWS-1252" ||
        key == "ASCII" || key.rfind("ISO-8859-", 0) == 0 || key.rfind("CP125", 0) == 0) {
        return WithLeadBytes(key, {});
    }
    return std::nullopt;
}

CodePage CodePage::WithLeadBytes(std::string name, const std::array<bool, 256>& leadBytes) {
    CodePage page;
    page.name_ = std::move(name);
    page.lead_ = leadBytes;
    return page;
}

// Without a reader, bytes 0x20 to 0x7E are copied as they are and every other byte becomes four
// characters, so 0xC6 reads as "\xC6"; hex holds those four plus the terminator.
std::string CodePage::Read(std::span<const uint8_t> bytes) const {
    if (reader_) return reader_(name_, bytes);
    std::string text;
    for (uint8_t b : bytes) {
        if (b >= 0x20 && b < 0x7F) {
            text += static_cast<char>(b);
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", b);
            text += hex;
        }
    }
    return text;
}

size_t CodePage::WholeCharacterPrefix(const uint8_t* text, size_t length, size_t limit) const {
    size_t i = 0;
    while (i < length) {
        // A lead byte in the last position counts as one byte, since no trail byte follows it.
        // With CP949, bytes 41 B0 A1 42 and limit 2: 0x41 takes i to 1, then the pair B0 A1 would
        // end at 3 > 2, so the result is 1.
        const size_t width = (IsLeadByte(text[i]) && i + 1 < length) ? 2 : 1;
        if (i + width > limit) break;
        i += width;
    }
    // The result never exceeds length or limit, and ends on a character boundary.
    return i;
}

}  // namespace sonvik
