// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// A line for the link fuzzer: the receiver's replies come from the fuzz input
// as whole chunks (a control code, a header packet, a data packet, stray
// bytes, a pause, the device going away) and arrive on a virtual clock, so a
// byte time-out costs no real time and a late byte lands where a slow
// receiver's would. Every operation is counted; the count bounds a run.
#include <fuzzer/FuzzedDataProvider.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

#include "link/ByteLine.h"

namespace sonvik::fuzz {

class FuzzLine final : public ByteLine {
public:
    // The chunks the input can ask for.
    enum class Chunk : uint8_t {
        kByte,    // one byte, any value
        kCode,    // one byte from 0xE0 to 0xEF
        kHeader,  // a header packet, right or damaged
        kPacket,  // a data packet, right or damaged, perhaps cut short
        kBurst,   // up to 64 bytes as they stand in the input
        kPause,   // the next chunk comes late
        kHangUp,  // the device goes away
        kMaxValue = kHangUp,
    };

    // What passed since the last data packet the editor sent (that packet
    // first), by direction, for the oracles to look at afterwards.
    struct Passed {
        bool fromEditor;
        std::vector<uint8_t> bytes;
    };

    FuzzLine(FuzzedDataProvider& input, uint32_t byteTimeoutMs);

    uint32_t Read(uint8_t* buffer, uint32_t maxCount) override;
    bool Write(const uint8_t* bytes, uint32_t count) override;
    bool ReadByte(uint8_t& byte) override;
    void PurgeInput() override;
    void Close() override {}
    Status Fault() const override;

    // Once the input has run out and the engine has gone on waiting for
    // kParkAfter more operations, ReadByte blocks here until Release: an
    // engine that may wait for ever (the upload before the receiver first
    // answers) is then cancelled by the harness instead of spinning.
    // True once parked; waits at most `timeout` for it.
    bool WaitParked(std::chrono::microseconds timeout);
    void Release();

    uint64_t operations() const { return operations_; }
    // Operations since the device went away; 0 while it is there.
    uint64_t operationsSinceHangUp() const { return hungUp_ ? operations_ - hangUpAt_ : 0; }
    const std::vector<Passed>& passed() const { return passed_; }

    static constexpr uint64_t kParkAfter = 2500;
    // No engine may take more than this many line operations for one input:
    // the longest legitimate run is a few thousand per chunk of input.
    static constexpr uint64_t kOperationLimit = 8'000'000;

private:
    struct Pending {
        uint64_t arrival;  // virtual milliseconds
        uint8_t byte;
    };

    void Count();
    // Queues the next chunk of the input; false when it has run out.
    bool Generate();
    void Queue(const std::vector<uint8_t>& bytes);
    void Note(bool fromEditor, const uint8_t* bytes, uint32_t count);

    FuzzedDataProvider& input_;
    const uint64_t byteTimeout_;
    uint64_t now_ = 0;
    uint64_t nextArrival_ = 0;  // the earliest the next chunk may arrive
    std::deque<Pending> pending_;
    std::vector<Passed> passed_;
    uint64_t operations_ = 0;
    uint64_t exhaustedAt_ = 0;
    bool exhausted_ = false;
    bool hungUp_ = false;
    uint64_t hangUpAt_ = 0;

    std::mutex mutex_;
    std::condition_variable changed_;
    bool parked_ = false;
    bool release_ = false;
};

}  // namespace sonvik::fuzz
