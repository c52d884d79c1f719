// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "database/layouts/NameRules.h"

#include "database/SatelliteNames.h"

namespace sonvik::codecs {

void MoveNameFromReceiver(uint8_t* target, size_t length, const uint8_t* source, size_t sourceField,
                          const CodePage& codePage) {
    // Only satellite names take this rule; a longer source never overruns the buffers.
    const size_t n = std::min(FieldText(source, sourceField).size(), size_t{kSatelliteNameLength});
    // Twice the cap, since each degree byte grows to two bytes and every other byte is copied
    // once.
    uint8_t grown[2 * kSatelliteNameLength];
    size_t g = 0;
    for (size_t i = 0; i < n;) {
        if (source[i] == kReceiverDegree) {
            grown[g++] = kDegreeLead;
            grown[g++] = kDegreeTrail;
            i += 1;
        } else if (codePage.IsLeadByte(source[i]) && i + 1 < n) {
            // A lead byte with a following byte moves as a pair, so its trail byte is never taken
            // for a degree byte; a lead byte in the last position moves alone.
            grown[g++] = source[i];
            grown[g++] = source[i + 1];
            i += 2;
        } else {
            grown[g++] = source[i++];
        }
    }
    // For example, with length 21, a 20-byte name holding two degree bytes grows to 22 bytes, so
    // it is cut back to the whole characters that fit in 21 bytes.
    const size_t keep = g <= length ? g : codePage.WholeCharacterPrefix(grown, g, length);
    std::memcpy(target, grown, keep);
    std::memset(target + keep, 0, length - keep);
}

void MoveNameToReceiver(uint8_t* target, size_t length, const uint8_t* source, size_t sourceField,
                        const CodePage& codePage) {
    const size_t n = std::min(FieldText(source, sourceField).size(), size_t{kSatelliteNameLength});
    // n bytes suffice, since each step emits at most as many bytes as it consumes.
    uint8_t shrunk[kSatelliteNameLength];
    size_t s = 0;
    for (size_t i = 0; i < n;) {
        if (source[i] == kDegreeLead && i + 1 < n && source[i + 1] == kDegreeTrail) {
            shrunk[s++] = kReceiverDegree;
            i += 2;
        } else if (codePage.IsLeadByte(source[i]) && i + 1 < n) {
            shrunk[s++] = source[i];
            shrunk[s++] = source[i + 1];
            i += 2;
        } else {
            shrunk[s++] = source[i++];
        }
    }
    MoveName(target, length, shrunk, s);
}

}  // namespace sonvik::codecs
