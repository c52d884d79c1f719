// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

#include <cstddef>
#include <cstdint>

namespace sonvik {

// CRC-32/MPEG-2: polynomial 0x04C11DB7, initial value 0xFFFFFFFF as passed by
// the callers, input and output not reflected, no final XOR.
// Check value: "123456789" gives 0x0376E6E7. Calls chain: the result of one call
// may be the initial value of the next; a length of 0 returns `initial`.
uint32_t Crc32Mpeg(uint32_t initial, const uint8_t* bytes, size_t length);

// The byte-at-a-time table path, kept for machines without the accelerated
// library and to cross-check it.
uint32_t Crc32MpegPortable(uint32_t initial, const uint8_t* bytes, size_t length);

// The CRC after `length` further zero bytes, in O(log length) steps, so the
// mostly empty areas of a table section cost next to nothing.
uint32_t Crc32MpegZeros(uint32_t crc, size_t length);

// True when Crc32Mpeg runs on the accelerated library.
bool Crc32MpegAccelerated();

}  // namespace sonvik
