// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "fuzz/FuzzLine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "database/ByteOrder.h"
#include "database/Conversion.h"
#include "link/Framing.h"

namespace sonvik::fuzz {

// The line keeps a reference to the input, so the provider must outlive it.
FuzzLine::FuzzLine(FuzzedDataProvider& input, uint32_t byteTimeoutMs)
    : input_(input), byteTimeout_(byteTimeoutMs) {}

// Every Read, Write, ReadByte and PurgeInput call passes through here; once the total passes
// kOperationLimit the process aborts, so an engine loop that never ends shows up as a crash
// instead of a hang.
void FuzzLine::Count() {
    if (++operations_ > kOperationLimit) {
        std::fprintf(stderr, "link fuzzer: no end after %llu line operations\n",
                     static_cast<unsigned long long>(operations_));
        std::abort();
    }
}

void FuzzLine::Note(bool fromEditor, const uint8_t* bytes, uint32_t count) {
    // What came before a data packet the editor sent matters no more.
    if (fromEditor && count == kDataPacketSize) passed_.clear();
    // Everything else gathers by direction, a data packet standing alone.
    if (!passed_.empty() && passed_.back().fromEditor == fromEditor &&
        passed_.back().bytes.size() != kDataPacketSize) {
        // Bytes are appended only when the last entry has the same direction and is not exactly
        // kDataPacketSize long: two writes of 3 and 2 bytes become one entry of 5, while an entry
        // that reaches the packet size is closed.
        passed_.back().bytes.insert(passed_.back().bytes.end(), bytes, bytes + count);
        return;
    }
    passed_.push_back({fromEditor, std::vector<uint8_t>(bytes, bytes + count)});
}

void FuzzLine::Queue(const std::vector<uint8_t>& bytes) {
    // Every byte of a chunk gets the same arrival time: now, or later when a pause has set
    // nextArrival_; resetting it makes a pause delay only the next chunk.
    const uint64_t arrival = std::max(now_, nextArrival_);
    nextArrival_ = 0;
    for (uint8_t b : bytes) pending_.push_back({arrival, b});
}

bool FuzzLine::Generate() {
    if (input_.remaining_bytes() == 0) return false;
    switch (input_.ConsumeEnum<Chunk>()) {
        case Chunk::kByte:
            Queue({input_.ConsumeIntegral<uint8_t>()});
            break;
        case Chunk::kCode:
            // The high nibble is fixed at E and the low nibble comes from the input.
            Queue({static_cast<uint8_t>(0xE0 | (input_.ConsumeIntegral<uint8_t>() & 0x0F))});
            break;
        case Chunk::kHeader: {
            std::vector<uint8_t> header(kHeaderPacketSize, 0);
            PutLE32(header.data() + kHeaderMagicAt,
                    input_.ConsumeBool() ? kHeaderMagic : input_.ConsumeIntegral<uint32_t>());
            PutLE32(header.data() + kHeaderModelCodeAt,
                    input_.ConsumeBool()
                        ? kKnownModelCodes[input_.ConsumeIntegralInRange<size_t>(0, 6)]
                        : input_.ConsumeIntegral<uint32_t>());
            PutLE32(header.data() + kHeaderBodyLengthAt,
                    input_.ConsumeBool()
                        ? input_.ConsumeIntegralInRange<uint32_t>(0, 5 * kPacketPayload)
                        : input_.ConsumeIntegral<uint32_t>());
            // The sum is taken after the magic, model code and length are written, so it covers
            // them; sum + 1 makes a header whose sum is wrong.
            const uint32_t sum = HeaderSum(header.data());
            PutLE32(header.data() + kHeaderSumAt, input_.ConsumeBool() ? sum : sum + 1);
            Queue(header);
            break;
        }
        case Chunk::kPacket: {
            std::vector<uint8_t> slice(kPacketPayload);
            const uint8_t first = input_.ConsumeIntegral<uint8_t>();
            const uint8_t step = input_.ConsumeIntegral<uint8_t>();
            for (uint32_t i = 0; i < kPacketPayload; ++i) {
                // The payload is a byte ramp that wraps at 256: with first 10 and step 3 it runs
                // 10, 13, 16 and on.
                slice[i] = static_cast<uint8_t>(first + i * step);
            }
            std::vector<uint8_t> packet(kDataPacketSize);
            BuildDataPacket(slice.data(), kPacketPayload, 0, packet.data());
            if (!input_.ConsumeBool()) {
                // The mask runs from 1 to 255, never 0, so the chosen byte always changes.
                packet[input_.ConsumeIntegralInRange<size_t>(0, kDataPacketSize - 1)] ^=
                    input_.ConsumeIntegralInRange<uint8_t>(1, 255);
            }
            if (!input_.ConsumeBool()) {
                // Cut short, or with a few bytes too many.
                packet.resize(input_.ConsumeIntegralInRange<size_t>(0, kDataPacketSize + 8),
                              input_.ConsumeIntegral<uint8_t>());
            }
            Queue(packet);
            break;
        }
        case Chunk::kBurst:
            // Takes 1 to 64 bytes, or fewer when the input holds less.
            Queue(input_.ConsumeBytes<uint8_t>(input_.ConsumeIntegralInRange<size_t>(1, 64)));
            break;
        case Chunk::kPause:
            // With a byte time-out of 50, the next chunk lands up to 200 virtual ms late, which
            // may outlast one or several ReadByte waits.
            nextArrival_ = now_ + input_.ConsumeIntegralInRange<uint64_t>(0, 4 * byteTimeout_);
            break;
        case Chunk::kHangUp:
            hungUp_ = true;
            hangUpAt_ = operations_;
            // The bytes not yet read are dropped along with the device, and hangUpAt_ marks the
            // operation count from which operationsSinceHangUp counts.
            pending_.clear();
            break;
    }
    return true;
}

uint32_t FuzzLine::Read(uint8_t* buffer, uint32_t maxCount) {
    Count();
    uint32_t count = 0;
    // Read hands over only bytes that have already arrived; it neither generates chunks nor
    // advances the clock, so it may return 0.
    while (count < maxCount && !pending_.empty() && pending_.front().arrival <= now_) {
        buffer[count++] = pending_.front().byte;
        pending_.pop_front();
    }
    if (count > 0) Note(false, buffer, count);
    return count;
}

bool FuzzLine::Write(const uint8_t* bytes, uint32_t count) {
    Count();
    // Outside a hang-up the bytes go nowhere; they are only recorded for the oracles.
    if (hungUp_) return false;
    Note(true, bytes, count);
    return true;
}

bool FuzzLine::ReadByte(uint8_t& byte) {
    Count();
    while (!hungUp_) {
        if (!pending_.empty()) {
            const Pending head = pending_.front();
            // With now_ at 100, a time-out of 50 and the head due at 180, the call moves the clock
            // to 150 and fails; the next call finds 180 within 200, jumps to 180 and returns the
            // byte, which stays queued meanwhile.
            if (head.arrival > now_ + byteTimeout_) {
                now_ += byteTimeout_;  // waited out the time-out
                return false;
            }
            now_ = std::max(now_, head.arrival);
            pending_.pop_front();
            byte = head.byte;
            Note(false, &byte, 1);
            return true;
        }
        if (Generate()) continue;
        // With the input exhausted, each call costs one time-out of virtual time and fails.
        now_ += byteTimeout_;
        if (!exhausted_) {
            exhausted_ = true;
            exhaustedAt_ = operations_;
        }
        // Once kParkAfter operations have passed since the input ran out, the line signals
        // WaitParked and blocks until Release; release_ stays set afterwards, so later calls pass
        // straight through.
        if (operations_ - exhaustedAt_ > kParkAfter) {
            std::unique_lock lock(mutex_);
            parked_ = true;
            changed_.notify_all();
            changed_.wait(lock, [&] { return release_; });
        }
        return false;
    }
    return false;
}

void FuzzLine::PurgeInput() {
    Count();
    while (!pending_.empty() && pending_.front().arrival <= now_) pending_.pop_front();
}

Status FuzzLine::Fault() const {
    if (!hungUp_) return Status::Ok();
    return Status::Error(StatusCode::kIoError, "fuzz line was disconnected.");
}

// Called from the harness thread: it returns true as soon as ReadByte has parked, and false once
// `timeout` passes first.
bool FuzzLine::WaitParked(std::chrono::microseconds timeout) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return parked_; });
}

void FuzzLine::Release() {
    {
        // The flag is set under the lock so that the parked waiter's predicate sees it; the notify
        // comes after the lock is released.
        std::lock_guard lock(mutex_);
        release_ = true;
    }
    changed_.notify_all();
}

}  // namespace sonvik::fuzz
