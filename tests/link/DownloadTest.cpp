// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "database/ByteOrder.h"
#include "link/DownloadTransfer.h"
#include "link/Framing.h"
#include "link/MemoryLine.h"
#include "tests/link/LinkTestSupport.h"
#include "tools/simulator/ReceiverSimulator.h"

namespace sonvik {
namespace {

using namespace std::chrono_literals;
using test::RecordingDialog;
using test::WaitFinished;

// Long enough that a busy machine never looks like a silent receiver; only
// the faults wait it out.
constexpr auto kByteTimeout = 300ms;
// 5000 bytes in slices of 1021 bytes are four full slices plus 916 bytes, so five packets.
constexpr uint32_t kBody = 5000;  // packets 0 to 4

enum class Outcome {
    kSuccess,   // "Download end successfully.", OK enabled
    kFail,      // "Download Fail." (the receiver gave up)
    kRejected,  // header refused: "STATUS_RCV_END", no message
    // The receiver says nothing at all; only the Silence case expects this outcome.
    kNoResponse,
};

// One fault scenario and what the simulated receiver should have seen. Fields left unset describe
// a clean run: success, one header and five packets.
struct DownloadCase {
    const char* name;
    sim::Faults faults;
    Outcome outcome = Outcome::kSuccess;
    uint32_t headersSeen = 1;
    uint32_t packetsSeen = 5;
    // When this is set, the text must appear somewhere among the dialog's statuses, which shows
    // the recovery path that ran.
    const char* statusSeen = nullptr;
    std::chrono::milliseconds byteTimeout = kByteTimeout;
};

void PrintTo(const DownloadCase& c, std::ostream* os) {
    *os << c.name;
}

// Lets each case fill its faults from a captureless lambda, which converts to this function
// pointer, inside a braced initializer.
sim::Faults Make(void (*set)(sim::Faults&)) {
    sim::Faults f;
    set(f);
    return f;
}

struct DownloadRun {
    RecordingDialog dialog;
    std::vector<uint8_t> image;  // what the engine kept
    uint32_t bodyLength = 0;
    sim::Result result;
};

// Runs the simulator as the data sender against a DownloadTransfer until it finishes or 60 s pass.
// An ASSERT failing here returns only from this helper, so the caller must check HasFatalFailure
// before using run.
void RunDownload(const sim::Faults& faults, const std::vector<uint8_t>& sent,
                 BadHeaderCounter& counter, std::chrono::milliseconds byteTimeout,
                 DownloadRun& run) {
    sim::ReceiverSimulator receiver(sim::Role::kDataSender, faults, sent);
    auto port = test::StartReceiver(receiver, byteTimeout);
    ASSERT_NE(port, nullptr);
    {
        // The transfer lives in this block, so it is destroyed before the receiver is stopped and
        // its result is read.
        DownloadTransfer download(counter);
        ASSERT_TRUE(download.Create(run.dialog, std::move(port)));
        ASSERT_TRUE(download.Start());
        ASSERT_TRUE(WaitFinished(download, 60s));
        EXPECT_TRUE(download.IsIdle());
        // The image and body length are copied out while the transfer still exists.
        auto image = download.Image();
        run.image.assign(image.begin(), image.end());
        run.bodyLength = download.bodyLength();
    }
    receiver.Stop();
    run.result = receiver.result();
}

class DownloadFaultTest : public ::testing::TestWithParam<DownloadCase> {};

TEST_P(DownloadFaultTest, EndsAndKeepsWhatArrivedIntact) {
    const DownloadCase& c = GetParam();
    // 0x300005 goes into the sent image and is expected back at offset 20 of the kept header.
    const std::vector<uint8_t> sent = sim::PatternImage(kBody, 0x300005);
    BadHeaderCounter counter;
    DownloadRun run;
    RunDownload(c.faults, sent, counter, c.byteTimeout, run);
    // Leaves the test if RunDownload hit a fatal assertion, because run would then be incomplete.
    if (HasFatalFailure()) return;
    const auto& r = run.result;
    EXPECT_EQ(r.headersSeen, c.headersSeen);
    EXPECT_EQ(r.packetsSeen, c.packetsSeen);
    if (c.statusSeen != nullptr) {
        EXPECT_TRUE(run.dialog.Has(std::string("status:") + c.statusSeen));
    }

    switch (c.outcome) {
        case Outcome::kSuccess: {
            EXPECT_TRUE(r.completed);
            EXPECT_EQ(run.dialog.LastStatus(), kSuccessText);
            EXPECT_EQ(run.dialog.Only("box:"),
                      std::vector<std::string>{"box:" + std::string(kSuccessText)});
            EXPECT_TRUE(run.dialog.Has("ok"));
            // A case's own bodyLength fault replaces the default 5000 bytes.
            const uint32_t length = c.faults.bodyLength.value_or(kBody);
            ASSERT_EQ(run.image.size(), kWorkBufferSize);
            ASSERT_EQ(run.bodyLength, length);
            EXPECT_EQ(GetLE32(run.image.data() + 28), length);
            EXPECT_EQ(GetLE32(run.image.data() + 20), 0x300005u);
            // The body as sent, then zeros to the end of the work buffer.
            std::vector<uint8_t> want(sent.begin() + 64, sent.end());
            // Cuts the sent body to the announced length, for example 2042 of 5000 bytes in
            // TwoSlices. The next line then pads it with zeros to the rest of the work buffer.
            want.resize(length, 0);
            want.resize(kWorkBufferSize - 64, 0);
            EXPECT_TRUE(std::equal(want.begin(), want.end(), run.image.begin() + 64));
            // The range is one more than the number of full slices. 5000 gives 5000 / 1021 + 1 =
            // 5, 2042 gives 3 and 0 gives 1, matching packetsSeen in those cases.
            EXPECT_EQ(run.dialog.Only("range:"),
                      std::vector<std::string>{"range:" + std::to_string(length / 1021 + 1)});
            EXPECT_EQ(run.dialog.position(), length / 1021) << "the bar ends one short";
            break;
        }
        case Outcome::kFail:
            EXPECT_EQ(run.dialog.LastStatus(), kFailText);
            EXPECT_EQ(run.dialog.Only("box:"),
                      std::vector<std::string>{"box:" + std::string(kFailText)});
            EXPECT_FALSE(run.dialog.Has("ok"));
            break;
        case Outcome::kRejected:
            EXPECT_EQ(run.dialog.LastStatus(), "STATUS_RCV_END");
            EXPECT_TRUE(run.dialog.Only("box:").empty());
            EXPECT_FALSE(run.dialog.Has("ok"));
            EXPECT_TRUE(run.image.empty()) << "no image is kept";
            // The receiver's header is the last line of the transcript, so the editor sent nothing
            // after it.
            EXPECT_EQ(r.transcript.back(), "r:HDR") << "nothing is answered";
            break;
        case Outcome::kNoResponse:
            EXPECT_EQ(run.dialog.LastStatus(), "STATUS_RCV_END");
            EXPECT_EQ(run.dialog.Only("box:"),
                      std::vector<std::string>{"box:" + std::string(kNoResponseText)});
            EXPECT_FALSE(run.dialog.Has("ok"));
            // The Silence case's byte timeout of 1 ms keeps the many waits short.
            EXPECT_EQ(run.dialog.maxRetry(), 1001u);
            break;
    }
}

// WrongMagicTwice sees 3 headers: two bad, then the good one. Each corrupt-packet case sees 6
// packets because one is sent twice. Its expected status shows whether the NACK went out while
// sending or while waiting for the receiver's reply.
INSTANTIATE_TEST_SUITE_P(
    Faults, DownloadFaultTest,
    ::testing::Values(
        DownloadCase{"Clean", {}},
        DownloadCase{"EmptyBody", Make([](sim::Faults& f) { f.bodyLength = 0; }), Outcome::kSuccess,
                     1, 1},
        DownloadCase{"TwoSlices", Make([](sim::Faults& f) { f.bodyLength = 2042; }),
                     Outcome::kSuccess, 1, 3},
        DownloadCase{"WholeSlicesOfTheFullPattern",
                     Make([](sim::Faults& f) { f.bodyLength = 4 * 1021; }), Outcome::kSuccess, 1,
                     5},
        DownloadCase{"WrongMagicTwice", Make([](sim::Faults& f) { f.wrongMagicHeaders = 2; }),
                     Outcome::kSuccess, 3, 5, "STATUS_SEND_HEADER_NACK"},
        DownloadCase{"WrongHeaderSum", Make([](sim::Faults& f) { f.wrongHeaderSum = true; }),
                     Outcome::kRejected, 1, 0},
        DownloadCase{"UnknownModel", Make([](sim::Faults& f) { f.unknownModel = true; }),
                     Outcome::kRejected, 1, 0},
        DownloadCase{"BodyTooLong", Make([](sim::Faults& f) { f.bodyLength = 0xE0001; }),
                     Outcome::kRejected, 1, 0},
        DownloadCase{"FirstPacketCorrupt", Make([](sim::Faults& f) { f.corruptPackets = {0}; }),
                     Outcome::kSuccess, 1, 6, "STATUS_SEND_DATA_NACK"},
        DownloadCase{"MiddlePacketCorrupt", Make([](sim::Faults& f) { f.corruptPackets = {2}; }),
                     Outcome::kSuccess, 1, 6, "STATUS_WAIT_DATA_RCV_NACK"},
        DownloadCase{"LastPacketCorrupt",
                     Make([](sim::Faults& f) { f.corruptPackets = {sim::kLastPacket}; }),
                     Outcome::kSuccess, 1, 6, "STATUS_SEND_DATA_NACK"},
        DownloadCase{"PauseInsideAPacket", Make([](sim::Faults& f) {
                         // A pause of one second inside packet 1 outlasts the 300 ms byte timeout,
                         // so that packet is NACKed and sent again.
                         f.pauseInPacket = 1;
                         f.pause = 1000ms;
                     }),
                     Outcome::kSuccess, 1, 6, "STATUS_SEND_DATA_NACK"},
        DownloadCase{"GarbageBeforeReplies", Make([](sim::Faults& f) { f.garbageBytes = 4; })},
        DownloadCase{"GivesUpInsteadOfReAck",
                     Make([](sim::Faults& f) { f.terminateAckAt = sim::Stage::kConnect; }),
                     Outcome::kFail, 0, 0},
        DownloadCase{"GivesUpAfterHeader",
                     Make([](sim::Faults& f) { f.terminateAckAt = sim::Stage::kHeaderReply; }),
                     Outcome::kFail, 1, 0},
        DownloadCase{"GivesUpAfterPacket", Make([](sim::Faults& f) {
                         // The receiver gives up after the reply to packet 2, so packets 0, 1 and
                         // 2 are seen.
                         f.terminateAckAt = sim::Stage::kDataReply;
                         f.faultPacket = 2;
                     }),
                     Outcome::kFail, 1, 3},
        DownloadCase{"Silence", Make([](sim::Faults& f) { f.silent = true; }), Outcome::kNoResponse,
                     0, 0, "STATUS_WAIT_CONNECT_REQ", 1ms}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(DownloadTest, TheTwentiethWrongMagicOfTheRunEndsTheDownload) {
    // Three downloads whose receivers each send seven bad headers first: the
    // third fails at its sixth, the twentieth of the run.
    BadHeaderCounter counter;
    // Each receiver sends seven bad headers before a good one. The same counter goes by reference
    // into every run, so bad headers add up from one download to the next.
    sim::Faults faults;
    faults.wrongMagicHeaders = 7;
    const auto sent = sim::PatternImage(1000);
    for (int i = 0; i < 2; ++i) {
        DownloadRun run;
        RunDownload(faults, sent, counter, kByteTimeout, run);
        EXPECT_EQ(run.dialog.LastStatus(), kSuccessText) << "download " << i;
        EXPECT_EQ(run.result.headersSeen, 8u);
    }
    // Two runs of 7 bad headers each.
    EXPECT_EQ(counter.value(), 14u);
    DownloadRun run;
    RunDownload(faults, sent, counter, kByteTimeout, run);
    // 14 + 6 = 20, so this run's sixth bad header ends it, with no box.
    EXPECT_EQ(run.result.headersSeen, 6u);
    EXPECT_EQ(run.dialog.LastStatus(), "STATUS_RCV_END");
    EXPECT_TRUE(run.dialog.Only("box:").empty());
    // The counter is back at zero after the limit ends a download.
    EXPECT_EQ(counter.value(), 0u);
}

TEST(DownloadTest, StatusTextsFollowTheStatesAndTheEndKeepsTheLastOne) {
    BadHeaderCounter counter;
    DownloadRun run;
    sim::Faults faults;
    faults.bodyLength = 100;
    // A 100-byte body fits in one packet, so the run passes through each state once.
    RunDownload(faults, sim::PatternImage(100), counter, kByteTimeout, run);
    const std::vector<std::string> want = {
        "status:STATUS_WAIT_CONNECT_REQ",    "status:STATUS_SEND_CONNECT_ACK",
        "status:STATUS_WAIT_CONNECT_RE_ACK", "status:STATUS_SEND_HEADER_REQ",
        "status:STATUS_WAIT_HEADER",         "status:STATUS_SEND_HEADER_ACK",
        "status:STATUS_WAIT_HEADER_RCV_ACK", "status:STATUS_SEND_DATA_REQ",
        "status:STATUS_WAIT_DATA",           "status:STATUS_SEND_DATA_ACK",
        "status:STATUS_WAIT_DATA_RCV_ACK",   "status:STATUS_RCV_END",
        "status:Download end successfully."};
    auto statuses = run.dialog.Only("status:");
    // A late first byte repeats a wait's text; that is no fault here.
    statuses.erase(std::unique(statuses.begin(), statuses.end()), statuses.end());
    EXPECT_EQ(statuses, want);
    // The editor's side of the line: codes only, in lock-step.
    const std::vector<std::string> transcript = {"r:E1", "e:E2", "r:EF", "e:E3",   "r:HDR",
                                                 "e:E4", "r:E6", "e:E7", "r:PKT0", "e:E8",
                                                 "r:EA", "e:EB", "r:ED"};
    // Lines marked r: come from the receiver and lines marked e: from the editor, strictly
    // alternating. PKT0 is the only data packet for 100 bytes.
    EXPECT_EQ(run.result.transcript, transcript);
}

TEST(DownloadTest, CancelStopsBetweenStepsAndSendsNothingMore) {
    // The test feeds this line by hand. The raw pointer stays usable after ownership moves into
    // the transfer, because the transfer outlives every use inside the block.
    auto memory = std::make_unique<MemoryLine>(1000ms);
    MemoryLine* line = memory.get();
    RecordingDialog dialog;
    BadHeaderCounter counter;
    {
        DownloadTransfer download(counter);
        ASSERT_TRUE(download.Create(dialog, std::move(memory)));
        // Only the connect request and the re-ack are fed, so the engine answers both and then
        // waits for a header that never arrives.
        const uint8_t open[] = {CONNECT_REQ, CONNECT_RE_ACK};
        line->Feed(open);
        ASSERT_TRUE(download.Start());
        // Up to the header, which never comes.
        while (!dialog.Has("status:STATUS_WAIT_HEADER")) std::this_thread::sleep_for(1ms);
        const auto start = std::chrono::steady_clock::now();
        download.Stop();
        // Stop must return within 3 s even though the line is waiting for a byte with a 1 s
        // timeout.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
        EXPECT_TRUE(download.Finished());
        EXPECT_FALSE(download.IsIdle()) << "no end step runs";
        EXPECT_TRUE(download.Image().empty());
        // These are only the engine's answers to the two fed bytes; nothing is written after the
        // header request.
        EXPECT_EQ(line->Written(), (std::vector<uint8_t>{CONNECT_ACK, HEADER_REQ}));
    }
    // Checked after the transfer is destroyed: a cancel shows no box, even at teardown.
    EXPECT_TRUE(dialog.Only("box:").empty());
}

TEST(DownloadTest, StartWhileRunningSaysSo) {
    RecordingDialog dialog;
    BadHeaderCounter counter;
    DownloadTransfer download(counter);
    ASSERT_TRUE(download.Create(dialog, std::make_unique<MemoryLine>(1ms)));
    ASSERT_TRUE(download.Start());
    // A second Start while the first is running returns false and shows the box, whose text is
    // compared exactly as spelled.
    EXPECT_FALSE(download.Start());
    download.Stop();
    EXPECT_TRUE(dialog.Has("box:Now Transfering."));
}

}  // namespace
}  // namespace sonvik
