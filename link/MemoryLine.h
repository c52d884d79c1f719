// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// A line held in memory: what the peer sends is fed in, what is written is
// kept. For tests and for driving an engine without a device.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <span>
#include <vector>

#include "link/ByteLine.h"

namespace sonvik {

class MemoryLine final : public ByteLine {
public:
    explicit MemoryLine(std::chrono::milliseconds byteTimeout = std::chrono::milliseconds(0))
        : byteTimeout_(byteTimeout) {}

    // Thread-safe: bytes the peer sends.
    void Feed(std::span<const uint8_t> bytes);
    // Everything written so far.
    std::vector<uint8_t> Written() const;
    // Called after every Write with the block, on the writing thread, without
    // the line's lock held; a scripted peer answers through Feed.
    void setOnWrite(std::function<void(std::span<const uint8_t>)> onWrite) {
        onWrite_ = std::move(onWrite);
    }

    uint32_t Read(uint8_t* buffer, uint32_t maxCount) override;
    bool Write(const uint8_t* bytes, uint32_t count) override;
    bool ReadByte(uint8_t& byte) override;
    void PurgeInput() override;
    void Close() override {}

private:
    std::chrono::milliseconds byteTimeout_;
    mutable std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<uint8_t> incoming_;
    std::vector<uint8_t> written_;
    std::function<void(std::span<const uint8_t>)> onWrite_;
};

}  // namespace sonvik
