// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "link/WorkerThread.h"

#include <system_error>

namespace sonvik {

WorkerThread::~WorkerThread() {
    RequestStop();
    Join();
}

bool WorkerThread::Create(std::function<void(std::stop_token)> work) {
    // Only one thread per object at a time; after Join, Create can make another.
    if (thread_.joinable()) return false;
    finished_.store(false, std::memory_order_release);
    try {
        thread_ = std::thread([this, work = std::move(work)] {
            std::stop_token token = stop_.get_token();
            bool run;
            {
                std::unique_lock lock(mutex_);
                // RequestStop sets the token under the same mutex, so a stop that comes before the
                // wait still wakes the thread.
                gate_.wait(lock, [&] { return open_ || token.stop_requested(); });
                run = !token.stop_requested();
            }
            if (run) work(token);
            // Set whether the work ran or the thread left at the gate.
            finished_.store(true, std::memory_order_release);
        });
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

void WorkerThread::Start() {
    {
        std::lock_guard lock(mutex_);
        open_ = true;
    }
    gate_.notify_all();
}

void WorkerThread::RequestStop() {
    {
        std::lock_guard lock(mutex_);
        // Taking the lock keeps the request from falling between the gate's check and its wait.
        stop_.request_stop();
    }
    gate_.notify_all();
}

void WorkerThread::Join() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace sonvik
