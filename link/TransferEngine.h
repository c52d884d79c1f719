// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// The engine both transfer directions run on. It owns the worker and the line
// and holds what the two share: the loop that shows a state's text and takes
// its step, failed attempts and the no-response limit, a lost line, the end
// step and the outcome. A direction is a StepTable: one row per state, saying
// what the state sends or awaits and where it goes next, and the answers
// followed in any await. The table is the protocol; the engine carries it out.
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stop_token>
#include <string>

#include "link/ByteLine.h"
#include "link/Framing.h"
#include "link/SerialPort.h"
#include "link/TransferEnd.h"
#include "link/TransferRequests.h"
#include "link/TransferStates.h"
#include "link/WorkerThread.h"

namespace sonvik {

// What a step does on the line.
enum class Does : uint8_t {
    kSend,        // writes its code
    kAwait,       // reads one byte: its code moves on, an answer is followed
    kSendHeader,  // writes the header packet
    kSendPacket,  // writes data packet packetIndex
    kReadHeader,  // reads the header packet byte by byte and checks it
    kReadPacket,  // reads a data packet byte by byte, checks and keeps it
    kEnd,         // the end step: the end is announced and the engine rests
    kRest,        // nothing: the engine is idle
};

struct Action {
    Does does;
    uint8_t code;  // the control code sent or awaited
};

// The actions as the step tables write them.
namespace steps {
constexpr Action Send(uint8_t code) {
    return {Does::kSend, code};
}
constexpr Action Await(uint8_t code) {
    return {Does::kAwait, code};
}
inline constexpr Action kSendHeader{Does::kSendHeader, 0};
inline constexpr Action kSendPacket{Does::kSendPacket, 0};
inline constexpr Action kReadHeader{Does::kReadHeader, 0};
inline constexpr Action kReadPacket{Does::kReadPacket, 0};
inline constexpr Action kEnd{Does::kEnd, 0};
inline constexpr Action kRest{Does::kRest, 0};
}  // namespace steps

// What a step does besides what it sends or awaits.
enum class Also : uint8_t {
    kNothing,
    kForgetPackets,  // before it runs: a new connect starts the packets' record afresh
    kStartClock,     // once its code went out: the link is up, the elapsed clock counts from here
    kEnableOk,       // in its end step: the dialog's OK button is enabled
};

// What must hold for an awaited code or an answer to count.
enum class When : uint8_t {
    kAlways,
    kLastPacketAccepted,  // the packet sent last was the last one, and the receiver accepted it
};

// What following an answer does besides changing the state.
enum class Then : uint8_t {
    kNothing,
    kSendPacketAgain,  // the packet just sent goes again at the next request
    kReportEarlyEnd,   // the end names how many packets the receiver accepted
};

template <typename State>
struct StepOptions {
    // Where the step goes when it did not succeed: the awaited code did not
    // come (nothing came, or a byte no answer follows), or the block read
    // failed its check and is asked for again. None: the state stays and the
    // step is tried again.
    std::optional<State> otherwise = std::nullopt;
    // In place of `next`, and of the status text, once the packet just sent
    // or kept was the last one.
    std::optional<State> afterLast = std::nullopt;
    const char* statusAfterLast = nullptr;
    Also also = Also::kNothing;
    When when = When::kAlways;  // for the awaited code
    bool perPacket = false;     // a step every data packet passes through
};

template <typename State>
struct Step {
    State state;
    const char* status;  // the "Status" text while the step runs; nullptr leaves it as it was
    Action action;
    State next;  // where the step goes when it succeeded
    StepOptions<State> options = {};
};

// A byte an await follows whatever code it waits for; the first that holds
// counts. It changes the state, and what the end step announces only where
// it records an end.
template <typename State>
struct Answer {
    uint8_t code;
    State next;
    Then then = Then::kNothing;
    std::optional<State> ends = std::nullopt;  // the end it records
    When when = When::kAlways;
};

template <typename State>
struct StepTable {
    std::span<const Step<State>> steps;  // one row per state
    std::span<const Answer<State>> answers;
    State first;      // where Start sets the machine going
    State succeeded;  // the end announced as a success
    State failed;     // the end of a refusal, the no-response limit or a lost line
    State idle;
    const char* noWorkerText;  // shown when no worker thread can be had
    bool portBeforeWorker;     // Create opens the port before it makes the worker
    bool showsReplies;         // every byte an await reads goes to the "Ack" field
    bool clocked;              // every end step stops the elapsed clock
    bool cancelAnnounces;      // Stop runs the end step: an end recorded is announced
};

// Every state has one row, every state a row or an answer leads to has one,
// and an end step leads to idle.
template <typename State>
constexpr bool WellFormed(const StepTable<State>& table) {
    auto rows = [&](State state) {
        int count = 0;
        for (const Step<State>& step : table.steps) count += step.state == state ? 1 : 0;
        return count;
    };
    auto known = [&](const std::optional<State>& state) { return !state || rows(*state) == 1; };
    for (const Step<State>& step : table.steps) {
        if (rows(step.state) != 1 || rows(step.next) != 1) return false;
        if (!known(step.options.otherwise) || !known(step.options.afterLast)) return false;
        if (step.action.does == Does::kEnd && step.next != table.idle) return false;
        if ((step.action.does == Does::kReadHeader || step.action.does == Does::kReadPacket) &&
            !step.options.otherwise) {
            return false;
        }
    }
    for (const Answer<State>& answer : table.answers) {
        if (rows(answer.next) != 1 || !known(answer.ends)) return false;
    }
    return rows(table.first) == 1 && rows(table.succeeded) == 1 && rows(table.failed) == 1 &&
           rows(table.idle) == 1;
}

// What a header check decides.
enum class HeaderVerdict : uint8_t {
    kAccepted,  // the step goes on to `next`
    kAskAgain,  // to `otherwise`: the header is asked for again
    kRefused,   // to the failed end
};

// The failure of an upload the receiver ended before it had accepted the
// last packet: it stored too few or misplaced packets.
std::string EarlyEndText(uint32_t packetsAccepted, uint32_t packetCount);

template <typename State>
class TransferEngine {
public:
    virtual ~TransferEngine();  // stops the worker, closes the line
    TransferEngine(const TransferEngine&) = delete;
    TransferEngine& operator=(const TransferEngine&) = delete;

