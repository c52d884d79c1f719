// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// The check a downloaded image gets before anything takes it: the packet sums
// miss some damage (two flips that cancel in a 16-bit sum) that the CRC-32 of
// every section shows.
#include <cstdint>
#include <span>
#include <string>

namespace sonvik {

// "The received database has damaged sections: programs (usedChecksum at
// 0x051120), ..." naming every section whose stored checksum does not match
// its bytes, or empty when all match. REQUIRES: CheckImage accepted it.
std::string DamagedSectionsText(std::span<const uint8_t> image);

}  // namespace sonvik
