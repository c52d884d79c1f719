// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "text/TextCodec.h"

#include <algorithm>
#include <cstring>

namespace sonvik {

size_t FieldTextLength(const uint8_t* field, size_t fieldLength) {
    const uint8_t* end = std::find(field, field + fieldLength, uint8_t{0});
    return static_cast<size_t>(end - field);
}

std::vector<uint8_t> CutToField(const CodePage& codePage, std::vector<uint8_t> text, size_t limit) {
    text.resize(codePage.WholeCharacterPrefix(text.data(), text.size(), limit));
    return text;
}

bool FieldEquals(const uint8_t* field, size_t fieldLength, const std::vector<uint8_t>& text) {
    const size_t length = FieldTextLength(field, fieldLength);
    return length == text.size() && std::equal(field, field + length, text.begin());
}

}  // namespace sonvik
