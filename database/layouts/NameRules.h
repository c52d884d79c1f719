// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// How texts move between a record format and the common model: the name
// rule, the labels' rule and the receiver's one-byte degree sign.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "database/ChannelDatabase.h"
#include "database/CodePage.h"

namespace sonvik::codecs {

// The name rule: the text up to its first NUL, at most `length` bytes, the
// rest of the `length` bytes NUL.
inline void MoveName(uint8_t* target, size_t length, const uint8_t* source, size_t sourceField) {
    const size_t n = std::min(FieldText(source, sourceField).size(), length);
    std::memcpy(target, source, n);
    std::memset(target + n, 0, length - n);
}

// Labels move up to and including their NUL; what follows it stays.
inline void MoveLabel(uint8_t* target, const uint8_t* source, size_t field) {
    std::memcpy(target, source, std::min(FieldText(source, field).size() + 1, field));
}

// Receiver name to common name: every receiver degree byte becomes the
// two-byte degree sign. A result longer than the field loses its tail, but
// never half a character: a degree sign that would be cut in two is dropped.
void MoveNameFromReceiver(uint8_t* target, size_t length, const uint8_t* source, size_t sourceField,
                          const CodePage& codePage);

// Common name to receiver name: every two-byte degree sign that starts a
// character becomes the receiver's single degree byte.
void MoveNameToReceiver(uint8_t* target, size_t length, const uint8_t* source, size_t sourceField,
                        const CodePage& codePage);

}  // namespace sonvik::codecs
