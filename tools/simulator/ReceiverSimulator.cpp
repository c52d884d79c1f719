#include "tools/simulator/ReceiverSimulator.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace sonvik::sim {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The wire format, written out independently of the editor's framing code.
constexpr uint8_t kConnectReq = 0xE1, kConnectAck = 0xE2, kHeaderReq = 0xE3, kHeaderAck = 0xE4,
                  kHeaderNack = 0xE5, kHeaderRcvAck = 0xE6, kDataReq = 0xE7, kDataAck = 0xE8,
                  kDataNack = 0xE9, kDataRcvAck = 0xEA, kSuccessTerminateReq = 0xEB,
                  kFailTerminateReq = 0xEC, kTerminateAck = 0xED, kConnectReAck = 0xEF;
constexpr uint32_t kMagic = 0x04212500;
constexpr size_t kHeaderSize = 64, kPacketSize = 1024, kSlice = 1021;
constexpr uint32_t kLargestBody = 0xE0000;
// Bytes that are no control code and no lead byte.
constexpr uint8_t kGarbage[] = {0x00, 0x55, 0xAA, 0xFF, 0x10, 0x7E};

uint32_t Le32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
void SetLe32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
uint32_t SumOf60(const uint8_t* header) {
    uint32_t sum = 0;
    for (size_t i = 0; i < 60; ++i) sum += header[i];
    return sum;
}
bool KnownModel(uint32_t code) {
    for (uint32_t known : {0x5u, 0x209u, 0x8209u, 0x300005u, 0x400005u, 0x600005u, 0x600009u}) {
        if (code == known) return true;
    }
    return false;
}
bool PacketGood(const uint8_t* packet) {
    uint32_t sum = 0;
    for (size_t i = 1; i <= kSlice; ++i) sum += packet[i];
    return packet[0] == 0x47 && packet[1022] == ((sum >> 8) & 0xFF) && packet[1023] == (sum & 0xFF);
}
std::string Hex(const char* prefix, uint8_t byte) {
    char text[16];
    std::snprintf(text, sizeof text, "%s%02X", prefix, byte);
    return text;
}
bool Listed(const std::vector<uint32_t>& list, uint32_t packet, uint32_t last) {
    for (uint32_t k : list) {
        if (k == packet || (k == kLastPacket && packet == last)) return true;
    }
    return false;
}
void Unlist(std::vector<uint32_t>& list, uint32_t packet, uint32_t last) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (*it == packet || (*it == kLastPacket && packet == last)) {
            list.erase(it);
            return;
        }
    }
}

}  // namespace

std::vector<uint8_t> PatternImage(uint32_t bodyLength, uint32_t modelCode) {
    std::vector<uint8_t> image(kHeaderSize + bodyLength);
    SetLe32(image.data(), kMagic);
    SetLe32(image.data() + 20, modelCode);
    SetLe32(image.data() + 28, bodyLength);
    SetLe32(image.data() + 60, SumOf60(image.data()));
    for (uint32_t i = 0; i < bodyLength; ++i) {
        image[kHeaderSize + i] = static_cast<uint8_t>(i * 7 + i / kSlice);
    }
    return image;
}

ReceiverSimulator::ReceiverSimulator(Role role, Faults faults, std::vector<uint8_t> image)
    : role_(role), faults_(std::move(faults)), image_(std::move(image)), noise_(faults_.noiseSeed) {
    if (faults_.noiseRate > 0) {
        cleanBytesLeft_ = std::geometric_distribution<uint64_t>(faults_.noiseRate)(noise_);
    }
}

ReceiverSimulator::~ReceiverSimulator() {
    Stop();
    if (slave_ >= 0) ::close(slave_);
    if (master_ >= 0) ::close(master_);
}

Status ReceiverSimulator::Open() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) {
        return Status::Error(StatusCode::kIoError, "no pseudo-terminal could be had");
    }
    char name[128];
    if (::ptsname_r(master_, name, sizeof name) != 0) {
        return Status::Error(StatusCode::kIoError, "the pseudo-terminal has no name");
    }
    devicePath_ = name;
    slave_ = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (slave_ < 0) return Status::Error(StatusCode::kIoError, "cannot open " + devicePath_);
    // Raw from the start: an echo before the editor sets the line would
    // throw its own bytes back at it.
    termios tio{};
    ::tcgetattr(slave_, &tio);
    ::cfmakeraw(&tio);
    ::tcsetattr(slave_, TCSANOW, &tio);
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    return Status::Ok();
}

void ReceiverSimulator::Start() {
    stop_.store(false);
    thread_ = std::thread([this] { Run(); });
}

bool ReceiverSimulator::Wait(milliseconds timeout) {
    std::unique_lock lock(doneMutex_);
    if (!doneChanged_.wait_for(lock, timeout, [&] { return done_; })) return false;
    lock.unlock();
    if (thread_.joinable()) thread_.join();
    return true;
}

void ReceiverSimulator::Stop() {
    stop_.store(true, std::memory_order_release);
    if (thread_.joinable()) thread_.join();
}

void ReceiverSimulator::Run() {
    if (faults_.silent) {
        uint8_t byte;
        while (!Stopping()) {
            if (ReadByte(byte, milliseconds(20))) Note(Hex("e:", byte));
        }
    } else if (role_ == Role::kDataReceiver) {
        RunReceiver();
    } else {
        RunSender();
    }
    if (master_ >= 0) LetTheEditorRead(milliseconds(1000));
    std::lock_guard lock(doneMutex_);
    done_ = true;
    doneChanged_.notify_all();
}

