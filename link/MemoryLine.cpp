// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "link/MemoryLine.h"

namespace sonvik {

// Bytes are appended under the lock. The notify comes after the lock is released, so a woken
// ReadByte can take the lock at once.
void MemoryLine::Feed(std::span<const uint8_t> bytes) {
    {
        std::lock_guard lock(mutex_);
        incoming_.insert(incoming_.end(), bytes.begin(), bytes.end());
    }
    arrived_.notify_all();
}

// Returns a copy made under the lock, so a test can look at it while the worker keeps writing.
std::vector<uint8_t> MemoryLine::Written() const {
    std::lock_guard lock(mutex_);
    return written_;
}

// Never waits. It takes up to maxCount bytes already fed and gives 0 when none are queued.
uint32_t MemoryLine::Read(uint8_t* buffer, uint32_t maxCount) {
    std::lock_guard lock(mutex_);
    uint32_t count = 0;
    while (count < maxCount && !incoming_.empty()) {
        buffer[count++] = incoming_.front();
        incoming_.pop_front();
    }
    return count;
}

bool MemoryLine::Write(const uint8_t* bytes, uint32_t count) {
    {
        std::lock_guard lock(mutex_);
        written_.insert(written_.end(), bytes, bytes + count);
    }
    // The callback runs outside the non-recursive mutex, so a peer that answers through Feed does
    // not lock itself out.
    if (onWrite_) onWrite_(std::span<const uint8_t>(bytes, count));
    return true;
}

bool MemoryLine::ReadByte(uint8_t& byte) {
    std::unique_lock lock(mutex_);
    // The predicate guards against spurious wakeups. With the default timeout of 0, only a byte
    // that is already queued is returned.
    if (!arrived_.wait_for(lock, byteTimeout_, [&] { return !incoming_.empty(); })) return false;
    byte = incoming_.front();
    incoming_.pop_front();
    return true;
}

void MemoryLine::PurgeInput() {
    std::lock_guard lock(mutex_);
    incoming_.clear();
}

}  // namespace sonvik
