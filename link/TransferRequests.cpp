// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "link/TransferRequests.h"

#include <cstdio>

namespace sonvik {

TransferRequests::~TransferRequests() = default;

// Puts the reason in the "Status" field before the box opens, so the text stays shown after the
// user has dismissed it.
void TransferRequests::ShowFailure(const std::string& text) {
    ShowStatus(text);
    MessageBox(text);
}

// Polls every millisecond and serves nothing: this base carries out each request inside the
// worker's own call, so nothing waits to be served here.
void TransferRequests::AwaitWorker(const std::function<bool()>& stopped) {
    while (!stopped()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Minutes are not wrapped: 6000 seconds give "100:00", 3599 give "59:59". Even the largest
// uint32_t, 71582788 minutes, fits the 32-byte buffer.
std::string FormatClock(uint32_t seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%02u:%02u", seconds / 60, seconds % 60);
    return text;
}

RequestChannel::RequestChannel(TransferRequests& target)
    : target_(target), owner_(std::this_thread::get_id()) {}

RequestChannel::~RequestChannel() {
    Shutdown();
}

void RequestChannel::setNotifier(std::function<void()> notifier) {
    std::lock_guard lock(mutex_);
    notifier_ = std::move(notifier);
}

// A call from the owning thread runs at once; queuing it would leave that thread waiting for a
// Serve only it can make. After Shutdown a request returns without being carried out.
void RequestChannel::Post(Request request) {
    if (std::this_thread::get_id() == owner_) {
        CarryOut(request);
        return;
    }
    std::unique_lock lock(mutex_);
    if (shutdown_) return;
    // One worker posts at a time and waits, so one slot is enough.
    request_ = std::move(request);
    // Each post gets the next sequence number, and the worker waits until done_ reaches it.
    const uint64_t mine = ++posted_;
    std::function<void()> notifier = notifier_;
    // The notifier runs without the mutex, so the UI thread can take the request while the
    // notifier is still running.
    lock.unlock();
    changed_.notify_all();
    if (notifier) notifier();
    lock.lock();
    changed_.wait(lock, [&] { return done_ >= mine || shutdown_; });
}

bool RequestChannel::TakeAndServe(std::unique_lock<std::mutex>& lock) {
    // taken_ is set before the unlock. So a Serve re-entered from a nested event loop during
    // CarryOut finds nothing new and returns false, and the request runs once.
    if (taken_ == posted_) return false;
    Request request = request_;
    taken_ = posted_;
    lock.unlock();
    CarryOut(request);
    lock.lock();
    // Marks every request taken so far as done, then wakes the worker waiting in Post.
    done_ = taken_;
    changed_.notify_all();
    return true;
}

bool RequestChannel::Serve() {
    std::unique_lock lock(mutex_);
    return TakeAndServe(lock);
}

bool RequestChannel::ServeFor(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    // Takes the request even if the wait timed out. It returns false only when nothing is pending,
    // whether after a timeout or a shutdown.
    changed_.wait_for(lock, timeout, [&] { return taken_ != posted_ || shutdown_; });
    return TakeAndServe(lock);
}

void RequestChannel::Shutdown() {
    {
        std::lock_guard lock(mutex_);
        shutdown_ = true;
    }
    // Wakes a worker blocked in Post so that its wait sees shutdown_ and returns.
    changed_.notify_all();
}

void RequestChannel::AwaitWorker(const std::function<bool()>& stopped) {
    while (!stopped()) ServeFor(std::chrono::milliseconds(5));
}

void RequestChannel::CarryOut(const Request& r) {
    switch (r.kind) {
        case Kind::kStatus:
            target_.ShowStatus(r.text);
            break;
        case Kind::kRetry:
            target_.ShowRetry(r.a);
            break;
        case Kind::kReceivedByte:
            target_.ShowReceivedByte(static_cast<uint8_t>(r.a));
            break;
        case Kind::kProgressRange:
            target_.SetProgressRange(r.a);
            break;
        case Kind::kProgressPosition:
            target_.SetProgressPosition(r.a);
            break;
        case Kind::kSent:
            target_.ShowSent(r.a, r.b);
            break;
        case Kind::kTotal:
            target_.ShowTotal(r.a);
            break;
        case Kind::kExpected:
            target_.ShowExpected(r.a);
            break;
        case Kind::kRestartClock:
            target_.RestartElapsedClock();
            break;
        case Kind::kStopClock:
            target_.StopElapsedClock();
            break;
        case Kind::kEnableOk:
            target_.EnableOk();
            break;
        case Kind::kMessageBox:
            target_.MessageBox(r.text);
            break;
        case Kind::kFailure:
            target_.ShowFailure(r.text);
            break;
    }
}

void RequestChannel::ShowStatus(const std::string& text) {
    Post({Kind::kStatus, text});
}
void RequestChannel::ShowRetry(uint32_t retryCount) {
    // Only worker calls are skipped as repeats, since shownRetry_ belongs to the worker alone. The
    // first worker call always posts, because the optional starts empty.
    if (std::this_thread::get_id() != owner_) {
        if (shownRetry_ == retryCount) return;
        shownRetry_ = retryCount;
    }
    Post({Kind::kRetry, {}, retryCount});
}
void RequestChannel::ShowReceivedByte(uint8_t byte) {
    Post({Kind::kReceivedByte, {}, byte});
}
void RequestChannel::SetProgressRange(uint32_t upper) {
    Post({Kind::kProgressRange, {}, upper});
}
void RequestChannel::SetProgressPosition(uint32_t position) {
    Post({Kind::kProgressPosition, {}, position});
}
void RequestChannel::ShowSent(uint32_t bytes, uint32_t packets) {
    Post({Kind::kSent, {}, bytes, packets});
}
void RequestChannel::ShowTotal(uint32_t bodyLength) {
    Post({Kind::kTotal, {}, bodyLength});
}
void RequestChannel::ShowExpected(uint32_t seconds) {
    Post({Kind::kExpected, {}, seconds});
}
void RequestChannel::RestartElapsedClock() {
    Post({Kind::kRestartClock, {}});
}
void RequestChannel::StopElapsedClock() {
    Post({Kind::kStopClock, {}});
}
void RequestChannel::EnableOk() {
    Post({Kind::kEnableOk, {}});
}
void RequestChannel::MessageBox(const std::string& text) {
    Post({Kind::kMessageBox, text});
}
void RequestChannel::ShowFailure(const std::string& text) {
    Post({Kind::kFailure, text});
}

}  // namespace sonvik
