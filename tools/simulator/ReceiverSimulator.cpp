// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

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

#include "tools/simulator/SimulatorWire.h"

namespace sonvik::sim {

using namespace wire;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Builds a zero-filled header, then sets only the magic, the model code at offset 20 and the body
// length at 28. Every other header byte stays zero, and the sum of the first 60 bytes goes in at
// 60.
std::vector<uint8_t> PatternImage(uint32_t bodyLength, uint32_t modelCode) {
    std::vector<uint8_t> image(kHeaderSize + bodyLength);
    SetLe32(image.data(), kMagic);
    SetLe32(image.data() + 20, modelCode);
    SetLe32(image.data() + 28, bodyLength);
    SetLe32(image.data() + 60, SumOf60(image.data()));
    for (uint32_t i = 0; i < bodyLength; ++i) {
        // The body byte is i*7 plus the index of the packet holding byte i. This makes equal
        // positions in different packets differ. For example, i=1021 is the first byte of packet
        // 1: 7147+1=7148, kept modulo 256, gives 236.
        image[kHeaderSize + i] = static_cast<uint8_t>(i * 7 + i / kSlice);
    }
    return image;
}

ReceiverSimulator::ReceiverSimulator(Role role, Faults faults, std::vector<uint8_t> image)
    : role_(role), faults_(std::move(faults)), image_(std::move(image)), noise_(faults_.noiseSeed) {
    // Draws how many bytes pass clean before the first noisy one. The same seed repeats the same
    // noise with the same standard library. A rate of 0 leaves noise off entirely.
    if (faults_.noiseRate > 0) {
        cleanBytesLeft_ = std::geometric_distribution<uint64_t>(faults_.noiseRate)(noise_);
    }
}

ReceiverSimulator::~ReceiverSimulator() {
    // The thread is joined before the descriptors it reads and writes are closed. HangUp leaves
    // them at -1, so they are not closed twice.
    Stop();
    if (slave_ >= 0) ::close(slave_);
    if (master_ >= 0) ::close(master_);
}

// If a step fails, the descriptors already opened stay in master_ and slave_, and the destructor
// closes them.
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
    // Holding the slave open here keeps the master from seeing a hang-up before the editor opens
    // devicePath_.
    slave_ = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (slave_ < 0) return Status::Error(StatusCode::kIoError, "cannot open " + devicePath_);
    // Raw from the start: an echo before the editor sets the line would
    // throw its own bytes back at it.
    termios tio{};
    ::tcgetattr(slave_, &tio);
    ::cfmakeraw(&tio);
    ::tcsetattr(slave_, TCSANOW, &tio);
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    // The master must be non-blocking. ReadByte and Write depend on read and write returning at
    // once, so they can poll in short slices and notice Stop.
    return Status::Ok();
}

void ReceiverSimulator::Start() {
    stop_.store(false);
    // thread_ must not still be joinable here. Assigning over a joinable std::thread calls
    // std::terminate.
    thread_ = std::thread([this] { Run(); });
}

bool ReceiverSimulator::Wait(milliseconds timeout) {
    std::unique_lock lock(doneMutex_);
    // done_ is checked under doneMutex_, the mutex Run sets it under. A notify sent before this
    // wait began is not lost.
    if (!doneChanged_.wait_for(lock, timeout, [&] { return done_; })) return false;
    lock.unlock();
    // Joining also orders every write the thread made to result_ before the caller reads it.
    if (thread_.joinable()) thread_.join();
    return true;
}

void ReceiverSimulator::Stop() {
    // The release store pairs with the acquire load in Stopping.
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
    // HangUp has already closed both ends. Otherwise this gives the editor up to a second to read
    // the last answer before the owner may destroy the simulator.
    if (master_ >= 0) LetTheEditorRead(milliseconds(1000));
    std::lock_guard lock(doneMutex_);
    done_ = true;
    doneChanged_.notify_all();
}

