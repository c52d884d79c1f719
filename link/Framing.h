// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// What travels on the line: single-byte control codes, one 64-byte header
// packet (the file header, little-endian) and 1024-byte data packets
// (lead byte, 1021 body bytes, a 16-bit sum sent high byte first).
#include <cstdint>

#include "database/Conversion.h"  // HeaderSum
#include "database/ModelCode.h"

namespace sonvik {

// Sent by the data sender: CONNECT_REQ, CONNECT_RE_ACK, HEADER_RCV_ACK,
// DATA_RCV_ACK, TERMINATE_ACK; every other code by the data receiver.
inline constexpr uint8_t CONNECT_REQ = 0xE1;
inline constexpr uint8_t CONNECT_ACK = 0xE2;
inline constexpr uint8_t HEADER_REQ = 0xE3;
inline constexpr uint8_t HEADER_ACK = 0xE4;
inline constexpr uint8_t HEADER_NACK = 0xE5;
inline constexpr uint8_t HEADER_RCV_ACK = 0xE6;
inline constexpr uint8_t DATA_REQ = 0xE7;
inline constexpr uint8_t DATA_ACK = 0xE8;
inline constexpr uint8_t DATA_NACK = 0xE9;
inline constexpr uint8_t DATA_RCV_ACK = 0xEA;
inline constexpr uint8_t SUCCESS_TERMINATE_REQ = 0xEB;
inline constexpr uint8_t FAIL_TERMINATE_REQ = 0xEC;
inline constexpr uint8_t TERMINATE_ACK = 0xED;
inline constexpr uint8_t CONNECT_RE_ACK = 0xEF;

inline constexpr uint32_t kHeaderPacketSize = 64;
inline constexpr uint32_t kDataPacketSize = 1024;
inline constexpr uint32_t kPacketPayload = 1021;
inline constexpr uint8_t kPacketLead = 0x47;

// floor(bodyLength / 1021): the last packet always exists, empty when the
// body is a whole number of slices.
uint32_t LastPacketIndex(uint32_t bodyLength);

// Packet `index` of the body: lead byte, the slice (zero-filled past the
// body's end), the slice's sum modulo 65536 high byte first.
// REQUIRES: packet holds kDataPacketSize bytes.
void BuildDataPacket(const uint8_t* body, uint32_t bodyLength, uint32_t index, uint8_t* packet);

// Lead byte 0x47 and a matching sum over bytes 1 to 1021.
bool CheckDataPacket(const uint8_t* packet);

// The header the editor sends: magic, brand and tag texts, the model code,
// the body length and the sum of bytes 0 to 59. REQUIRES: 64 bytes.
void BuildHeaderPacket(ModelCode modelCode, uint32_t bodyLength, uint8_t* header);

}  // namespace sonvik
