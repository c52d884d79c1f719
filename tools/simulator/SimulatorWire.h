// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// The simulator's own framing and helpers, shared by its two units.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/simulator/ReceiverSimulator.h"

namespace sonvik::sim::wire {

// The wire format, written out independently of the editor's framing code.
inline constexpr uint8_t kConnectReq = 0xE1, kConnectAck = 0xE2, kHeaderReq = 0xE3,
                         kHeaderAck = 0xE4, kHeaderNack = 0xE5, kHeaderRcvAck = 0xE6,
                         kDataReq = 0xE7, kDataAck = 0xE8, kDataNack = 0xE9, kDataRcvAck = 0xEA,
                         kSuccessTerminateReq = 0xEB, kFailTerminateReq = 0xEC,
                         kTerminateAck = 0xED, kConnectReAck = 0xEF;
// The receiver role checks this value, little-endian, in a header's first four bytes. The sender
// role writes it into every header it sends.
inline constexpr uint32_t kMagic = 0x04212500;
// A packet is one lead byte, 1021 payload bytes, then a two-byte sum at 1022 and 1023. A header's
// 32-bit sum sits at offset 60.
inline constexpr size_t kHeaderSize = 64, kPacketSize = 1024, kSlice = 1021;
// The receiver role answers HEADER_NACK to a header announcing a longer body.
inline constexpr uint32_t kLargestBody = 0xE0000;
// Bytes that are no control code and no lead byte.
inline constexpr uint8_t kGarbage[] = {0x00, 0x55, 0xAA, 0xFF, 0x10, 0x7E};

inline uint32_t Le32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
inline void SetLe32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
// The unsigned total wraps modulo 2^32. Bytes 60 to 63, where the sum itself is stored, are left
// out.
inline uint32_t SumOf60(const uint8_t* header) {
    uint32_t sum = 0;
    for (size_t i = 0; i < 60; ++i) sum += header[i];
    return sum;
}
// A header whose model code, at offset 20, is not in this set gets HEADER_NACK.
inline bool KnownModel(uint32_t code) {
    for (uint32_t known : {0x5u, 0x209u, 0x8209u, 0x300005u, 0x400005u, 0x600005u, 0x600009u}) {
        if (code == known) return true;
    }
    return false;
}
// Only the low 16 bits of the payload sum count, high byte first. For example, a payload of all
// 0xFF sums to 260355 = 0x3F903, giving 0xF9 then 0x03.
inline bool PacketGood(const uint8_t* packet) {
    uint32_t sum = 0;
    for (size_t i = 1; i <= kSlice; ++i) sum += packet[i];
    return packet[0] == 0x47 && packet[1022] == ((sum >> 8) & 0xFF) && packet[1023] == (sum & 0xFF);
}
// Two uppercase hex digits follow the prefix, as in the transcript's "e:E1".
inline std::string Hex(const char* prefix, uint8_t byte) {
    char text[16];
    std::snprintf(text, sizeof text, "%s%02X", prefix, byte);
    return text;
}
// kLastPacket in the list matches whichever packet is last in this transfer.
inline bool Listed(const std::vector<uint32_t>& list, uint32_t packet, uint32_t last) {
    for (uint32_t k : list) {
        if (k == packet || (k == kLastPacket && packet == last)) return true;
    }
    return false;
}
// Only the first matching entry is removed, so a packet listed twice triggers its fault twice.
inline void Unlist(std::vector<uint32_t>& list, uint32_t packet, uint32_t last) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (*it == packet || (*it == kLastPacket && packet == last)) {
            list.erase(it);
            return;
        }
    }
}

}  // namespace sonvik::sim::wire
