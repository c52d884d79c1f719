// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// A receiver whose end of the line goes away mid-transfer (an unplugged USB
// adapter): both engines end at once as failed, naming the device, and let
// the port go.
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>

#include "link/DownloadTransfer.h"
#include "link/UploadTransfer.h"
#include "tests/link/LinkTestSupport.h"
#include "tools/simulator/ReceiverSimulator.h"

namespace sonvik {
namespace {

using namespace std::chrono_literals;
using test::HoldsOpen;
using test::RecordingDialog;
using test::WaitFinished;

// Far longer than the loss may take to notice: it must not be waited out.
constexpr auto kByteTimeout = 5s;

// Where the simulator hangs up: the transfer direction, the stage, and the packet number.
struct LostCase {
    const char* name;
    bool upload;
    sim::Stage stage;
    uint32_t packet;
};

void PrintTo(const LostCase& c, std::ostream* os) {
    *os << c.name;
}

class LostPortTest : public ::testing::TestWithParam<LostCase> {};

// The port's 5-second byte timeout is longer than the 2-second limit checked below, so the engines
// must notice the loss rather than wait for a timeout. Each branch notes the finish time as soon
// as the worker leaves and checks that the device is no longer held open.
TEST_P(LostPortTest, EndsWithinTwoSecondsNamingThePort) {
    const LostCase& c = GetParam();
    sim::Faults faults;
    faults.hangUpAt = c.stage;
    faults.faultPacket = c.packet;
    sim::ReceiverSimulator receiver(c.upload ? sim::Role::kDataReceiver : sim::Role::kDataSender,
                                    faults, sim::PatternImage(5000));
    auto port = test::StartReceiver(receiver, kByteTimeout);
    ASSERT_NE(port, nullptr);

    RecordingDialog dialog;
    std::chrono::steady_clock::time_point finished;
    TransferOutcome outcome;
    if (c.upload) {
        UploadTransfer upload;
        ASSERT_TRUE(upload.Create(dialog, std::move(port)));
        ASSERT_TRUE(upload.Start(sim::PatternImage(5000)));
        ASSERT_TRUE(WaitFinished(upload, 30s));
        finished = std::chrono::steady_clock::now();
        outcome = upload.outcome();
        EXPECT_TRUE(upload.IsIdle());
        EXPECT_FALSE(HoldsOpen(receiver.devicePath())) << "let go before the dialog closes";
    } else {
        BadHeaderCounter counter;
        DownloadTransfer download(counter);
        ASSERT_TRUE(download.Create(dialog, std::move(port)));
        ASSERT_TRUE(download.Start());
        ASSERT_TRUE(WaitFinished(download, 30s));
        finished = std::chrono::steady_clock::now();
        outcome = download.outcome();
        EXPECT_FALSE(HoldsOpen(receiver.devicePath())) << "let go before the dialog closes";
        // A failed download must not record an "ok" event on the dialog.
        EXPECT_FALSE(dialog.Has("ok"));
    }
    ASSERT_TRUE(receiver.Wait(5s));
    const sim::Result& r = receiver.result();
    // The last transcript entry confirms that the simulator really hung up and did nothing
    // afterwards.
    ASSERT_EQ(r.transcript.back(), "r:hangup");
    // The gap is measured from the simulator's hang-up to the moment WaitFinished returned.
    EXPECT_LT(finished - r.hungUp, 2s);

    const std::string lost = receiver.devicePath() + " was disconnected.";
    // The failure must show the same text as the last status and as the only message box.
    EXPECT_EQ(outcome, TransferOutcome::kFailed);
    EXPECT_EQ(dialog.LastStatus(), lost);
    EXPECT_EQ(dialog.Only("box:"), std::vector<std::string>{"box:" + lost});
}

// Two uploads, one hanging up at the header stage and one at packet 2, and one download hanging up
// at packet 2.
INSTANTIATE_TEST_SUITE_P(
    Transfers, LostPortTest,
    ::testing::Values(LostCase{"UploadBeforeTheHeader", true, sim::Stage::kHeader, 0},
                      LostCase{"UploadBeforeAPacket", true, sim::Stage::kData, 2},
                      LostCase{"DownloadInsideAPacket", false, sim::Stage::kData, 2}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace sonvik