    // Makes the worker, not yet running, and opens the port at "%d,N,8,1"; an
    // open error is shown and the transfer goes on without a port. False,
    // after the table's noWorkerText, when no worker could be had.
    bool Create(TransferRequests& dialog, const std::string& portName, int baudRate,
                const PortSettings& settings = {});
    // The same over a line opened by the caller.
    bool Create(TransferRequests& dialog, std::unique_ptr<ByteLine> line);

    bool IsIdle() const { return state() == table_.idle; }
    // Cancel: the worker finishes its step and stops, serving its requests
    // meanwhile; nothing more goes on the line. Where the table says so, the
    // end step then runs here and announces an end already recorded.
    void Stop();
    // The worker has left: after an end step or a Stop.
    bool Finished() const { return worker_.Finished(); }

    State state() const { return state_.load(std::memory_order_acquire); }
    // What the end step announced; kNone until it ran.
    TransferOutcome outcome() const { return outcome_.load(std::memory_order_acquire); }
    uint32_t bodyLength() const { return bodyLength_; }
    ByteLine* line() { return line_.get(); }
    // In a step every data packet passes through. Settled while the worker
    // waits for a request to be carried out.
    bool InPacketLoop() const;
    const StepTable<State>& table() const { return table_; }

protected:
    explicit TransferEngine(const StepTable<State>& table) : table_(table) {}

    // REQUIRES: called first by a direction's destructor, before the members
    // the worker uses go.
    void StopWorker();
    // "Now Transfering." and true while a transfer runs.
    bool Busy();
    // Sets the machine going at the table's first state, once; false when no
    // worker can run.
    bool Launch();
    // The progress bar's range: one step per packet, kept to 16 bits.
    void ShowPacketRange();

    // What only a direction knows; one whose table has no such step needs none.
    virtual void BuildPacket() {}  // packet_ from packet packetIndex_ of the body
    virtual HeaderVerdict CheckHeader() { return HeaderVerdict::kRefused; }  // header_
    // Keeps packet_ as packet packetIndex_; `last` when it is the last one.
    virtual void KeepPacket(bool /*last*/) {}

    TransferRequests* dialog_ = nullptr;
    uint8_t packet_[kDataPacketSize] = {};
    uint8_t header_[kHeaderPacketSize] = {};
    uint32_t packetIndex_ = 0;  // the packet sent or kept next
    uint32_t bodyLength_ = 0;
    uint32_t lastIndex_ = 0;
    bool started_ = false;

private:
    void Run(std::stop_token token);
    void Take(const Step<State>& step, const std::stop_token& token);
    const Step<State>* StepOf(State state) const;
    State NextOf(const Step<State>& step) const;
    bool MakeWorker(TransferRequests& dialog);
    void SendCode(const Step<State>& step);
    void AwaitCode(const Step<State>& step);
    void Heard(uint8_t byte);
    bool Holds(When when) const;
    void Follow(const Answer<State>& answer);
    void SendHeader(const Step<State>& step);
    void SendPacket(const Step<State>& step);
    void ReadHeader(const Step<State>& step, const std::stop_token& token);
    void ReadPacket(const Step<State>& step, const std::stop_token& token);
    // False when the stop came, or the line was lost, before all `count`
    // calls were made.
    bool ReadBlock(uint8_t* into, uint32_t count, const std::stop_token& token);
    void ForgetPackets();
    void EndStep();
    void EndAsFailed(const std::string& reason);
    void Enter(State next);  // through a send or the awaited reply
    void SetState(State s) { state_.store(s, std::memory_order_release); }

    const StepTable<State>& table_;
    std::unique_ptr<ByteLine> line_;
    uint32_t retryCount_ = 0;
    std::atomic<State> state_{table_.idle};
    // The state the end step looks at: the one last entered through a send or
    // the awaited reply, or the end an answer recorded.
    State endRecord_{table_.idle};
    std::string failure_;  // the reason of a failure end, when there is one
    std::atomic<TransferOutcome> outcome_{TransferOutcome::kNone};
    // The packet just sent or kept was the last one.
    bool lastPacket_ = false;
    // The receiver's answers to the packets sent: how many it accepted,
    // whether a packet awaits its answer, whether the one sent last was the
    // last packet and accepted. Only then does its end request mean success.
    uint32_t packetsAccepted_ = 0;
    bool packetUnanswered_ = false;
    bool lastPacketAccepted_ = false;
    WorkerThread worker_;  // last: joined before the members above go
};

extern template class TransferEngine<UploadState>;
extern template class TransferEngine<DownloadState>;

}  // namespace sonvik
