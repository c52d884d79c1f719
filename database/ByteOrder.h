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
// Runs of 16-bit words, as a record's PID table: one copy on a little-endian host.
inline void PutLE16s(uint8_t* p, const uint16_t* v, size_t n) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(p, v, n * sizeof *v);
    } else {
        for (size_t i = 0; i < n; ++i) PutLE16(p + 2 * i, v[i]);
    }
}
inline void GetLE16s(const uint8_t* p, uint16_t* v, size_t n) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(v, p, n * sizeof *v);
    } else {
        for (size_t i = 0; i < n; ++i) v[i] = GetLE16(p + 2 * i);
    }
}
inline uint16_t GetBE16(const uint8_t* p) {
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}
inline void PutBE16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v >> 8);
    p[1] = static_cast<uint8_t>(v);
}

}  // namespace sonvik
