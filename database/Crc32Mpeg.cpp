// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "database/Crc32Mpeg.h"

#include <array>

#if SONVIK_HAVE_ISAL
#include <isa-l/crc.h>
#endif

namespace sonvik {
namespace {

// Entry i: i in the top byte, then eight shifts left, XOR-ing the polynomial
// whenever a one falls out.
constexpr std::array<uint32_t, 256> MakeTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t value = i << 24;
        for (int bit = 0; bit < 8; ++bit) {
            value = (value & 0x80000000u) ? (value << 1) ^ 0x04C11DB7u : value << 1;
        }
        table[i] = value;
    }
    return table;
}

constexpr std::array<uint32_t, 256> kTable = MakeTable();
static_assert(kTable[1] == 0x04C11DB7u);
static_assert(kTable[255] == 0xB1F740B4u);

}  // namespace

uint32_t Crc32MpegPortable(uint32_t initial, const uint8_t* bytes, size_t length) {
    uint32_t crc = initial;
    for (size_t i = 0; i < length; ++i) {
        crc = (crc << 8) ^ kTable[((crc >> 24) ^ bytes[i]) & 0xFFu];
    }
    return crc;
}

uint32_t Crc32Mpeg(uint32_t initial, const uint8_t* bytes, size_t length) {
#if SONVIK_HAVE_ISAL
    // ISA-L's crc32_ieee complements on entry and exit; undo both so the
    // register runs exactly as in the table path.
    if (length == 0) return initial;
    return ~crc32_ieee(~initial, bytes, static_cast<uint64_t>(length));
#else
    return Crc32MpegPortable(initial, bytes, length);
#endif
}

namespace {

constexpr uint32_t kPolynomial = 0x04C11DB7u;

// a * b modulo the generator, both as polynomials of degree below 32, most
// significant bit first.
uint32_t MultiplyModulo(uint32_t a, uint32_t b) {
    uint32_t product = 0;
    for (int bit = 31; bit >= 0; --bit) {
        product = (product & 0x80000000u) ? (product << 1) ^ kPolynomial : product << 1;
        if ((b >> bit) & 1u) product ^= a;
    }
    return product;
}

}  // namespace

uint32_t Crc32MpegZeros(uint32_t crc, size_t length) {
    // Feeding n zero bytes multiplies the register by x^(8n).
    uint32_t power = 1;
    uint32_t base = 0x100;  // x^8
    for (size_t n = length; n != 0; n >>= 1) {
        if (n & 1u) power = MultiplyModulo(power, base);
        base = MultiplyModulo(base, base);
    }
    return MultiplyModulo(crc, power);
}

bool Crc32MpegAccelerated() {
#if SONVIK_HAVE_ISAL
    return true;
#else
    return false;
#endif
}

}  // namespace sonvik
