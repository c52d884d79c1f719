// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// Converts names between the receiver's code-page bytes and display text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "database/ChannelDatabase.h"
#include "database/CodePage.h"

namespace sonvik {

class TextCodec {
public:
    virtual ~TextCodec() = default;
    // `bytes` is a fixed-length field: the text ends at the first NUL or at `length`.
    virtual std::string ToDisplay(const uint8_t* bytes, size_t length) const = 0;
    // Characters the code page cannot hold become '?'.
    virtual std::vector<uint8_t> FromDisplay(std::string_view text) const = 0;
    virtual const CodePage& codePage() const = 0;
};

// `text` cut to at most `limit` bytes, never inside a double-byte character.
std::vector<uint8_t> CutToField(const CodePage& codePage, std::vector<uint8_t> text, size_t limit);

// Byte-for-byte comparison of a field's contents with `text`.
bool FieldEquals(const uint8_t* field, size_t fieldLength, const std::vector<uint8_t>& text);

}  // namespace sonvik
