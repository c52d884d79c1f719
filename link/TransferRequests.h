// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// What a transfer engine asks of its dialog. The engine's worker calls these
// and goes on only when the call has returned, that is when the request has
// been carried out. A dialog whose controls live on another thread puts a
// RequestChannel (below) in between.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace sonvik {

class TransferRequests {
public:
    virtual ~TransferRequests();

    virtual void ShowStatus(const std::string& /*text*/) {}
    virtual void ShowRetry(uint32_t /*retryCount*/) {}
    // The last byte the receiver sent ("Ack", upload only).
    virtual void ShowReceivedByte(uint8_t /*byte*/) {}
    virtual void SetProgressRange(uint32_t /*upper*/) {}  // 0 ... upper
    virtual void SetProgressPosition(uint32_t /*position*/) {}
    virtual void ShowSent(uint32_t /*bytes*/, uint32_t /*packets*/) {}
    virtual void ShowTotal(uint32_t /*bodyLength*/) {}
    virtual void ShowExpected(uint32_t /*seconds*/) {}
    virtual void RestartElapsedClock() {}
    virtual void StopElapsedClock() {}
    virtual void EnableOk() {}
    // Returns when the user has dismissed the box.
    virtual void MessageBox(const std::string& /*text*/) {}
    // A failure with its reason (a lost port, a receiver that ended early):
    // in the "Status" field and a message box unless the dialog says it
    // otherwise.
    virtual void ShowFailure(const std::string& text);

    // Called on the engine's owning thread while it waits for the worker to
    // stop; returns when stopped() holds. An implementation that carries out
    // requests on another thread must keep serving, or answer, the worker's
    // pending requests here, or the worker never reaches its stop point.
    virtual void AwaitWorker(const std::function<bool()>& stopped);
};

// Whole minutes (not wrapped at 60) and seconds, two digits at least each:
// 75 minutes and 3 seconds read "75:03".
std::string FormatClock(uint32_t seconds);

// Hands a worker's requests to the thread that constructed the channel (the
// user-interface thread) and blocks the worker until they are done there.
//
//   Worker:    every TransferRequests call posts one request and waits.
//   UI thread: Serve() carries out the pending request on the target, on
//              the UI thread. A Qt dialog's notifier writes to an eventfd that
//              a QSocketNotifier in its event loop watches, which then calls
//              Serve(); a console tool loops on ServeFor().
//   Stopping:  the engine's Stop() calls AwaitWorker(), which keeps serving
//              until the worker has finished, so a worker blocked on a request
//              always reaches its stop point. Shutdown() instead answers every
//              request at once without carrying it out.
//
// Calls made on the UI thread itself (Start, the end step of Stop) are carried
// out at once. A "Retry" count equal to the one last shown is already carried
// out and costs the worker no trip to the UI thread: the engines show it after
// every step, and it is 0 nearly always. Serve() may be re-entered from a nested event loop (a
// message box being shown): the request in hand is served only once.
class RequestChannel final : public TransferRequests {
public:
    explicit RequestChannel(TransferRequests& target);
    ~RequestChannel() override;
    RequestChannel(const RequestChannel&) = delete;
    RequestChannel& operator=(const RequestChannel&) = delete;

    // Called on the worker's thread each time a request has been posted.
    void setNotifier(std::function<void()> notifier);

    // UI thread: carries out the pending request, if any; true when one was.
    bool Serve();
    // UI thread: waits up to `timeout` for a request and carries it out.
    bool ServeFor(std::chrono::milliseconds timeout);
    // From now on requests are answered without being carried out.
    void Shutdown();

    void ShowStatus(const std::string& text) override;
    void ShowRetry(uint32_t retryCount) override;
    void ShowReceivedByte(uint8_t byte) override;
    void SetProgressRange(uint32_t upper) override;
    void SetProgressPosition(uint32_t position) override;
    void ShowSent(uint32_t bytes, uint32_t packets) override;
    void ShowTotal(uint32_t bodyLength) override;
    void ShowExpected(uint32_t seconds) override;
    void RestartElapsedClock() override;
    void StopElapsedClock() override;
    void EnableOk() override;
    void MessageBox(const std::string& text) override;
    void ShowFailure(const std::string& text) override;
    void AwaitWorker(const std::function<bool()>& stopped) override;

private:
    enum class Kind {
        kStatus,
        kRetry,
        kReceivedByte,
        kProgressRange,
        kProgressPosition,
        kSent,
        kTotal,
        kExpected,
        kRestartClock,
        kStopClock,
        kEnableOk,
        kMessageBox,
        kFailure,
    };
    struct Request {
        Kind kind;
        std::string text;
        uint32_t a = 0;
        uint32_t b = 0;
    };

    void Post(Request request);
    void CarryOut(const Request& request);
    bool TakeAndServe(std::unique_lock<std::mutex>& lock);

    TransferRequests& target_;
    const std::thread::id owner_;
    std::function<void()> notifier_;
    std::mutex mutex_;
    std::condition_variable changed_;
    Request request_{};
    uint64_t posted_ = 0;  // requests posted so far
    uint64_t taken_ = 0;   // of those, taken in hand by the UI thread
    uint64_t done_ = 0;    // of those, carried out (or answered)
    bool shutdown_ = false;
    // The "Retry" value the target shows; touched by the worker only.
    std::optional<uint32_t> shownRetry_;
};

}  // namespace sonvik
