// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// The step tables against scripted exchanges on a line in memory: every move
// an engine makes is one its table lists, and between them the exchanges
// make every move the table lists. A move the engine makes on its own, or a
// row no exchange reaches, shows here.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "link/DownloadTransfer.h"
#include "link/UploadTransfer.h"
#include "tests/link/LinkTestSupport.h"
#include "tools/simulator/ReceiverSimulator.h"

namespace sonvik {
namespace {

using namespace std::chrono_literals;
using test::ScriptedPeer;

template <typename State>
using Move = std::pair<State, State>;

template <typename State>
std::string Name(const Move<State>& move) {
    return std::to_string(static_cast<uint32_t>(move.first)) + "->" +
           std::to_string(static_cast<uint32_t>(move.second));
}

template <typename State>
const Step<State>& RowOf(const StepTable<State>& table, State state) {
    return *std::find_if(table.steps.begin(), table.steps.end(),
                         [&](const Step<State>& step) { return step.state == state; });
}

// The moves a reader finds in the rows: each row's next, otherwise and
// after-the-last, and a refused header to the failed end. The answers are
// counted apart.
template <typename State>
std::set<Move<State>> ListedMoves(const StepTable<State>& table) {
    std::set<Move<State>> moves;
    for (const Step<State>& step : table.steps) {
        if (step.action.does == Does::kEnd || step.action.does == Does::kRest) continue;
        moves.insert({step.state, step.next});
        if (step.options.otherwise) moves.insert({step.state, *step.options.otherwise});
        if (step.options.afterLast) moves.insert({step.state, *step.options.afterLast});
        if (step.action.does == Does::kReadHeader) moves.insert({step.state, table.failed});
    }
    return moves;
}

// A move the table allows from `from`: staying (a failed attempt), a listed
// move, an answer from any await, and the failed end from anywhere (the
// no-response limit, a lost line).
template <typename State>
bool Allowed(const StepTable<State>& table, const Move<State>& move) {
    const auto [from, to] = move;
    if (to == from || to == table.failed || ListedMoves(table).count(move) > 0) return true;
    if (RowOf(table, from).action.does != Does::kAwait) return false;
    return std::any_of(table.answers.begin(), table.answers.end(),
                       [&](const Answer<State>& answer) { return answer.next == to; });
}

// Records the engine's state after every step, on the worker's thread.
template <typename State>
class TrailDialog : public test::RecordingDialog {
public:
    explicit TrailDialog(const TransferEngine<State>& engine) : engine_(engine) {}
    void ShowRetry(uint32_t retryCount) override {
        RecordingDialog::ShowRetry(retryCount);
        trail.push_back(engine_.state());
    }
    void ShowStatus(const std::string& text) override {
        RecordingDialog::ShowStatus(text);
        (engine_.InPacketLoop() ? inLoop : outOfLoop).insert(text);
    }
    std::vector<State> trail;
    std::set<std::string> inLoop;     // texts shown in the packet loop
    std::set<std::string> outOfLoop;  // and outside it

private:
    const TransferEngine<State>& engine_;
};

// The peer's answer to what the editor writes.
struct Exchange {
    uint8_t trigger;  // a code the editor writes; 0 for any block
    std::vector<uint8_t> reply;
};
// A scripted transfer: what the peer sends first, its answers, and how the
// transfer ends.
struct ScriptCase {
    const char* name;
    uint32_t bodyLength;
    std::vector<uint8_t> opening;
    std::vector<Exchange> script;
    TransferOutcome outcome;
    std::string lastStatus;
};

void PrintTo(const ScriptCase& c, std::ostream* os) {
    *os << c.name;
}

ScriptCase Named(const std::vector<ScriptCase>& cases, const std::string& name) {
    return *std::find_if(cases.begin(), cases.end(),
                         [&](const ScriptCase& c) { return c.name == name; });
}

struct ScriptRun {
    std::vector<std::pair<uint32_t, uint32_t>> moves;  // as numbers, for either direction
    TransferOutcome outcome = TransferOutcome::kNone;
    std::string lastStatus;
    std::set<std::string> inLoop;
    std::set<std::string> outOfLoop;
};

// Runs `c` on an engine of type Engine; the moves are checked against the
// table as they are collected.
template <typename Engine, typename State, typename StartFn>
ScriptRun RunScript(const ScriptCase& c, const StepTable<State>& table, StartFn start) {
    auto memory = std::make_unique<MemoryLine>(0ms);
    MemoryLine* line = memory.get();
    ScriptedPeer peer(*line);
    for (const Exchange& e : c.script) peer.On(e.trigger, e.reply);
    peer.Attach();
    line->Feed(c.opening);
    ScriptRun run;
    {
        Engine engine;
        TrailDialog<State> dialog(engine);
        EXPECT_TRUE(engine.Create(dialog, std::move(memory)));
        EXPECT_TRUE(start(engine));
        EXPECT_TRUE(test::WaitFinished(engine, 10s));
        State from = table.first;
        for (State to : dialog.trail) {
            EXPECT_TRUE(Allowed(table, Move<State>{from, to}))
                << "a move the table does not list: " << Name(Move<State>{from, to});
            run.moves.push_back({static_cast<uint32_t>(from), static_cast<uint32_t>(to)});
            from = to;
        }
        run.outcome = engine.outcome();
        run.lastStatus = dialog.LastStatus();
        run.inLoop = dialog.inLoop;
        run.outOfLoop = dialog.outOfLoop;
    }
    return run;
}

// Every listed move is made by some exchange.
template <typename State>
void ExpectEveryListedMoveMade(const StepTable<State>& table,
                               const std::vector<std::pair<uint32_t, uint32_t>>& made) {
    std::set<Move<State>> seen;
    for (const auto& [from, to] : made) seen.insert({State(from), State(to)});
    for (const Move<State>& move : ListedMoves(table)) {
        EXPECT_TRUE(seen.count(move) > 0) << "no exchange makes the move " << Name(move);
    }
    // An answer counts as taken where it leads away from what the await
    // itself would do.
    for (const Answer<State>& answer : table.answers) {
        const bool taken = std::any_of(seen.begin(), seen.end(), [&](const Move<State>& move) {
            const Step<State>& from = RowOf(table, move.first);
            return from.action.does == Does::kAwait && move.second == answer.next &&
                   move.second != from.next && move.second != from.options.afterLast;
        });
        EXPECT_TRUE(taken) << "no exchange follows the answer 0x" << std::hex
                           << unsigned{answer.code};
    }
}

std::vector<uint8_t> Bytes(std::initializer_list<uint8_t> bytes) {
    return bytes;
}

// ---- upload -------------------------------------------------------------------

constexpr uint8_t kBlock = 0;  // the trigger of any block the editor writes

std::vector<Exchange> UpToTheFirstPacket(std::vector<Exchange> rest) {
    std::vector<Exchange> script = {{CONNECT_REQ, {CONNECT_ACK}},
                                    {CONNECT_RE_ACK, {HEADER_REQ}},
                                    {kBlock, {HEADER_ACK}},
                                    {HEADER_RCV_ACK, {DATA_REQ}}};
    script.insert(script.end(), rest.begin(), rest.end());
    return script;
}

// The upload test's scripted receivers, and what it takes besides to reach
// every row and answer of the upload's table.
std::vector<ScriptCase> UploadCases() {
    const std::string success = kSuccessText;
    return {
        {"AfterTheLastAck",
         1500,
         {},
         UpToTheFirstPacket({{kBlock, {DATA_ACK}},
                             {DATA_RCV_ACK, {DATA_REQ}},
                             {kBlock, {DATA_ACK}},
                             {DATA_RCV_ACK, {SUCCESS_TERMINATE_REQ}}}),
         TransferOutcome::kSucceeded,
         success},
        {"AnAckTakenForANack",
         1500,
         {},
         UpToTheFirstPacket({{kBlock, {DATA_NACK}},
                             {DATA_RCV_ACK, {DATA_REQ}},
                             {kBlock, {DATA_ACK}},
                             {DATA_RCV_ACK, {SUCCESS_TERMINATE_REQ}}}),
         TransferOutcome::kFailed,
         EarlyEndText(1, 2)},
        {"BeforeTheLastPacketsAck",
         1500,
         {},
         UpToTheFirstPacket(
             {{kBlock, {DATA_ACK}}, {DATA_RCV_ACK, {DATA_REQ}}, {kBlock, {SUCCESS_TERMINATE_REQ}}}),
         TransferOutcome::kFailed,
         EarlyEndText(1, 2)},
        {"ANackedLastPacketGoesAgain",
         1500,
         {},
         UpToTheFirstPacket({{kBlock, {DATA_ACK}},
                             {DATA_RCV_ACK, {DATA_REQ}},
                             {kBlock, {DATA_NACK}},
                             {DATA_RCV_ACK, {DATA_REQ}},
                             {kBlock, {DATA_ACK}},
                             {DATA_RCV_ACK, {SUCCESS_TERMINATE_REQ}}}),
         TransferOutcome::kSucceeded,
         success},
        {"ADataRequestInPlaceOfTheHeaderRequest",
         3000,
         {},
         {{CONNECT_REQ, {CONNECT_ACK}},
          {CONNECT_RE_ACK, {DATA_REQ}},
          {kBlock, {SUCCESS_TERMINATE_REQ}}},
         TransferOutcome::kFailed,
         EarlyEndText(0, 3)},
        {"NoAnswerToTheHeader",
         3000,
         {},
         {{CONNECT_REQ, {CONNECT_ACK, HEADER_REQ}}},
         TransferOutcome::kFailed,
         "Waiting header ACK"},
        {"NoAnswerToTheFirstConnect",
         1000,
         {},
         {{CONNECT_REQ, {}}, {CONNECT_REQ, {CONNECT_ACK}}, {CONNECT_RE_ACK, {FAIL_TERMINATE_REQ}}},
         TransferOutcome::kFailed,
         kFailText},
        {"HeaderRejectedOnce",
         1000,
         {},
         {{CONNECT_REQ, {CONNECT_ACK}},
          {CONNECT_RE_ACK, {HEADER_REQ}},
          {kBlock, {HEADER_NACK}},
          {HEADER_RCV_ACK, {HEADER_REQ}},
          {kBlock, {HEADER_ACK}},
          {HEADER_RCV_ACK, {DATA_REQ}},
          {kBlock, {DATA_ACK}},
          {DATA_RCV_ACK, {SUCCESS_TERMINATE_REQ}}},
         TransferOutcome::kSucceeded,
         success},
        // A repeated CONNECT_ACK after the header: the receiver starts over
        // from its header request.
        {"AConnectAckAfterTheHeader",
         1000,
         {},
         {{CONNECT_REQ, {CONNECT_ACK}},
          {CONNECT_RE_ACK, {HEADER_REQ}},
          {kBlock, {CONNECT_ACK, HEADER_REQ}},
          {kBlock, {HEADER_ACK}},
          {HEADER_RCV_ACK, {DATA_REQ}},
          {kBlock, {DATA_ACK}},
          {DATA_RCV_ACK, {SUCCESS_TERMINATE_REQ}}},
         TransferOutcome::kSucceeded,
         success},
        // Answers where a request was due: a header accepted unasked, then a
        // packet answered before it was asked for, once rejected, once
        // accepted, and the end asked for from another await.
        {"AnswersOutOfTurn",
         1000,
         {},
         {{CONNECT_REQ, {CONNECT_ACK}},
          {CONNECT_RE_ACK, {HEADER_ACK}},
          {HEADER_RCV_ACK, {DATA_REQ}},
          {kBlock, {DATA_ACK}},
          {DATA_RCV_ACK, {DATA_NACK}},
          {DATA_RCV_ACK, {DATA_ACK}},
          {DATA_RCV_ACK, {HEADER_NACK}},
          {HEADER_RCV_ACK, {SUCCESS_TERMINATE_REQ}}},
         TransferOutcome::kSucceeded,
         success},
    };
}

class UploadStepsTest : public ::testing::TestWithParam<ScriptCase> {};

ScriptRun RunUpload(const ScriptCase& c) {
    const std::vector<uint8_t> image = sim::PatternImage(c.bodyLength);
    return RunScript<UploadTransfer>(c, UploadSteps(),
                                     [&](UploadTransfer& upload) { return upload.Start(image); });
}

TEST_P(UploadStepsTest, MovesOnlyAsTheTableSays) {
    const ScriptRun run = RunUpload(GetParam());
    EXPECT_EQ(run.outcome, GetParam().outcome);
    EXPECT_EQ(run.lastStatus, GetParam().lastStatus);
}

INSTANTIATE_TEST_SUITE_P(Scripts, UploadStepsTest, ::testing::ValuesIn(UploadCases()),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(UploadSteps, TheScriptsMakeEveryMoveTheTableLists) {
    std::vector<std::pair<uint32_t, uint32_t>> made;
    for (const ScriptCase& c : UploadCases()) {
        const ScriptRun run = RunUpload(c);
        made.insert(made.end(), run.moves.begin(), run.moves.end());
    }
    ExpectEveryListedMoveMade(UploadSteps(), made);
}

// ---- download -----------------------------------------------------------------

constexpr uint32_t kDownloadBody = 1500;  // packets 0 and 1

std::vector<uint8_t> Header(uint32_t bodyLength) {
    std::vector<uint8_t> header(kHeaderPacketSize);
    BuildHeaderPacket(0x300005, bodyLength, header.data());
    return header;
}

std::vector<uint8_t> Packet(uint32_t index) {
    const std::vector<uint8_t> image = sim::PatternImage(kDownloadBody);
    std::vector<uint8_t> packet(kDataPacketSize);
    BuildDataPacket(image.data() + kHeaderPacketSize, kDownloadBody, index, packet.data());
    return packet;
}

std::vector<uint8_t> Damaged(std::vector<uint8_t> block, size_t at) {
    block[at] ^= 0x01;
    return block;
}

std::vector<Exchange> UpToTheHeader(std::vector<Exchange> rest) {
    std::vector<Exchange> script = {{CONNECT_ACK, {CONNECT_RE_ACK}}};
    script.insert(script.end(), rest.begin(), rest.end());
    return script;
}

// The packets and the end of a clean download, from the header's acceptance on.
std::vector<Exchange> FromTheHeaderAck() {
    return {{HEADER_ACK, {HEADER_RCV_ACK}}, {DATA_REQ, Packet(0)},
            {DATA_ACK, {DATA_RCV_ACK}},     {DATA_REQ, Packet(1)},
            {DATA_ACK, {DATA_RCV_ACK}},     {SUCCESS_TERMINATE_REQ, {TERMINATE_ACK}}};
}

std::vector<Exchange> Then(std::vector<Exchange> first, const std::vector<Exchange>& rest) {
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

// The download test's exchanges (a clean one, a wrong magic number, a damaged
// packet, a header refused, a sender that gives up) on a scripted line.
std::vector<ScriptCase> DownloadCases() {
    const std::string success = kSuccessText;
    return {
        {"Clean", kDownloadBody, Bytes({CONNECT_REQ}),
         UpToTheHeader(Then({{HEADER_REQ, Header(kDownloadBody)}}, FromTheHeaderAck())),
         TransferOutcome::kSucceeded, success},
        {"WrongMagicOnce", kDownloadBody, Bytes({CONNECT_REQ}),
         UpToTheHeader(Then({{HEADER_REQ, Damaged(Header(kDownloadBody), kHeaderMagicAt)},
                             {HEADER_NACK, {HEADER_RCV_ACK}},
                             {HEADER_REQ, Header(kDownloadBody)}},
                            FromTheHeaderAck())),
         TransferOutcome::kSucceeded, success},
        {"FirstPacketDamaged", kDownloadBody, Bytes({CONNECT_REQ}),
         UpToTheHeader({{HEADER_REQ, Header(kDownloadBody)},
                        {HEADER_ACK, {HEADER_RCV_ACK}},
                        {DATA_REQ, Damaged(Packet(0), 500)},
                        {DATA_NACK, {DATA_RCV_ACK}},
                        {DATA_REQ, Packet(0)},
                        {DATA_ACK, {DATA_RCV_ACK}},
                        {DATA_REQ, Packet(1)},
                        {DATA_ACK, {DATA_RCV_ACK}},
                        {SUCCESS_TERMINATE_REQ, {TERMINATE_ACK}}}),
         TransferOutcome::kSucceeded, success},
        {"WrongHeaderSum", kDownloadBody, Bytes({CONNECT_REQ}),
         UpToTheHeader({{HEADER_REQ, Damaged(Header(kDownloadBody), kHeaderSumAt)}}),
         TransferOutcome::kFailed, "STATUS_RCV_END"},
        {"GivesUpInsteadOfReAck",
         kDownloadBody,
         Bytes({CONNECT_REQ}),
         {{CONNECT_ACK, {TERMINATE_ACK}}},
         TransferOutcome::kFailed,
         kFailText},
    };
}

class DownloadStepsTest : public ::testing::TestWithParam<ScriptCase> {};

ScriptRun RunDownload(const ScriptCase& c) {
    return RunScript<DownloadTransfer>(c, DownloadSteps(),
                                       [](DownloadTransfer& download) { return download.Start(); });
}

TEST_P(DownloadStepsTest, MovesOnlyAsTheTableSays) {
    const ScriptRun run = RunDownload(GetParam());
    EXPECT_EQ(run.outcome, GetParam().outcome);
    EXPECT_EQ(run.lastStatus, GetParam().lastStatus);
}

INSTANTIATE_TEST_SUITE_P(Scripts, DownloadStepsTest, ::testing::ValuesIn(DownloadCases()),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(DownloadSteps, TheScriptsMakeEveryMoveTheTableLists) {
    std::vector<std::pair<uint32_t, uint32_t>> made;
    for (const ScriptCase& c : DownloadCases()) {
        const ScriptRun run = RunDownload(c);
        made.insert(made.end(), run.moves.begin(), run.moves.end());
    }
    ExpectEveryListedMoveMade(DownloadSteps(), made);
}

// irdtool's console thins the status lines of the packet loop by asking the
// engine; a rejected packet's steps are outside it, so a rejection shows.
TEST(TransferSteps, ThePacketLoopHoldsTheStepsEveryPacketPasses) {
    const auto upload = RunUpload(Named(UploadCases(), "ANackedLastPacketGoesAgain"));
    EXPECT_EQ(upload.inLoop, (std::set<std::string>{"Waiting data request", "Sendig data packet",
                                                    "Waiting data ACK", "Sending data transfer ACK",
                                                    "Please wait for saving"}));
    EXPECT_EQ(upload.outOfLoop.count("Sending data transfer NACK"), 1u);
    const auto download = RunDownload(Named(DownloadCases(), "FirstPacketDamaged"));
    EXPECT_EQ(download.inLoop,
              (std::set<std::string>{"STATUS_SEND_DATA_REQ", "STATUS_WAIT_DATA",
                                     "STATUS_SEND_DATA_ACK", "STATUS_WAIT_DATA_RCV_ACK"}));
    EXPECT_EQ(download.outOfLoop.count("STATUS_SEND_DATA_NACK"), 1u);
    EXPECT_EQ(download.outOfLoop.count("STATUS_WAIT_DATA_RCV_NACK"), 1u);
}

}  // namespace
}  // namespace sonvik
