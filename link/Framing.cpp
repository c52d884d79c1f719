// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "link/Framing.h"

#include <cstring>

#include "database/ByteOrder.h"

namespace sonvik {

namespace {

// Adds bytes 1 to 1021, the slice without the lead byte, and keeps the low 16 bits. For example,
// 1021 bytes of 0xFF make 260355, which is stored as 63747.
uint16_t PayloadSum(const uint8_t* packet) {
    uint32_t sum = 0;
    for (uint32_t i = 1; i <= kPacketPayload; ++i) sum += packet[i];
    return static_cast<uint16_t>(sum);
}

}  // namespace

// A body of 2042 bytes gives index 2, so the third packet carries no body bytes. A body of 0 bytes
// gives index 0.
uint32_t LastPacketIndex(uint32_t bodyLength) {
    return bodyLength / kPacketPayload;
}

void BuildDataPacket(const uint8_t* body, uint32_t bodyLength, uint32_t index, uint8_t* packet) {
    std::memset(packet, 0, kDataPacketSize);
    packet[0] = kPacketLead;
    // The offset is worked out in 64 bits so that index times 1021 cannot wrap. An index past the
    // body gets no copy and stays zero apart from the lead byte and the sum.
    const uint64_t offset = static_cast<uint64_t>(index) * kPacketPayload;
    if (offset < bodyLength) {
        const uint64_t count = std::min<uint64_t>(kPacketPayload, bodyLength - offset);
        std::memcpy(packet + 1, body + offset, static_cast<size_t>(count));
    }
    // The sum goes into bytes 1022 and 1023 and covers the zero fill as well.
    PutBE16(packet + kPacketPayload + 1, PayloadSum(packet));
}

bool CheckDataPacket(const uint8_t* packet) {
    return packet[0] == kPacketLead && GetBE16(packet + kPacketPayload + 1) == PayloadSum(packet);
}

void BuildHeaderPacket(ModelCode modelCode, uint32_t bodyLength, uint8_t* header) {
    std::memset(header, 0, kHeaderPacketSize);
    PutLE32(header + kHeaderMagicAt, kHeaderMagic);
    std::memcpy(header + 4, "Tesul", 5);
    PutLE32(header + kHeaderModelCodeAt, modelCode);
    PutLE32(header + kHeaderBodyLengthAt, bodyLength);
    std::memcpy(header + 33, "QVS1", 4);
    std::memcpy(header + 38, "QVH1", 4);
    std::memcpy(header + 48, "AAAAAAAAAAA", 11);
    // This is written last because HeaderSum reads the fields already placed above it.
    PutLE32(header + kHeaderSumAt, HeaderSum(header));
}

}  // namespace sonvik
