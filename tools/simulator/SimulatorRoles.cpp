// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// The two parts the simulator plays: the receiver taking an upload and the
// receiver giving its database, each with the faults it can be told to make.
#include <algorithm>
#include <cstring>
#include <thread>

#include "tools/simulator/ReceiverSimulator.h"
#include "tools/simulator/SimulatorWire.h"

namespace sonvik::sim {

using namespace wire;
using std::chrono::milliseconds;

// The receiver taking an upload: it asks for the header and each packet in
// turn and checks them as a real one would. It keeps no packet numbers: an
// accepted packet is stored as the next one, whichever the editor meant.
void ReceiverSimulator::RunReceiver() {
    const auto failAt = [&](Stage stage) { return faults_.failTerminateAt == stage; };
    const auto hangUpAt = [&](Stage stage, uint32_t k = 0) {
        return faults_.hangUpAt == stage && k == faults_.faultPacket;
    };
    // A receiver waits to be talked to for as long as it is on.
    for (uint8_t byte = 0; byte != kConnectReq;) {
        if (Stopping()) return;
        if (ReadByte(byte, replyTimeout_)) Note(Hex("e:", byte));
    }
    // CONNECT_REQs the editor repeated while nobody listened.
    Purge();
    if (failAt(Stage::kConnect)) return FailTerminate();
    SendCode(kConnectAck);
    // A CONNECT_REQ now means the answer was lost on the way.
    for (uint32_t tries = 0;;) {
        uint8_t byte;
        if (!ReadByte(byte, replyTimeout_)) {
            if (!MayRetry(tries)) return;
            continue;
        }
        Note(Hex("e:", byte));
        if (byte == kConnectReAck) break;
        if (byte == kConnectReq) SendCode(kConnectAck);
    }

    std::vector<uint8_t> header(kHeaderSize);
    for (uint32_t attempt = 0;; ++attempt) {
        if (failAt(Stage::kHeader)) return FailTerminate();
        if (hangUpAt(Stage::kHeader)) return HangUp();
        if (!Ask(kHeaderReq, header)) return;
        ++result_.headersSeen;
        Note("e:HDR");
        if (failAt(Stage::kHeaderReply)) return FailTerminate();
        const bool good = attempt >= faults_.rejectHeaders && Le32(header.data()) == kMagic &&
                          KnownModel(Le32(header.data() + 20)) &&
                          Le32(header.data() + 60) == SumOf60(header.data()) &&
                          Le32(header.data() + 28) <= kLargestBody;
        const uint8_t answer = good ? kHeaderAck : kHeaderNack;
        SendCode(answer);
        if (!Expect(kHeaderRcvAck, answer)) return;
        if (good) break;
    }
    result_.header = header;
    const uint32_t length = Le32(header.data() + 28);
    const uint32_t last = static_cast<uint32_t>(length / kSlice);
    result_.body.assign(length, 0);
    std::vector<uint8_t> packet(kPacketSize);
    for (uint32_t k = 0; k <= last; ++k) {
        for (;;) {
            if (failAt(Stage::kData) && k == faults_.faultPacket) return FailTerminate();
            if (hangUpAt(Stage::kData, k)) return HangUp();
            if (!Ask(kDataReq, packet)) return;
            ++result_.packetsSeen;
            Note("e:PKT" + std::to_string(k));
            if (failAt(Stage::kDataReply) && k == faults_.faultPacket) return FailTerminate();
            bool good = PacketGood(packet.data());
            if (good && Listed(faults_.rejectPackets, k, last)) {
                Unlist(faults_.rejectPackets, k, last);
                good = false;
            }
            bool nackStored = good && Listed(faults_.nackStoredPackets, k, last);
            if (nackStored) Unlist(faults_.nackStoredPackets, k, last);
            const uint8_t answer = good && !nackStored ? kDataAck : kDataNack;
            SendCode(answer);
            if (!Expect(kDataRcvAck, answer)) return;
            if (!good) continue;
            const size_t at = size_t(k) * kSlice;
            std::copy_n(packet.begin() + 1, std::min<size_t>(kSlice, length - at),
                        result_.body.begin() + static_cast<ptrdiff_t>(at));
            break;
        }
    }
    if (failAt(Stage::kTerminate)) return FailTerminate();
    SendCode(kSuccessTerminateReq);
    if (Expect(kTerminateAck, kSuccessTerminateReq)) result_.completed = true;
}

void ReceiverSimulator::SendHeader(const uint8_t* header, uint32_t attempt) {
    uint8_t sent[kHeaderSize];
    std::copy_n(header, kHeaderSize, sent);
    if (attempt < faults_.wrongMagicHeaders) SetLe32(sent, 0x12345678);
    SetLe32(sent + 60, SumOf60(sent) + (faults_.wrongHeaderSum ? 1 : 0));
    Send(sent, kHeaderSize);
    Note("r:HDR");
    ++result_.headersSeen;
}

void ReceiverSimulator::SendPacket(const std::vector<uint8_t>& image, uint32_t length, uint32_t k,
                                   bool halfOnly) {
    const uint32_t last = static_cast<uint32_t>(length / kSlice);
    uint8_t packet[kPacketSize];
    packet[0] = 0x47;
    std::memset(packet + 1, 0, kSlice);
    const size_t at = size_t(k) * kSlice;
    std::copy_n(image.begin() + static_cast<ptrdiff_t>(kHeaderSize + at),
                std::min<size_t>(kSlice, length - at), packet + 1);
    uint32_t sum = 0;
    for (size_t i = 1; i <= kSlice; ++i) sum += packet[i];
    packet[1022] = static_cast<uint8_t>(sum >> 8);
    packet[1023] = static_cast<uint8_t>(sum);
    if (Listed(faults_.corruptPackets, k, last)) {
        Unlist(faults_.corruptPackets, k, last);
        packet[1 + (k * 13) % kSlice] ^= 0x01;
    }
    ++result_.packetsSeen;
    if (halfOnly) {
        Send(packet, kPacketSize / 2);
        Note("r:PKT" + std::to_string(k) + "/2");
        return;
    }
    if (faults_.pauseInPacket == k) {
        faults_.pauseInPacket.reset();
        Send(packet, kPacketSize / 2);
        Note("r:PKT" + std::to_string(k) + "/2");
        std::this_thread::sleep_for(faults_.pause);
        Send(packet + kPacketSize / 2, kPacketSize / 2);
    } else {
        Send(packet, kPacketSize);
    }
    Note("r:PKT" + std::to_string(k));
}

// The receiver giving its database: it opens the transfer, then answers each
// request of the editor as it comes. After a reply time-out of silence it
// sends its last answer again: the editor may not have had it.
void ReceiverSimulator::RunSender() {
    const auto ackAt = [&](Stage stage) { return faults_.terminateAckAt == stage; };
    const auto giveUp = [&] {
        SendCode(kTerminateAck);
        result_.completed = true;
    };
    std::vector<uint8_t> image = image_;
    image.resize(std::max(image.size(), kHeaderSize));
    uint8_t header[kHeaderSize];
    std::copy_n(image.begin(), kHeaderSize, header);
    SetLe32(header, kMagic);
    if (faults_.unknownModel) SetLe32(header + 20, 0x123);
    if (faults_.bodyLength) SetLe32(header + 28, *faults_.bodyLength);
    const uint32_t length = Le32(header + 28);
    image.resize(std::max(image.size(), kHeaderSize + length));
    const uint32_t last = static_cast<uint32_t>(length / kSlice);

    // The editor waits for the opening without limit; ask again now and then.
    uint8_t byte = 0;
    for (;;) {
        if (Stopping()) return;
        SendCode(kConnectReq);
        if (ReadByte(byte, std::min(replyTimeout_, milliseconds(1000)))) {
            Note(Hex("e:", byte));
            if (byte == kConnectAck) break;
        }
    }
    if (ackAt(Stage::kConnect)) return giveUp();
    SendCode(kConnectReAck);

    uint8_t lastAnswer = kConnectReAck;
    uint32_t headers = 0;
    uint32_t k = 0;
    bool packetOut = false;  // a packet went and was not answered yet
    for (uint32_t tries = 0;;) {
        if (!ReadByte(byte, replyTimeout_)) {
            if (!MayRetry(tries)) return;
            SendCode(lastAnswer);
            continue;
        }
        tries = 0;
        Note(Hex("e:", byte));
        switch (byte) {
            case kConnectAck:
                SendCode(kConnectReAck);
                break;
            case kHeaderReq:
                SendHeader(header, headers++);
                break;
            case kHeaderAck:
            case kHeaderNack:
                if (ackAt(Stage::kHeaderReply)) return giveUp();
                SendCode(kHeaderRcvAck);
                lastAnswer = kHeaderRcvAck;
                break;
            case kDataReq: {
                const bool cut = faults_.hangUpAt == Stage::kData && k == faults_.faultPacket;
                SendPacket(image, length, std::min(k, last), cut);
                if (cut) return HangUp();
                packetOut = true;
                break;
            }
            case kDataAck:
            case kDataNack:
                if (ackAt(Stage::kDataReply) && k == faults_.faultPacket) return giveUp();
                SendCode(kDataRcvAck);
                lastAnswer = kDataRcvAck;
                if (byte == kDataAck && packetOut) ++k;
                packetOut = false;
                break;
            case kSuccessTerminateReq:
                SendCode(kTerminateAck);
                result_.completed = true;
                return;
            default:
                break;
        }
    }
}

}  // namespace sonvik::sim
