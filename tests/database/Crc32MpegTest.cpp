// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "database/Crc32Mpeg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace sonvik {
namespace {

// The nine ASCII digits over which CRC check values are commonly given.
const uint8_t kCheckInput[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};

// The dispatching and the portable functions must both give the known result from the all-ones
// start value.
TEST(Crc32Mpeg, PublishedCheckValue) {
    EXPECT_EQ(Crc32Mpeg(0xFFFFFFFF, kCheckInput, sizeof kCheckInput), 0x0376E6E7u);
    EXPECT_EQ(Crc32MpegPortable(0xFFFFFFFF, kCheckInput, sizeof kCheckInput), 0x0376E6E7u);
}

// A zero length returns the start value unchanged for any start, even with a null pointer, so no
// byte is read.
TEST(Crc32Mpeg, ZeroLengthReturnsInitialValue) {
    for (uint32_t initial : {0xFFFFFFFFu, 0u, 0x12345678u}) {
        EXPECT_EQ(Crc32Mpeg(initial, kCheckInput, 0), initial);
        EXPECT_EQ(Crc32Mpeg(initial, nullptr, 0), initial);
        EXPECT_EQ(Crc32MpegPortable(initial, kCheckInput, 0), initial);
    }
}

// The accelerated path must be the very same register as the table: same
// results for any length and start value, and when calls are chained.
TEST(Crc32Mpeg, AcceleratedAgreesWithPortable) {
    // Records whether an accelerated path exists on this machine, so a report shows what was
    // compared.
    RecordProperty("accelerated", Crc32MpegAccelerated() ? "yes" : "no");
    // A fixed seed keeps the data, start values and offsets the same on every run.
    std::mt19937 rng(7);
    std::vector<uint8_t> data(1 << 20);
    for (auto& b : data) b = static_cast<uint8_t>(rng());

    // Every length up to 300 covers each short tail; the listed larger ones sit around powers of
    // two and reach the whole buffer.
    std::vector<size_t> lengths;
    for (size_t n = 0; n <= 300; ++n) lengths.push_back(n);
    for (size_t n : {511u, 512u, 513u, 1023u, 4096u, 65537u, 917504u, 1u << 20}) {
        lengths.push_back(n);
    }
    for (size_t length : lengths) {
        const uint32_t initial = static_cast<uint32_t>(rng());
        const size_t offset = rng() % 16;  // unaligned starts too
        // The length is clamped so offset plus length stays in the buffer; for example, a length
        // of 1<<20 at offset 5 gives n = 1048571.
        const size_t n = std::min(length, data.size() - offset);
        ASSERT_EQ(Crc32Mpeg(initial, data.data() + offset, n),
                  Crc32MpegPortable(initial, data.data() + offset, n))
            << "length " << n << ", offset " << offset;
    }

    // Feeding the first part's result in as the start value for the rest must equal one pass over
    // the whole. When total is 0, cut is 0, which avoids a modulo by zero.
    for (int round = 0; round < 200; ++round) {
        const size_t total = rng() % 20000;
        const size_t cut = total ? rng() % total : 0;
        const uint32_t whole = Crc32Mpeg(0xFFFFFFFF, data.data(), total);
        const uint32_t chained =
            Crc32Mpeg(Crc32Mpeg(0xFFFFFFFF, data.data(), cut), data.data() + cut, total - cut);
        ASSERT_EQ(chained, whole) << "total " << total << ", cut " << cut;
        ASSERT_EQ(whole, Crc32MpegPortable(0xFFFFFFFF, data.data(), total));
    }
}

TEST(Crc32Mpeg, ZerosEqualFeedingZeroBytes) {
    // A zero buffer as long as the largest length tested below.
    const std::vector<uint8_t> zeros(917504, 0);
    std::mt19937 rng(11);
    for (size_t length : {0u, 1u, 2u, 3u, 4u, 7u, 8u, 255u, 256u, 4096u, 7812u, 234356u, 917504u}) {
        const uint32_t crc = static_cast<uint32_t>(rng());
        // Crc32MpegZeros(crc, n) must equal feeding n zero bytes, for a random register each time.
        EXPECT_EQ(Crc32MpegZeros(crc, length), Crc32MpegPortable(crc, zeros.data(), length))
            << "length " << length;
    }
    // A zero register stays zero over any run of zero bytes.
    EXPECT_EQ(Crc32MpegZeros(0, 1000), 0u);
}

}  // namespace
}  // namespace sonvik
