// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// Every multi-byte read and write of an image goes through these helpers.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace sonvik {

inline uint16_t GetLE16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
inline uint32_t GetLE32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
// On a little-endian host a store is one move; the byte-wise form is for others.
inline void PutLE16(uint8_t* p, uint16_t v) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(p, &v, sizeof v);
    } else {
        p[0] = static_cast<uint8_t>(v);
        p[1] = static_cast<uint8_t>(v >> 8);
    }
}
inline void PutLE32(uint8_t* p, uint32_t v) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(p, &v, sizeof v);
    } else {
        p[0] = static_cast<uint8_t>(v);
        p[1] = static_cast<uint8_t>(v >> 8);
        p[2] = static_cast<uint8_t>(v >> 16);
        p[3] = static_cast<uint8_t>(v >> 24);
    }
}
// A run of `count` values of `size` bytes each between little-endian image
// bytes and native order; values of other sizes than 2 and 4 are byte groups
// and copy as they are. One copy on a little-endian host.
inline void GetLERun(const uint8_t* p, uint8_t* out, size_t count, size_t size) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(out, p, count * size);
    } else {
        for (size_t i = 0; i < count; ++i) {
            for (size_t b = 0; b < size; ++b) {
                out[i * size + b] =
                    (size == 2 || size == 4) ? p[i * size + size - 1 - b] : p[i * size + b];
            }
        }
    }
}
inline void PutLERun(uint8_t* p, const uint8_t* values, size_t count, size_t size) {
    GetLERun(values, p, count, size);  // reversing each value is its own inverse
}
inline uint16_t GetBE16(const uint8_t* p) {
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}
inline void PutBE16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v >> 8);
    p[1] = static_cast<uint8_t>(v);
}

}  // namespace sonvik