// FIONREAD on the slave counts the bytes queued for the editor that it has not read yet. The loop
// ends when that count is 0, the limit passes, Stop is called, or the ioctl fails.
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

// Serves bytes from the read-ahead buffer in_. When the buffer is empty, it refills with up to
// 4096 bytes from one non-blocking read. A timeout of 0 makes exactly one read attempt, which
// Purge relies on.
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
        // Rounding up means 0.4 ms left counts as 1 ms, not 0, so a time-out is not declared
        // early.
        auto left = std::chrono::ceil<milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return false;
        // Short slices, so that Stop is heard.
        pollfd p{master_, POLLIN, 0};
        int r = ::poll(&p, 1, static_cast<int>(std::min<int64_t>(left.count(), 20)));
        // If poll woke for something other than input, such as a hang-up, it would return at once
        // again. The short sleep keeps the loop from spinning.
        if (r > 0 && (p.revents & POLLIN) == 0) std::this_thread::sleep_for(milliseconds(1));
    }
}

// Each byte gets its own full replyTimeout_. A slowly trickling block can therefore take much
// longer than one time-out.
bool ReceiverSimulator::ReadBlock(uint8_t* into, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        if (!ReadByte(into[i], replyTimeout_)) return false;
    }
    return true;
}

// Dropped bytes are still counted in bytesFromEditor but go into no transcript entry.
void ReceiverSimulator::Purge() {
    uint8_t byte;
    while (ReadByte(byte, milliseconds(0))) {
    }
}

// tries is post-incremented, so retries=2 allows two resends; the third silence fails. timedOut is
// set only when the loop was not stopped.
bool ReceiverSimulator::MayRetry(uint32_t& tries) {
    if (Stopping() || tries++ >= faults_.retries) {
        result_.timedOut = !Stopping();
        return false;
    }
    return true;
}

bool ReceiverSimulator::Expect(uint8_t code, std::optional<uint8_t> again) {
    uint8_t byte;
    // Unexpected bytes are noted and skipped without using up a try. Only silence counts.
    for (uint32_t tries = 0;;) {
        if (ReadByte(byte, replyTimeout_)) {
            Note(Hex("e:", byte));
            if (byte == code) return true;
            continue;
        }
        // With no `again`, tries jumps to the limit, so the first silence ends the wait.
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
        // A block cut short by a time-out is not kept. The Purge at the top of the next pass drops
        // its late remainder.
        if (ReadBlock(block.data(), block.size())) return true;
        if (!MayRetry(tries)) return false;
    }
}

// Loops until every byte is written or Stop is called. EAGAIN and EINTR wait up to 20 ms for room,
// and a zero write or any other error returns with the rest unwritten.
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

// cleanBytesLeft_ carries over between calls, so noise gaps span several sends. For example, a gap
// of 3 lets three bytes through clean, and the fourth is damaged.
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
        // Flipping one of the 8 bits, dropping the byte, and keeping it plus one random byte are
        // equally likely.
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

// Repeats kGarbage in a cycle: 8 bytes give its six entries and then its first two. The garbage
// goes through Send, so noise can hit it as well.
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

// Setting both to -1 keeps Run from waiting on LetTheEditorRead and keeps the destructor from
// closing them again.
void ReceiverSimulator::HangUp() {
    // Both ends: the editor's side of a pseudo-terminal hangs up once no one
    // holds the other one.
    ::close(slave_);
    ::close(master_);
    slave_ = master_ = -1;
    result_.hungUp = Clock::now();
    // A hang-up is the planned end of a fault run, so it counts as completed.
    result_.completed = true;
    Note("r:hangup");
}

void ReceiverSimulator::FailTerminate() {
    SendCode(kFailTerminateReq);
    // completed is set only if the editor acknowledges, with the request sent again after each
    // silence up to the retries.
    if (Expect(kTerminateAck, kFailTerminateReq)) result_.completed = true;
}

}  // namespace sonvik::sim
