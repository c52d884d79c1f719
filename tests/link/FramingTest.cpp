// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "link/Framing.h"
#include "link/TransferRequests.h"
#include "link/UploadTransfer.h"

namespace sonvik {
namespace {

// The fourteen codes are compared as one array, so a failure prints both lists side by side. They
// run from 0xE1 to 0xED in order, and CONNECT_RE_ACK alone takes 0xEF, skipping 0xEE.
TEST(FramingTest, ControlCodesHaveTheirWireValues) {
    const std::array<uint8_t, 14> codes = {
        CONNECT_REQ,           CONNECT_ACK,        HEADER_REQ,    HEADER_ACK,    HEADER_NACK,
        HEADER_RCV_ACK,        DATA_REQ,           DATA_ACK,      DATA_NACK,     DATA_RCV_ACK,
        SUCCESS_TERMINATE_REQ, FAIL_TERMINATE_REQ, TERMINATE_ACK, CONNECT_RE_ACK};
    const std::array<uint8_t, 14> wire = {0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7,
                                          0xE8, 0xE9, 0xEA, 0xEB, 0xEC, 0xED, 0xEF};
    EXPECT_EQ(codes, wire);
}

// One packet to check: the body length, the packet's index, and how many body bytes the packet
// should carry before its zero fill begins.
struct SliceCase {
    uint32_t bodyLength;
    uint32_t packet;
    uint32_t bodyBytes;  // body bytes the packet carries
};

// Lets googletest describe a failing case in words instead of dumping the struct's raw bytes.
void PrintTo(const SliceCase& c, std::ostream* os) {
    *os << "packet " << c.packet << " of a " << c.bodyLength << "-byte body";
}

class DataPacketTest : public ::testing::TestWithParam<SliceCase> {};

TEST_P(DataPacketTest, CarriesItsSliceZeroFilledWithABigEndianSum) {
    const SliceCase c = GetParam();
    std::vector<uint8_t> body(c.bodyLength);
    // The pattern runs from 0x80 to 0xE0 and never yields zero, so a zero written inside the slice
    // cannot pass by accident. Because 1021 mod 97 is 51, neighbouring packets' slices start at
    // different points of the pattern.
    for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<uint8_t>(0x80 + i % 97);
    uint8_t packet[kDataPacketSize];
    // Prefilling with 0xCC means a padding byte the builder forgets to write shows up as 0xCC
    // rather than as the expected zero.
    std::memset(packet, 0xCC, sizeof packet);
    BuildDataPacket(body.data(), c.bodyLength, c.packet, packet);

    EXPECT_EQ(packet[0], 0x47);
    uint32_t sum = 0;
    for (uint32_t i = 0; i < kPacketPayload; ++i) {
        // Packet p carries body bytes starting at p * kPacketPayload, and every payload byte past
        // bodyBytes must be zero. For example, packet 1 of the 1022-byte body holds body[1021]
        // followed by 1020 zeros.
        const uint8_t want = i < c.bodyBytes ? body[c.packet * kPacketPayload + i] : 0;
        // ASSERT stops at the first wrong byte instead of reporting up to 1021 failures.
        ASSERT_EQ(packet[1 + i], want) << "payload byte " << i;
        sum += want;
    }
    // The payload's byte sum is written high byte first into the last two bytes, and only its low
    // 16 bits are kept.
    EXPECT_EQ(packet[1022], (sum >> 8) & 0xFF);
    EXPECT_EQ(packet[1023], sum & 0xFF);
    EXPECT_TRUE(CheckDataPacket(packet));
}

// LastPacketIndex is the body length divided by 1021 and rounded down, so a body that is an exact
// multiple of 1021 ends with an empty packet. In the 917504-byte case, packet 898 holds 917504 -
// 916858 = 646 bytes, while packet 450 lies wholly inside the body.
INSTANTIATE_TEST_SUITE_P(Slices, DataPacketTest,
                         ::testing::Values(SliceCase{0, 0, 0},        // one empty packet
                                           SliceCase{1021, 0, 1021},  // full first packet
                                           SliceCase{1021, 1, 0},     // then an empty last one
                                           SliceCase{1022, 1, 1},     // one byte in the last
                                           SliceCase{2042, 2, 0},
                                           SliceCase{917504, 898, 917504 - 898 * 1021},
                                           SliceCase{917504, 450, 1021}),
                         [](const auto& param) {
                             // Names such as Body917504Packet898 must be unique within the suite,
                             // so both fields go into them.
                             return "Body" + std::to_string(param.param.bodyLength) + "Packet" +
                                    std::to_string(param.param.packet);
                         });

// The index counts the whole 1021-byte payloads in the body. For 100000 bytes that is 97.9,
// rounded down to 97. A body of exactly 1021 already gives 1, because a filled packet is followed
// by an empty one.
TEST(FramingTest, LastPacketIndexIsTheWholeSlicesOfTheBody) {
    EXPECT_EQ(LastPacketIndex(0), 0u);
    EXPECT_EQ(LastPacketIndex(1020), 0u);
    EXPECT_EQ(LastPacketIndex(1021), 1u);
    EXPECT_EQ(LastPacketIndex(1022), 1u);
    EXPECT_EQ(LastPacketIndex(2042), 2u);
    EXPECT_EQ(LastPacketIndex(100000), 97u);
    EXPECT_EQ(LastPacketIndex(917504), 898u);
}

// An all-0xFF payload makes the sum overflow 16 bits and checks that it is stored high byte first.
TEST(FramingTest, SumOfAllOnesPayloadWrapsAndGoesHighByteFirst) {
    std::vector<uint8_t> body(1021, 0xFF);
    uint8_t packet[kDataPacketSize];
    BuildDataPacket(body.data(), 1021, 0, packet);
    EXPECT_EQ(packet[1022], 0xF9);  // 1021 * 255 mod 65536 = 0xF903
    EXPECT_EQ(packet[1023], 0x03);
}

TEST(FramingTest, CheckRefusesAWrongLeadAWrongByteOrASwappedSum) {
    std::vector<uint8_t> body(1500);
    for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<uint8_t>(i);
    uint8_t good[kDataPacketSize];
    BuildDataPacket(body.data(), 1500, 0, good);
    // The swapped-sum case below only proves something if the two sum bytes differ.
    ASSERT_NE(good[1022], good[1023]);

    uint8_t packet[kDataPacketSize];
    std::memcpy(packet, good, sizeof packet);
    packet[0] = 0x46;  // sum still right
    EXPECT_FALSE(CheckDataPacket(packet));

    std::memcpy(packet, good, sizeof packet);
    // Flipping one bit of a payload byte shifts the sum by 16, so only the checksum can catch this
    // change.
    packet[500] ^= 0x10;
    EXPECT_FALSE(CheckDataPacket(packet));

    std::memcpy(packet, good, sizeof packet);
    // The same two bytes in the wrong order must be refused, so the check has to read the sum
    // big-endian.
    std::swap(packet[1022], packet[1023]);
    EXPECT_FALSE(CheckDataPacket(packet));
}

TEST(FramingTest, HeaderSumCoversBytesZeroToFiftyNineOnly) {
    uint8_t header[64] = {};
    EXPECT_EQ(HeaderSum(header), 0u);
    std::memset(header, 0xFF, sizeof header);
    EXPECT_EQ(HeaderSum(header), 15300u);  // 60 * 255; bytes 60-63 not counted
}

TEST(FramingTest, HeaderPacketHasTheSendersFixedLayout) {
    uint8_t header[64];
    // The 0xCC fill proves the builder writes all 64 bytes, including the zero bytes 62 and 63.
    std::memset(header, 0xCC, sizeof header);
    // As the expected bytes show, the first argument lands little-endian at bytes 20 to 23, and
    // the second, the body length, at bytes 28 to 31.
    BuildHeaderPacket(0x300005, 0xE0000, header);
    const uint8_t want[60] = {
        0x00, 0x25, 0x21, 0x04, 'T', 'e',  's',  'u',  'l',  0,   0,   0,   0,   0,    0,
        0,    0,    0,    0,    0,   0x05, 0x00, 0x30, 0x00, 0,   0,   0,   0,   0x00, 0x00,
        0x0E, 0x00, 0,    'Q',  'V', 'S',  '1',  0,    'Q',  'V', 'H', '1', 0,   0,    0,
        0,    0,    0,    'A',  'A', 'A',  'A',  'A',  'A',  'A', 'A', 'A', 'A', 'A',  0};
    EXPECT_EQ(0, std::memcmp(header, want, sizeof want));
    // The header sum is taken over the 60 expected bytes and compared with bytes 60 and 61.
    uint32_t sum = 0;
    for (uint8_t b : want) sum += b;
    EXPECT_EQ(header[60], sum & 0xFF);  // little-endian, unlike the packet sum
    EXPECT_EQ(header[61], (sum >> 8) & 0xFF);
    EXPECT_EQ(header[62], 0);
    EXPECT_EQ(header[63], 0);
}

// A 0-byte body and a 1020-byte body both fit one packet and both get 2 seconds. FormatClock
// writes the result as mm:ss.
TEST(FramingTest, ExpectedTimeFollowsTheBodyLengthOnly) {
    EXPECT_EQ(FormatClock(ExpectedSeconds(100000)), "00:12");
    EXPECT_EQ(FormatClock(ExpectedSeconds(917504)), "01:52");
    EXPECT_EQ(FormatClock(ExpectedSeconds(0)), "00:02");
    EXPECT_EQ(FormatClock(ExpectedSeconds(1020)), "00:02");
    EXPECT_EQ(FormatClock(75 * 60 + 3), "75:03");  // minutes are not wrapped
}

}  // namespace
}  // namespace sonvik