void ReceiverSimulator::LetTheEditorRead(milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    int queued = 0;
    while (!Stopping() && Clock::now() < deadline && ::ioctl(slave_, FIONREAD, &queued) == 0 &&
           queued > 0) {
        std::this_thread::sleep_for(milliseconds(1));
    }
}

void ReceiverSimulator::Note(std::string event) {
    result_.transcript.push_back(std::move(event));
}

bool ReceiverSimulator::ReadByte(uint8_t& byte, milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        if (inBegin_ < in_.size()) {
            byte = in_[inBegin_++];
            return true;
        }
        in_.resize(4096);
        inBegin_ = 0;
        ssize_t n = ::read(master_, in_.data(), in_.size());
        in_.resize(n > 0 ? static_cast<size_t>(n) : 0);
        if (n > 0) {
            result_.bytesFromEditor += static_cast<uint64_t>(n);
            continue;
        }
        if (Stopping()) return false;
        auto left = std::chrono::ceil<milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return false;
        // Short slices, so that Stop is heard.
        pollfd p{master_, POLLIN, 0};
        int r = ::poll(&p, 1, static_cast<int>(std::min<int64_t>(left.count(), 20)));
        if (r > 0 && (p.revents & POLLIN) == 0) std::this_thread::sleep_for(milliseconds(1));
    }
}

bool ReceiverSimulator::ReadBlock(uint8_t* into, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        if (!ReadByte(into[i], replyTimeout_)) return false;
    }
    return true;
}

void ReceiverSimulator::Purge() {
    uint8_t byte;
    while (ReadByte(byte, milliseconds(0))) {
    }
}

bool ReceiverSimulator::MayRetry(uint32_t& tries) {
    if (Stopping() || tries++ >= faults_.retries) {
        result_.timedOut = !Stopping();
        return false;
    }
    return true;
}

bool ReceiverSimulator::Expect(uint8_t code, std::optional<uint8_t> again) {
    uint8_t byte;
    for (uint32_t tries = 0;;) {
        if (ReadByte(byte, replyTimeout_)) {
            Note(Hex("e:", byte));
            if (byte == code) return true;
            continue;
        }
        if (!again) tries = faults_.retries;
        if (!MayRetry(tries)) return false;
        SendCode(*again);
    }
}

bool ReceiverSimulator::Ask(uint8_t request, std::vector<uint8_t>& block) {
    for (uint32_t tries = 0;;) {
        // Whatever came unasked would shift the block.
        Purge();
        SendCode(request);
        if (ReadBlock(block.data(), block.size())) return true;
        if (!MayRetry(tries)) return false;
    }
}

void ReceiverSimulator::Write(const uint8_t* bytes, size_t count) {
    size_t done = 0;
    while (done < count && !Stopping()) {
        ssize_t n = ::write(master_, bytes + done, count - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
            result_.bytesToEditor += static_cast<uint64_t>(n);
        } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            pollfd p{master_, POLLOUT, 0};
            ::poll(&p, 1, 20);
        } else {
            return;
        }
    }
}

void ReceiverSimulator::Send(const uint8_t* bytes, size_t count) {
    if (faults_.noiseRate <= 0) return Write(bytes, count);
    std::vector<uint8_t> noisy;
    noisy.reserve(count + 8);
    std::geometric_distribution<uint64_t> gap(faults_.noiseRate);
    for (size_t i = 0; i < count; ++i) {
        if (cleanBytesLeft_ > 0) {
            --cleanBytesLeft_;
            noisy.push_back(bytes[i]);
            continue;
        }
        cleanBytesLeft_ = gap(noise_);
        ++result_.noiseEvents;
        switch (noise_() % 3) {
            case 0:
                noisy.push_back(static_cast<uint8_t>(bytes[i] ^ (1u << (noise_() % 8))));
                Note(Hex("noise:", bytes[i]) + Hex(">", noisy.back()));
                break;
            case 1:
                Note(Hex("noise:", bytes[i]) + ">dropped");
                break;
            default:
                noisy.push_back(bytes[i]);
                noisy.push_back(static_cast<uint8_t>(noise_()));
                Note(Hex("noise:", bytes[i]) + Hex("+", noisy.back()));
                break;
        }
    }
    Write(noisy.data(), noisy.size());
}

void ReceiverSimulator::SendGarbage() {
    if (faults_.garbageBytes == 0) return;
    std::vector<uint8_t> junk(faults_.garbageBytes);
    for (size_t i = 0; i < junk.size(); ++i) junk[i] = kGarbage[i % sizeof kGarbage];
    Send(junk.data(), junk.size());
    Note("r:junk");
}

void ReceiverSimulator::SendCode(uint8_t code) {
    SendGarbage();
    Send(&code, 1);
    Note(Hex("r:", code));
}

void ReceiverSimulator::HangUp() {
    // Both ends: the editor's side of a pseudo-terminal hangs up once no one
    // holds the other one.
    ::close(slave_);
    ::close(master_);
    slave_ = master_ = -1;
    result_.hungUp = Clock::now();
    result_.completed = true;
    Note("r:hangup");
}

void ReceiverSimulator::FailTerminate() {
    SendCode(kFailTerminateReq);
    if (Expect(kTerminateAck, kFailTerminateReq)) result_.completed = true;
}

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
