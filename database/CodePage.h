// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// Which bytes of the receiver's code page start a double-byte character. The
// degree-sign rule and every name cut need this and nothing more.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace sonvik {

class CodePage {
public:
    // CP949, the default: lead bytes 0x81 to 0xFE, 0xA1 0xC6 is the degree sign.
    CodePage();
    // A built-in code page by name (CP949/UHC, CP936/GBK, CP950/BIG5,
    // CP932/SHIFT_JIS, and single-byte ones such as CP1252 or LATIN1).
    static std::optional<CodePage> Named(std::string_view name);
    // A code page whose lead bytes were found elsewhere (for instance by
    // probing a converter).
    static CodePage WithLeadBytes(std::string name, const std::array<bool, 256>& leadBytes);

    const std::string& name() const { return name_; }
    bool IsLeadByte(uint8_t byte) const { return lead_[byte]; }

    // Code-page bytes as UTF-8 for a message that quotes a name. The reader
    // is set by whoever has a converter (text::CodePageByName); without one,
    // bytes outside ASCII show as \xHH.
    using Reader = std::string (*)(std::string_view codePage, std::span<const uint8_t> bytes);
    void setReader(Reader reader) { reader_ = reader; }
    std::string Read(std::span<const uint8_t> bytes) const;

    // Length of the longest prefix of `text` (length `length`) that holds only
    // whole characters and is at most `limit` bytes long.
    size_t WholeCharacterPrefix(const uint8_t* text, size_t length, size_t limit) const;

private:
    std::string name_;
    std::array<bool, 256> lead_{};
    Reader reader_ = nullptr;
};

}  // namespace sonvik
