// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// A receiver on a pseudo-terminal, for tests and for trying the tools by
// hand: it plays the receiver's side of an upload (data receiver) or of a
// download (data sender), and can be told to misbehave in set ways. Its
// framing is written out here on its own, so that it checks the editor's
// framing rather than sharing it.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "database/Status.h"

namespace sonvik::sim {

enum class Role {
    kDataReceiver,  // the editor uploads
    kDataSender,    // the editor downloads
};

// Points of the exchange where a fault can take the place of what is due.
enum class Stage {
    kConnect,      // receiver: CONNECT_ACK; sender: CONNECT_RE_ACK
    kHeader,       // receiver: HEADER_REQ
    kHeaderReply,  // receiver: HEADER_ACK/NACK; sender: HEADER_RCV_ACK
    kData,         // receiver: DATA_REQ of faultPacket
    kDataReply,    // receiver: DATA_ACK/NACK of faultPacket; sender: its DATA_RCV_ACK
    kTerminate,    // receiver: SUCCESS_TERMINATE_REQ
};

inline constexpr uint32_t kLastPacket = 0xFFFFFFFF;  // stands for the last packet's number

struct Faults {
    // As data receiver.
    uint32_t rejectHeaders = 0;           // HEADER_NACK to the first n headers
    std::vector<uint32_t> rejectPackets;  // DATA_NACK once to each packet listed
    // Stores each packet listed but answers DATA_NACK, once: its DATA_ACK as
    // a noisy line can deliver it. It then stores the packet sent again as
    // the next one and ends one packet early.
    std::vector<uint32_t> nackStoredPackets;
    std::optional<Stage> failTerminateAt;  // FAIL_TERMINATE_REQ instead
    // As data sender.
    uint32_t wrongMagicHeaders = 0;  // the first n headers carry a wrong magic number
    bool wrongHeaderSum = false;
    bool unknownModel = false;              // model code 0x123
    std::optional<uint32_t> bodyLength;     // announce (and send) this many body bytes
    std::vector<uint32_t> corruptPackets;   // one payload byte changed, once each
    std::optional<Stage> terminateAckAt;    // TERMINATE_ACK instead
    std::optional<uint32_t> pauseInPacket;  // stop halfway through this packet once
    std::chrono::milliseconds pause{0};     // for this long
    // Both.
    uint32_t faultPacket = 0;  // the packet kData and kDataReply mean
    // Closes its end of the line, as an unplugged adapter would: as data
    // receiver at kHeader or kData in place of its request, as data sender at
    // kData halfway through the packet.
    std::optional<Stage> hangUpAt;
    uint32_t garbageBytes = 0;  // bytes that are no control code, before every reply
    bool silent = false;        // reads everything, answers nothing
    // Line noise on every byte it sends: with probability noiseRate one bit
    // is flipped, the byte is dropped, or a random byte follows it.
    double noiseRate = 0;
    uint64_t noiseSeed = 0;
    // How often a request or reply goes again when the editor stays silent
    // for the reply time-out (a noisy line loses bytes); 0 gives up at once.
    uint32_t retries = 0;
};

struct Result {
    bool completed = false;       // the exchange ran to its end as the simulator meant it to
    bool timedOut = false;        // the editor fell silent before the end
    std::vector<uint8_t> header;  // as data receiver: the accepted header packet
    std::vector<uint8_t> body;    // as data receiver: the body received
    uint32_t headersSeen = 0;
    uint32_t packetsSeen = 0;
    // What passed, in order: "e:E1" a code from the editor, "r:E2" one to it,
    // "e:HDR"/"r:HDR" a header packet, "e:PKT3"/"r:PKT3" data packet 3,
    // "r:junk" garbage, "r:PKT3/2" half a packet; "e:?xx" an unexpected byte;
    // "noise:E8>E9", "noise:E7>dropped", "noise:E8+3C" what the noise did to
    // a byte it sent; "r:hangup" its end closed.
    std::vector<std::string> transcript;
    uint64_t bytesFromEditor = 0;
    uint64_t bytesToEditor = 0;
    uint64_t noiseEvents = 0;  // bytes flipped, dropped or followed by an extra one
    std::chrono::steady_clock::time_point hungUp;  // when it closed its end, if it did
};

class ReceiverSimulator {
public:
    // As data sender, `image` (header and body) is what it sends; the header
    // is sent with the right magic and sum unless a fault says otherwise.
    ReceiverSimulator(Role role, Faults faults, std::vector<uint8_t> image = {});
    ~ReceiverSimulator();
    ReceiverSimulator(const ReceiverSimulator&) = delete;
    ReceiverSimulator& operator=(const ReceiverSimulator&) = delete;

    // Opens the pseudo-terminal pair; devicePath() is the editor's end.
    Status Open();
    const std::string& devicePath() const { return devicePath_; }

    // How long it waits for the editor's next byte before giving up.
    void setReplyTimeout(std::chrono::milliseconds timeout) { replyTimeout_ = timeout; }

    void Start();
    // Waits until the exchange is over; false when `timeout` passed first.
    bool Wait(std::chrono::milliseconds timeout);
    void Stop();

    // Safe once Wait returned true or after Stop.
    const Result& result() const { return result_; }

private:
    void Run();
    void RunReceiver();
    void RunSender();

    bool ReadByte(uint8_t& byte, std::chrono::milliseconds timeout);
    bool ReadBlock(uint8_t* into, size_t count);
    // Drops what the editor sent and was not read yet.
    void Purge();
    // Waits for `code`, noting whatever else comes; false on time-out. After
    // each reply time-out of silence `again` goes again, up to the retries.
    bool Expect(uint8_t code, std::optional<uint8_t> again = std::nullopt);
    // Sends `request` and reads the block it asks for, asking again after a
    // time-out, up to the retries.
    bool Ask(uint8_t request, std::vector<uint8_t>& block);
    // False, noting a silent editor, when the retries are used up.
    bool MayRetry(uint32_t& tries);
    void Send(const uint8_t* bytes, size_t count);
    void Write(const uint8_t* bytes, size_t count);
    void SendCode(uint8_t code);
    void SendGarbage();
    void SendHeader(const uint8_t* header, uint32_t attempt);
    void SendPacket(const std::vector<uint8_t>& image, uint32_t length, uint32_t k,
                    bool halfOnly = false);
    void Note(std::string event);
    bool Stopping() const { return stop_.load(std::memory_order_acquire); }
    void FailTerminate();
    void HangUp();
    // Closing this end hangs the editor's end up, which throws away what it
    // has not read yet: waits until it has read the last answer.
    void LetTheEditorRead(std::chrono::milliseconds limit);

    Role role_;
    Faults faults_;
    std::vector<uint8_t> image_;
    std::chrono::milliseconds replyTimeout_{5000};
    int master_ = -1;
    int slave_ = -1;  // held open so the master never sees a hang-up
    std::string devicePath_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::mutex doneMutex_;
    std::condition_variable doneChanged_;
    bool done_ = false;
    Result result_;
    std::vector<uint8_t> in_;  // bytes read ahead from the master
    size_t inBegin_ = 0;
    std::mt19937_64 noise_;
    uint64_t cleanBytesLeft_ = 0;  // before the next noisy one
};

// A model 5 image with a recognisable body: header (magic, model code 5, the
// body length, the header sum) and `bodyLength` body bytes.
std::vector<uint8_t> PatternImage(uint32_t bodyLength, uint32_t modelCode = 5);

}  // namespace sonvik::sim
