// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include <gtest/gtest.h>

#include <algorithm>

#include <ostream>
#include <string>
#include <vector>

#include "link/Framing.h"
#include "link/MemoryLine.h"
#include "link/UploadTransfer.h"
#include "tests/link/LinkTestSupport.h"
#include "tools/simulator/ReceiverSimulator.h"

namespace sonvik {
namespace {

using namespace std::chrono_literals;
using test::RecordingDialog;
using test::ScriptedPeer;
using test::WaitFinished;

// Long enough that a busy machine never looks like a silent receiver; only
// the faults wait it out.
constexpr auto kByteTimeout = 300ms;
// The cases expect five packets for this length, one packet for an empty body and four for a body
// of exactly three times 1021 bytes, so an exact multiple still adds a packet.
constexpr uint32_t kBody = 5000;  // packets 0 to 4

enum class Outcome { kSuccess, kFail };

// One row of the fault table; the defaults describe a clean 5000-byte upload that ends in success
// after one header and five packets.
struct UploadCase {
    const char* name;
    sim::Faults faults;
    uint32_t bodyLength = kBody;
    Outcome outcome = Outcome::kSuccess;
    // Counts every header the simulator received, rejected ones included, so two rejections give
    // three.
    uint32_t headersSeen = 1;
    // Counts every packet received, resends included; one rejected packet of five gives six.
    uint32_t packetsSeen = 5;
    // Checked only when set; a null pointer skips the status check.
    const char* statusSeen = nullptr;  // a status the run must have shown
};

// Lets gtest print a case by its name instead of dumping its bytes.
void PrintTo(const UploadCase& c, std::ostream* os) {
    *os << c.name;
}

// The case with n = 2 expects three headers seen, so each rejection costs exactly one resend.
sim::Faults RejectHeaders(uint32_t n) {
    sim::Faults f;
    f.rejectHeaders = n;
    return f;
}
// Only the single packet index k is rejected; the cases expect one extra packet in total.
sim::Faults RejectPacket(uint32_t k) {
    sim::Faults f;
    f.rejectPackets = {k};
    return f;
}
// The packet index matters only for the data stages: failing for packet 3 leaves packets 0 to 2
// seen, and failing after packet 1 leaves packets 0 and 1.
sim::Faults FailAt(sim::Stage stage, uint32_t packet = 0) {
    sim::Faults f;
    f.failTerminateAt = stage;
    f.faultPacket = packet;
    return f;
}
sim::Faults Garbage(uint32_t n) {
    sim::Faults f;
    f.garbageBytes = n;
    return f;
}

// The exchange of a clean upload, as the simulator writes it down.
std::vector<std::string> CleanTranscript(uint32_t bodyLength) {
    // Entries starting "e:" are the editor's writes and "r:" the receiver's, in order; this is the
    // handshake and header exchange before any packet.
    std::vector<std::string> t = {"e:E1", "r:E2", "e:EF", "r:E3", "e:HDR", "r:E4", "e:E6"};
    // Each packet adds one round of four entries, from packet 0 up to and including the last
    // index; a 5000-byte body gives five rounds, so 7 + 20 + 2 = 29 entries.
    for (uint32_t k = 0; k <= LastPacketIndex(bodyLength); ++k) {
        for (const std::string& s : {std::string("r:E7"), "e:PKT" + std::to_string(k),
                                     std::string("r:E8"), std::string("e:EA")}) {
            t.push_back(s);
        }
    }
    // The receiver's end request and the editor's answer close every clean transcript.
    t.push_back("r:EB");
    t.push_back("e:ED");
    return t;
}

class UploadFaultTest : public ::testing::TestWithParam<UploadCase> {};

TEST_P(UploadFaultTest, EndsAsTheReceiverLeads) {
    const UploadCase& c = GetParam();
    // The simulator plays the data receiver and injects this case's faults into its replies.
    sim::ReceiverSimulator receiver(sim::Role::kDataReceiver, c.faults);
    // A null port means the simulated line could not be opened, and nothing below can run.
    auto port = test::StartReceiver(receiver, kByteTimeout);
    ASSERT_NE(port, nullptr);

    RecordingDialog dialog;
    // The same value goes to BuildHeaderPacket below, so the expected header matches the one the
    // editor builds from this image.
    const std::vector<uint8_t> image = sim::PatternImage(c.bodyLength, 0x600009);
    {
        // The inner scope destroys the upload before the simulator's result is read, so the
        // transfer has let go of the line by then.
        UploadTransfer upload;
        ASSERT_TRUE(upload.Create(dialog, std::move(port)));
        ASSERT_TRUE(upload.Start(image));
        // Generous, because the fault cases wait out the 300 ms byte timeout more than once.
        ASSERT_TRUE(WaitFinished(upload, 30s));
        EXPECT_TRUE(upload.IsIdle());
    }
    ASSERT_TRUE(receiver.Wait(5s));
    const sim::Result& r = receiver.result();
    // On failure the whole transcript is printed to show where the exchange stopped.
    EXPECT_TRUE(r.completed) << ::testing::PrintToString(r.transcript);

    const std::string end = c.outcome == Outcome::kSuccess ? kSuccessText : kFailText;
    EXPECT_EQ(dialog.LastStatus(), end);
    EXPECT_EQ(dialog.Only("box:"), std::vector<std::string>{"box:" + end});
    // Failing at connect means no CONNECT_RE_ACK was sent, so the clock is never restarted and
    // only its stop is recorded.
    const bool linked = c.faults.failTerminateAt != sim::Stage::kConnect;
    const std::vector<std::string> clock =
        linked ? std::vector<std::string>{"clock:restart", "clock:stop"}
               : std::vector<std::string>{"clock:stop"};
    EXPECT_EQ(dialog.Only("clock:"), clock) << "the clock runs from CONNECT_RE_ACK to the end";
    // Both counts come from the simulator, so they hold whatever the editor believed it sent.
    EXPECT_EQ(r.headersSeen, c.headersSeen);
    EXPECT_EQ(r.packetsSeen, c.packetsSeen);
    if (c.statusSeen != nullptr) {
        EXPECT_TRUE(dialog.Has(std::string("status:") + c.statusSeen));
    }

    // Only a successful run is checked byte for byte; after a failure the body is partial.
    if (c.outcome == Outcome::kSuccess) {
        // The header the editor made, and the body, byte for byte.
        uint8_t want[64];
        BuildHeaderPacket(0x600009, c.bodyLength, want);
        // The header is always 64 bytes, and the body starts 64 bytes into the image.
        ASSERT_EQ(r.header.size(), 64u);
        EXPECT_TRUE(std::equal(r.header.begin(), r.header.end(), want));
        EXPECT_TRUE(std::equal(r.body.begin(), r.body.end(), image.begin() + 64, image.end()));
        EXPECT_EQ(dialog.sent(), "0/0") << "after the last packet the counters read 0";
        EXPECT_TRUE(dialog.Has("status:Please wait for saving"));
        // A clean end leaves the retry counter at 0, even after NACKed headers or packets.
        EXPECT_EQ(dialog.lastRetry(), 0u);
    } else {
        EXPECT_TRUE(dialog.Has("status:Sending fail terminate ACK"));
        // Every failed run ends with the editor's answer to the fail request.
        EXPECT_EQ(r.transcript.back(), "e:ED") << "the editor answers TERMINATE_ACK";
    }
    // Only Clean, EmptyBody and WholeSlices have no fault set, so only they are compared with the
    // full clean transcript.
    if (c.faults.rejectHeaders == 0 && c.faults.rejectPackets.empty() &&
        !c.faults.failTerminateAt && c.faults.garbageBytes == 0) {
        // A CONNECT_REQ sent again after an empty wait is no fault.
        std::vector<std::string> transcript = r.transcript;
        // Starting at begin() + 1 keeps the first request; for example e:E1, e:E1, r:E2 becomes
        // e:E1, r:E2, so timing-dependent resends do not fail the comparison.
        transcript.erase(std::remove(transcript.begin() + 1, transcript.end(), "e:E1"),
                         transcript.end());
        EXPECT_EQ(transcript, CleanTranscript(c.bodyLength));
    }
}

// The packet counts in the failure cases follow the stage: no header or packet for a connect or
// header failure, one header after a header reply failure, and five packets when the fail comes at
// terminate.
INSTANTIATE_TEST_SUITE_P(
    Faults, UploadFaultTest,
    ::testing::Values(
        UploadCase{"Clean", {}}, UploadCase{"EmptyBody", {}, 0, Outcome::kSuccess, 1, 1},
        UploadCase{"WholeSlices", {}, 3 * 1021, Outcome::kSuccess, 1, 4},
        UploadCase{"HeaderRejectedTwice", RejectHeaders(2), kBody, Outcome::kSuccess, 3, 5,
                   "Sending header transfer NACK"},
        UploadCase{"FirstPacketRejected", RejectPacket(0), kBody, Outcome::kSuccess, 1, 6,
                   "Sending data transfer NACK"},
        UploadCase{"MiddlePacketRejected", RejectPacket(2), kBody, Outcome::kSuccess, 1, 6,
                   "Sending data transfer NACK"},
        UploadCase{"LastPacketRejected", RejectPacket(sim::kLastPacket), kBody, Outcome::kSuccess,
                   1, 6, "Sending data transfer NACK"},
        UploadCase{"GarbageBeforeReplies", Garbage(3), kBody, Outcome::kSuccess, 1, 5},
        UploadCase{"FailAtConnect", FailAt(sim::Stage::kConnect), kBody, Outcome::kFail, 0, 0},
        UploadCase{"FailForHeader", FailAt(sim::Stage::kHeader), kBody, Outcome::kFail, 0, 0},
        UploadCase{"FailAfterHeader", FailAt(sim::Stage::kHeaderReply), kBody, Outcome::kFail, 1,
                   0},
        UploadCase{"FailForPacket", FailAt(sim::Stage::kData, 3), kBody, Outcome::kFail, 1, 3},
        UploadCase{"FailAfterPacket", FailAt(sim::Stage::kDataReply, 1), kBody, Outcome::kFail, 1,
                   2},
        UploadCase{"FailAtTerminate", FailAt(sim::Stage::kTerminate), kBody, Outcome::kFail, 1, 5}),
    [](const auto& param) { return std::string(param.param.name); });

// A receiver that never answers is asked again without limit: the transcript holds only connect
// requests, the retry count shown never passes 1, and no message box appears.
TEST(UploadTest, ASilentReceiverIsAskedToConnectAgainAndAgain) {
    sim::Faults silent;
    silent.silent = true;
    sim::ReceiverSimulator receiver(sim::Role::kDataReceiver, silent);
    ASSERT_TRUE(receiver.Open().ok());
    // The 5 ms byte timeout lets many connect requests go out within the 300 ms sleep below.
    auto port = test::OpenPort(receiver.devicePath(), 5ms);
    ASSERT_NE(port, nullptr);
    receiver.Start();
    RecordingDialog dialog;
    {
        UploadTransfer upload;
        ASSERT_TRUE(upload.Create(dialog, std::move(port)));
        ASSERT_TRUE(upload.Start(sim::PatternImage(3000)));
        std::this_thread::sleep_for(300ms);
        EXPECT_FALSE(upload.Finished()) << "no limit ends the wait for the receiver";
        // Stop is the only way this wait ends; the upload is still running here.
        upload.Stop();
    }
    receiver.Stop();
    const auto& transcript = receiver.result().transcript;
    EXPECT_GT(transcript.size(), 5u);
    for (const auto& t : transcript) ASSERT_EQ(t, "e:E1");
    EXPECT_LE(dialog.maxRetry(), 1u);
    EXPECT_TRUE(dialog.Only("box:").empty());
    // The clock is only stopped, never restarted, because no CONNECT_RE_ACK was ever sent.
    EXPECT_EQ(dialog.Only("clock:"), std::vector<std::string>{"clock:stop"});
}

// Start itself records the range, total and expected time before the worker writes anything, so
// they are the first three events even with a MemoryLine that never answers.
TEST(UploadTest, ShowsTotalExpectedAndRangeBeforeTheWorkerRuns) {
    RecordingDialog dialog;
    UploadTransfer upload;
    ASSERT_TRUE(upload.Create(dialog, std::make_unique<MemoryLine>()));
    ASSERT_TRUE(upload.Start(sim::PatternImage(100000)));
    const auto events = dialog.events();
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(events.begin(), events.begin() + 3),
              (std::vector<std::string>{"range:98", "total:100000", "expected:00:12"}));
    upload.Stop();
}

// An empty image is refused at once: Start returns false, a box and a clock stop are shown, and
// the line stays untouched.
TEST(UploadTest, NoImageShowsNoDataAndNothingRuns) {
    RecordingDialog dialog;
    auto memory = std::make_unique<MemoryLine>();
    MemoryLine* line = memory.get();
    UploadTransfer upload;
    ASSERT_TRUE(upload.Create(dialog, std::move(memory)));
    EXPECT_FALSE(upload.Start({}));
    EXPECT_TRUE(upload.IsIdle());
    upload.Stop();
    EXPECT_EQ(dialog.events(), (std::vector<std::string>{"box:No Data", "clock:stop"}));
    EXPECT_TRUE(line->Written().empty());
}

TEST(UploadTest, NoReceiverKeepsAskingToConnect) {
    RecordingDialog dialog;
    // A zero timeout and no peer attached: every read times out at once, so nothing ever answers.
    auto memory = std::make_unique<MemoryLine>(0ms);
    MemoryLine* line = memory.get();
    UploadTransfer upload;
    ASSERT_TRUE(upload.Create(dialog, std::move(memory)));
    ASSERT_TRUE(upload.Start(sim::PatternImage(3000)));
    std::this_thread::sleep_for(100ms);
    // A second Start while the worker runs is refused and leaves the first transfer going.
    EXPECT_FALSE(upload.Start(sim::PatternImage(3000))) << "already running";
    upload.Stop();

    EXPECT_LE(dialog.maxRetry(), 1u);
    const auto written = line->Written();
    EXPECT_GT(written.size(), 100u);  // far past the no-response limit, without end
    for (uint8_t b : written) ASSERT_EQ(b, CONNECT_REQ);
    for (const auto& s : dialog.Only("status:")) {
        ASSERT_TRUE(s == "status:Sending connect request" ||
                    s == "status:Waiting connect request ack")
            << s;
    }
    // With no CONNECT_ACK the clock is never restarted, and the only box is the one shown when the
    // transfer started.
    EXPECT_FALSE(dialog.Has("clock:restart"));
    EXPECT_EQ(dialog.Only("box:"), std::vector<std::string>{"box:Now Transfering."});
}

TEST(UploadTest, ADataRequestInPlaceOfTheHeaderRequestSendsAPacketAtOnce) {
    // The receiver then ends after that one packet: answered as always, but
    // no success, since it never accepted the last one.
    RecordingDialog dialog;
    // The ScriptedPeer answers on the same in-memory line that the upload writes to.
    auto memory = std::make_unique<MemoryLine>(0ms);
    MemoryLine* line = memory.get();
    ScriptedPeer receiver(*line);
    receiver.On(CONNECT_REQ, {CONNECT_ACK});
    // DATA_REQ arrives where a header request was expected, so the editor skips the header and
    // sends packet 0.
    receiver.On(CONNECT_RE_ACK, {DATA_REQ});
    // Trigger 0 stands for any block the editor writes, here packet 0.
    receiver.On(0, {SUCCESS_TERMINATE_REQ});
    receiver.Attach();
    const auto image = sim::PatternImage(3000);
    UploadTransfer upload;
    ASSERT_TRUE(upload.Create(dialog, std::move(memory)));
    ASSERT_TRUE(upload.Start(image));
    ASSERT_TRUE(WaitFinished(upload, 10s));

    uint8_t packet0[kDataPacketSize];
    // Packets are built from the body after the 64-byte header, with the body length of 3000.
    BuildDataPacket(image.data() + 64, 3000, 0, packet0);
    // No header bytes and no DATA_RCV_ACK appear: only the connect exchange, packet 0, and the
    // answer to the end request.
    std::vector<uint8_t> want = {CONNECT_REQ, CONNECT_RE_ACK};
    want.insert(want.end(), packet0, packet0 + kDataPacketSize);
    want.push_back(TERMINATE_ACK);
    EXPECT_EQ(line->Written(), want);
    // The end is reported with 0 and 3 for this 3000-byte body, where the end request came on
    // packet 0.
    EXPECT_EQ(dialog.LastStatus(), EarlyEndText(0, 3));
    EXPECT_EQ(upload.outcome(), TransferOutcome::kFailed);
    // The last byte received is shown as text; here it is the receiver's end request.
    EXPECT_EQ(dialog.lastAck(), "0xeb");
}

// How the receiver answers the two packets of a 1500-byte body, and how the
// upload ends: only an end request after the last packet was accepted is a
// success; any other is answered alike but reported with the count.
struct EarlyEndCase {
    const char* name;
    // Each pair maps a trigger byte to one reply; the trigger kPacket stands for any block the
    // editor writes.
    std::vector<std::pair<uint8_t, uint8_t>> answers;  // after a packet or DATA_RCV_ACK
    std::string end;
};

void PrintTo(const EarlyEndCase& c, std::ostream* os) {
    *os << c.name;
}

class UploadEndTest : public ::testing::TestWithParam<EarlyEndCase> {};

TEST_P(UploadEndTest, SuccessOnlyAfterTheLastPacketWasAccepted) {
    RecordingDialog dialog;
    auto memory = std::make_unique<MemoryLine>(0ms);
    MemoryLine* line = memory.get();
    ScriptedPeer receiver(*line);
    // Scripts the connect and header exchange so that the listed answers start at packet 0.
    receiver.UpToTheFirstPacket();
    // The cases list the same trigger several times, one reply per occurrence in the order given.
    for (const auto& [trigger, reply] : GetParam().answers) receiver.On(trigger, {reply});
    receiver.Attach();
    UploadTransfer upload;
    ASSERT_TRUE(upload.Create(dialog, std::move(memory)));
    ASSERT_TRUE(upload.Start(sim::PatternImage(1500)));
    ASSERT_TRUE(WaitFinished(upload, 10s));

    const std::string& end = GetParam().end;
    EXPECT_EQ(dialog.LastStatus(), end);
    EXPECT_EQ(dialog.Only("box:"), std::vector<std::string>{"box:" + end});
    EXPECT_EQ(upload.outcome(),
              end == kSuccessText ? TransferOutcome::kSucceeded : TransferOutcome::kFailed);
    // Every end request is answered with the same byte; only the dialog and outcome tell success
    // from an early end.
    EXPECT_EQ(line->Written().back(), TERMINATE_ACK) << "the line sees no difference";
}

constexpr uint8_t kPacket = 0;  // the trigger of any block the editor writes

INSTANTIATE_TEST_SUITE_P(
    Ends, UploadEndTest,
    ::testing::Values(EarlyEndCase{"AfterTheLastAck",
                                   {{kPacket, DATA_ACK},
                                    {DATA_RCV_ACK, DATA_REQ},
                                    {kPacket, DATA_ACK},
                                    {DATA_RCV_ACK, SUCCESS_TERMINATE_REQ}},
                                   kSuccessText},
                      // Its DATA_ACK reached the editor as DATA_NACK: the receiver stored
                      // packet 0 twice and counts itself done one packet early.
                      EarlyEndCase{"AnAckTakenForANack",
                                   {{kPacket, DATA_NACK},
                                    {DATA_RCV_ACK, DATA_REQ},
                                    {kPacket, DATA_ACK},
                                    {DATA_RCV_ACK, SUCCESS_TERMINATE_REQ}},
                                   EarlyEndText(1, 2)},
                      EarlyEndCase{"BeforeTheLastPacketsAck",
                                   {{kPacket, DATA_ACK},
                                    {DATA_RCV_ACK, DATA_REQ},
                                    {kPacket, SUCCESS_TERMINATE_REQ}},
                                   EarlyEndText(1, 2)},
                      // One packet behind: it asks for a packet past the last one.
                      EarlyEndCase{"AfterOnePacketTooMany",
                                   {{kPacket, DATA_ACK},
                                    {DATA_RCV_ACK, DATA_REQ},
                                    {kPacket, DATA_ACK},
                                    {DATA_RCV_ACK, DATA_REQ},
                                    {kPacket, DATA_ACK},
                                    {DATA_RCV_ACK, SUCCESS_TERMINATE_REQ}},
                                   EarlyEndText(2, 2)}),
    [](const auto& param) { return std::string(param.param.name); });

// The last packet is NACKed, sent again and then ACKed; the end is still a success, and the saving
// status is shown before it.
TEST(UploadTest, ANackedLastPacketGoesAgainThenTheEndWaitsForSaving) {
    RecordingDialog dialog;
    auto memory = std::make_unique<MemoryLine>(0ms);
    MemoryLine* line = memory.get();
    ScriptedPeer receiver(*line);
    receiver.UpToTheFirstPacket();
    receiver.On(0, {DATA_ACK});  // packet 0
    receiver.On(DATA_RCV_ACK, {DATA_REQ});
    receiver.On(0, {DATA_NACK});  // packet 1, the last
    receiver.On(DATA_RCV_ACK, {DATA_REQ});
    receiver.On(0, {DATA_ACK});  // packet 1 again
    receiver.On(DATA_RCV_ACK, {SUCCESS_TERMINATE_REQ});
    receiver.Attach();
    const auto image = sim::PatternImage(1500);
    UploadTransfer upload;
    ASSERT_TRUE(upload.Create(dialog, std::move(memory)));
    ASSERT_TRUE(upload.Start(image));
    ASSERT_TRUE(WaitFinished(upload, 10s));

    uint8_t packets[2][kDataPacketSize];
    BuildDataPacket(image.data() + 64, 1500, 0, packets[0]);
    BuildDataPacket(image.data() + 64, 1500, 1, packets[1]);
    const auto written = line->Written();
    // Two connect bytes, the 64-byte header, one byte after the header, three packets of 1024
    // bytes each followed by one byte, and the final answer: 3143 bytes.
    ASSERT_EQ(written.size(), 2u + 64 + 1 + 3 * (1024 + 1) + 1);
    // Skips the connect bytes, the header and the byte after it, to the first packet.
    const uint8_t* p = written.data() + 2 + 64 + 1;
    EXPECT_TRUE(std::equal(p, p + 1024, packets[0]));
    // Each packet is followed by one byte, so copies start at offsets 0, 1025 and 2050.
    EXPECT_TRUE(std::equal(p + 1025, p + 2049, packets[1]));
    EXPECT_TRUE(std::equal(p + 2050, p + 3074, packets[1]));
    const auto statuses = dialog.Only("status:");
    auto saving = std::find(statuses.begin(), statuses.end(), "status:Please wait for saving");
    ASSERT_NE(saving, statuses.end());
    // Three sends: packet 0, packet 1, and packet 1 again after its NACK.
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), "status:Sendig data packet"), 3);
    EXPECT_EQ(dialog.LastStatus(), kSuccessText);
}

TEST(UploadTest, TheNoResponseLimitEndsWithoutAFailMessage) {
    RecordingDialog dialog;
    auto memory = std::make_unique<MemoryLine>(0ms);
    ScriptedPeer receiver(*memory);
    // Both replies answer the connect request; the header that follows is never answered.
    receiver.On(CONNECT_REQ, {CONNECT_ACK, HEADER_REQ});
    receiver.Attach();
    UploadTransfer upload;
    ASSERT_TRUE(upload.Create(dialog, std::move(memory)));
    ASSERT_TRUE(upload.Start(sim::PatternImage(3000)));
    ASSERT_TRUE(WaitFinished(upload, 30s));
    EXPECT_EQ(dialog.Only("box:"), std::vector<std::string>{"box:" + std::string(kNoResponseText)});
    EXPECT_EQ(dialog.LastStatus(), "Waiting header ACK");
    // The header wait retries until the count reaches 1001, then ends with the no-response box
    // rather than a fail exchange.
    EXPECT_EQ(dialog.maxRetry(), 1001u);
    EXPECT_EQ(dialog.lastRetry(), 1001u);
    EXPECT_TRUE(upload.IsIdle());
}

}  // namespace
}  // namespace sonvik
