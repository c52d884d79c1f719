// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// A transfer's worker: created waiting at a gate, let through by Start, asked
// to stop through a cancel token that the work checks between its steps, and
// joined before whatever it uses is released.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

namespace sonvik {

class WorkerThread {
public:
    WorkerThread() = default;
    ~WorkerThread();  // cancels and joins
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // Creates the thread, held at the gate; `work` runs only after Start.
    // False when no thread could be had.
    bool Create(std::function<void(std::stop_token)> work);
    bool Created() const { return thread_.joinable(); }
    // Lets the thread run `work`.
    void Start();
    // Asks the work to stop at its next check; a thread still at the gate
    // leaves without running it.
    void RequestStop();
    // True once the thread has left `work` (or the gate): Join will not wait.
    bool Finished() const { return finished_.load(std::memory_order_acquire); }
    void Join();

private:
    std::thread thread_;
    std::stop_source stop_;
    std::mutex mutex_;
    std::condition_variable gate_;
    bool open_ = false;
    std::atomic<bool> finished_{false};
};

}  // namespace sonvik
