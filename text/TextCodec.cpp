// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "text/TextCodec.h"

#include <algorithm>
#include <cstring>

namespace sonvik {

std::vector<uint8_t> CutToField(const CodePage& codePage, std::vector<uint8_t> text, size_t limit) {
    // Keeps only the bytes WholeCharacterPrefix allows, so the result can be shorter than limit
    // when a double-byte character straddles it.
    text.resize(codePage.WholeCharacterPrefix(text.data(), text.size(), limit));
    return text;
}

bool FieldEquals(const uint8_t* field, size_t fieldLength, const std::vector<uint8_t>& text) {
    const std::span<const uint8_t> stored = FieldText(field, fieldLength);
    // The four-iterator std::equal also compares lengths, so a stored prefix of text is not equal
    // to it.
    return std::equal(stored.begin(), stored.end(), text.begin(), text.end());
}

}  // namespace sonvik
