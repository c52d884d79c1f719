// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// What the link tests share: a dialog that writes down every request, a peer
// that answers from a script on a line in memory, and a serial port on a
// simulated receiver's pseudo-terminal.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "link/Framing.h"
#include "link/MemoryLine.h"
#include "link/SerialPort.h"
#include "link/TransferRequests.h"
#include "tools/simulator/ReceiverSimulator.h"

namespace sonvik::test {

class RecordingDialog : public TransferRequests {
public:
    void ShowStatus(const std::string& text) override { Add("status:" + text); }
    void ShowRetry(uint32_t retryCount) override {
        std::lock_guard lock(mutex_);
        lastRetry_ = retryCount;
        maxRetry_ = std::max(maxRetry_, retryCount);
    }
    void ShowReceivedByte(uint8_t byte) override {
        char text[8];
        std::snprintf(text, sizeof text, "0x%02x", byte);
        std::lock_guard lock(mutex_);
        lastAck_ = text;
    }
    void SetProgressRange(uint32_t upper) override { Add("range:" + std::to_string(upper)); }
    void SetProgressPosition(uint32_t position) override {
        std::lock_guard lock(mutex_);
        position_ = position;
    }
    void ShowSent(uint32_t bytes, uint32_t packets) override {
        std::lock_guard lock(mutex_);
        sent_ = std::to_string(bytes) + "/" + std::to_string(packets);
    }
    void ShowTotal(uint32_t bodyLength) override { Add("total:" + std::to_string(bodyLength)); }
    void ShowExpected(uint32_t seconds) override { Add("expected:" + FormatClock(seconds)); }
    void RestartElapsedClock() override { Add("clock:restart"); }
    void StopElapsedClock() override { Add("clock:stop"); }
    void EnableOk() override { Add("ok"); }
    void MessageBox(const std::string& text) override { Add("box:" + text); }

    std::vector<std::string> events() const {
        std::lock_guard lock(mutex_);
        return events_;
    }
    // Events that start with `prefix`, in order.
    std::vector<std::string> Only(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& e : events()) {
            if (e.rfind(prefix, 0) == 0) out.push_back(e);
        }
        return out;
    }
    bool Has(const std::string& event) const {
        auto all = events();
        return std::find(all.begin(), all.end(), event) != all.end();
    }
    std::string LastStatus() const {
        auto statuses = Only("status:");
        return statuses.empty() ? "" : statuses.back().substr(7);
    }
    uint32_t lastRetry() const {
        std::lock_guard lock(mutex_);
        return lastRetry_;
    }
    uint32_t maxRetry() const {
        std::lock_guard lock(mutex_);
        return maxRetry_;
    }
    uint32_t position() const {
        std::lock_guard lock(mutex_);
        return position_;
    }
    std::string sent() const {
        std::lock_guard lock(mutex_);
        return sent_;
    }
    std::string lastAck() const {
        std::lock_guard lock(mutex_);
        return lastAck_;
    }

private:
    void Add(std::string event) {
        std::lock_guard lock(mutex_);
        events_.push_back(std::move(event));
    }

    mutable std::mutex mutex_;
    std::vector<std::string> events_;
    uint32_t lastRetry_ = 0;
    uint32_t maxRetry_ = 0;
    uint32_t position_ = 0;
    std::string sent_;
    std::string lastAck_;
};

// The other end of a line in memory, following a script of answers to what
// the editor writes: a receiver for an upload, a sender for a download.
class ScriptedPeer {
public:
    explicit ScriptedPeer(MemoryLine& line) : line_(line) {}
    // After the editor wrote `trigger` (a code, or any block of 64 or 1024
    // bytes when trigger is 0), the peer sends `reply`.
    void On(uint8_t trigger, std::vector<uint8_t> reply) {
        script_.push_back({trigger, std::move(reply)});
    }
    // As a receiver: connects, accepts the header and asks for the first packet.
    void UpToTheFirstPacket() {
        On(CONNECT_REQ, {CONNECT_ACK});
        On(CONNECT_RE_ACK, {HEADER_REQ});
        On(0, {HEADER_ACK});
        On(HEADER_RCV_ACK, {DATA_REQ});
    }
    void Attach() {
        line_.setOnWrite([this](std::span<const uint8_t> block) {
            if (next_ >= script_.size()) return;
            const Exchange& s = script_[next_];
            const bool match =
                s.trigger == 0 ? block.size() > 1 : block.size() == 1 && block[0] == s.trigger;
            if (!match) return;
            ++next_;
            line_.Feed(s.reply);
        });
    }

private:
    struct Exchange {
        uint8_t trigger;
        std::vector<uint8_t> reply;
    };
    MemoryLine& line_;
    std::vector<Exchange> script_;
    size_t next_ = 0;
};

// Waits until the engine's worker has left; false when `limit` passed first.
template <typename Engine>
bool WaitFinished(const Engine& engine, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!engine.Finished()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Whether this process still holds `device` open.
inline bool HoldsOpen(const std::string& device) {
    for (int fd = 0; fd < 1024; ++fd) {
        char link[64], target[256] = {};
        std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
        if (::readlink(link, target, sizeof target - 1) > 0 && device == target) return true;
    }
    return false;
}

inline std::unique_ptr<SerialPort> OpenPort(const std::string& device,
                                            std::chrono::milliseconds byteTimeout) {
    PortSettings settings;
    settings.byteTimeout = byteTimeout;
    auto port = std::make_unique<SerialPort>(settings);
    Status status = port->Open(device, "115200,N,8,1");
    if (!status.ok()) return nullptr;
    return port;
}

// Opens the simulated receiver's line and the editor's port on it (the port
// first: opening it empties the line), then lets the receiver run. The port,
// or null when either would not open.
inline std::unique_ptr<SerialPort> StartReceiver(sim::ReceiverSimulator& receiver,
                                                 std::chrono::milliseconds byteTimeout) {
    if (!receiver.Open().ok()) return nullptr;
    receiver.setReplyTimeout(std::chrono::seconds(3));
    auto port = OpenPort(receiver.devicePath(), byteTimeout);
    if (port) receiver.Start();
    return port;
}

}  // namespace sonvik::test
