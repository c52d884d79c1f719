// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "link/DownloadTransfer.h"
#include "link/MemoryLine.h"
#include "link/TransferRequests.h"
#include "tests/link/LinkTestSupport.h"
#include "tools/simulator/ReceiverSimulator.h"

namespace sonvik {
namespace {

using namespace std::chrono_literals;

// A dialog that notes on which thread each request was carried out.
class ThreadNotingDialog : public test::RecordingDialog {
public:
    // Records the calling thread before handing the text on, and counts only afterwards, so a
    // worker that sees the new count also finds the event already recorded.
    void ShowStatus(const std::string& text) override {
        threads.push_back(std::this_thread::get_id());
        RecordingDialog::ShowStatus(text);
        carriedOut.store(carriedOut.load() + 1);
    }
    void MessageBox(const std::string& text) override {
        threads.push_back(std::this_thread::get_id());
        RecordingDialog::MessageBox(text);
        carriedOut.store(carriedOut.load() + 1);
    }
    std::vector<std::thread::id> threads;  // touched on the serving thread only
    // Atomic because the worker thread reads it while the serving thread raises it.
    std::atomic<int> carriedOut{0};
};

TEST(RequestChannelTest, AWorkerWaitsUntilItsRequestIsCarriedOutOnTheUiThread) {
    ThreadNotingDialog dialog;
    RequestChannel channel(dialog);
    // Starts at -1 because 0 is a real count; the serving loop below runs until the worker has
    // stored what it saw.
    std::atomic<int> seenByWorker{-1};
    std::atomic<int> notified{0};
    // Called once for each request the worker queues, so two calls from the worker give 2.
    channel.setNotifier([&] { notified.fetch_add(1); });
    std::thread worker([&] {
        channel.ShowStatus("one");
        channel.MessageBox("two");
        seenByWorker.store(dialog.carriedOut.load());
    });
    while (seenByWorker.load() < 0) channel.ServeFor(10ms);
    // The worker returns only after its second request was served, so the join cannot wait on an
    // unserved request.
    worker.join();
    EXPECT_EQ(seenByWorker.load(), 2) << "both were done before the worker went on";
    EXPECT_EQ(notified.load(), 2);
    EXPECT_EQ(dialog.events(), (std::vector<std::string>{"status:one", "box:two"}));
    ASSERT_EQ(dialog.threads.size(), 2u);
    // Both requests ran on the thread that pumps the channel, not on the worker that made them.
    EXPECT_EQ(dialog.threads[0], std::this_thread::get_id());
    EXPECT_EQ(dialog.threads[1], std::this_thread::get_id());
}

// Called from the pumping thread itself, the request runs at once, so nothing is left queued and
// Serve finds no work.
TEST(RequestChannelTest, CallsOnTheUiThreadAreCarriedOutAtOnce) {
    ThreadNotingDialog dialog;
    RequestChannel channel(dialog);
    channel.MessageBox("now");
    EXPECT_EQ(dialog.carriedOut.load(), 1);
    EXPECT_FALSE(channel.Serve());
}

// After Shutdown, a worker's request returns without reaching the dialog; the join would hang if
// it still waited to be served.
TEST(RequestChannelTest, ShutdownAnswersWithoutCarryingOut) {
    ThreadNotingDialog dialog;
    RequestChannel channel(dialog);
    channel.Shutdown();
    std::thread worker([&] { channel.MessageBox("never shown"); });
    worker.join();
    EXPECT_EQ(dialog.carriedOut.load(), 0);
}

TEST(RequestChannelTest, ARetryCountAlreadyShownIsNotShownAgain) {
    test::RecordingDialog dialog;
    RequestChannel channel(dialog);
    std::atomic<bool> done{false};
    std::thread worker([&] {
        // The shown value changes three times (0, then 1, then back to 0); the repeats in between
        // are not queued, so only three requests reach the loop.
        for (uint32_t n : {0u, 0u, 0u, 1u, 1u, 0u}) channel.ShowRetry(n);
        done.store(true);
    });
    int served = 0;
    while (!done.load()) served += channel.ServeFor(5ms) ? 1 : 0;
    worker.join();
    EXPECT_EQ(served, 3);  // 0, 1, 0
    EXPECT_EQ(dialog.lastRetry(), 0u);
    EXPECT_EQ(dialog.maxRetry(), 1u);
}

TEST(RequestChannelTest, StopServesTheRequestTheWorkerIsBlockedOn) {
    // Nobody pumps the channel: the worker blocks on its first request, and
    // Stop must still get it to its stop point.
    ThreadNotingDialog dialog;
    RequestChannel channel(dialog);
    BadHeaderCounter counter;
    DownloadTransfer download(counter);
    ASSERT_TRUE(download.Create(channel, std::make_unique<MemoryLine>(5ms)));
    ASSERT_TRUE(download.Start());
    // Gives the worker time to block on its first request; the count of 0 shows that nothing has
    // served it yet.
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(dialog.carriedOut.load(), 0);
    download.Stop();
    EXPECT_TRUE(download.Finished());
    EXPECT_GE(dialog.carriedOut.load(), 1);
}

TEST(RequestChannelTest, ADownloadRunsThroughAPumpedChannel) {
    sim::ReceiverSimulator receiver(sim::Role::kDataSender, {}, sim::PatternImage(20000));
    ASSERT_TRUE(receiver.Open().ok());
    auto port = test::OpenPort(receiver.devicePath(), 300ms);
    ASSERT_NE(port, nullptr);
    receiver.Start();
    test::RecordingDialog dialog;
    RequestChannel channel(dialog);
    BadHeaderCounter counter;
    DownloadTransfer download(counter);
    ASSERT_TRUE(download.Create(channel, std::move(port)));
    ASSERT_TRUE(download.Start());
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    // The deadline turns a stalled transfer into a failed expectation instead of a hung test; Stop
    // follows either way.
    while (!download.Finished() && std::chrono::steady_clock::now() < deadline) {
        channel.ServeFor(10ms);
    }
    download.Stop();
    EXPECT_EQ(dialog.LastStatus(), kSuccessText);
    EXPECT_TRUE(dialog.Has("ok"));
    EXPECT_TRUE(receiver.Wait(5s));
    EXPECT_TRUE(receiver.result().completed);
}

}  // namespace
}  // namespace sonvik
