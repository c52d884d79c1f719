// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "link/TransferEngine.h"

#include <algorithm>

#include "database/Texts.h"
#include "link/WireLog.h"

namespace sonvik {

namespace {

// A failed open is shown to the dialog, but the port is still returned in its failed-open state
// rather than as null, so the worker always has a line.
std::unique_ptr<ByteLine> OpenPort(TransferRequests& dialog, const std::string& portName,
                                   int baudRate, const PortSettings& settings) {
    auto port = std::make_unique<SerialPort>(settings);
    Status opened = port->Open(portName, std::to_string(baudRate) + ",N,8,1");
    if (!opened.ok()) dialog.MessageBox(opened.message());
    return WithWireLog(std::move(port));
}

}  // namespace

// For example, 5 accepted out of 12 reads "after 5 of 12 packets".
std::string EarlyEndText(uint32_t packetsAccepted, uint32_t packetCount) {
    return TranslateFormat(QT_TRANSLATE_NOOP("sonvik",
                                             "The receiver ended the transfer after %1 of %2 "
                                             "packets; its channel list may be damaged. Send it "
                                             "again."),
                           {std::to_string(packetsAccepted), std::to_string(packetCount)});
}

// The worker is stopped before the line is closed, so it is never left reading a closed line.
template <typename State>
TransferEngine<State>::~TransferEngine() {
    StopWorker();
    if (line_) line_->Close();
}

template <typename State>
bool TransferEngine<State>::Create(TransferRequests& dialog, const std::string& portName,
                                   int baudRate, const PortSettings& settings) {
    // The table picks the order. With portBeforeWorker set, the port opens and may show its error
    // even if creating the worker then fails.
    if (table_.portBeforeWorker)
        return Create(dialog, OpenPort(dialog, portName, baudRate, settings));
    // No worker, no port: nothing is opened that could not be used.
    if (!MakeWorker(dialog)) return false;
    line_ = OpenPort(dialog, portName, baudRate, settings);
    return true;
}

template <typename State>
bool TransferEngine<State>::Create(TransferRequests& dialog, std::unique_ptr<ByteLine> line) {
    line_ = std::move(line);
    return MakeWorker(dialog);
}

template <typename State>
bool TransferEngine<State>::MakeWorker(TransferRequests& dialog) {
    // The state and the dialog are set before the worker exists, so Run never sees them unset.
    SetState(table_.idle);
    dialog_ = &dialog;
    if (!worker_.Create([this](std::stop_token token) { Run(token); })) {
        dialog.MessageBox(table_.noWorkerText);
        return false;
    }
    return true;
}

template <typename State>
bool TransferEngine<State>::Busy() {
    // Before Create, dialog_ is null, so a non-idle engine reports busy without a message.
    if (IsIdle()) return false;
    if (dialog_) dialog_->MessageBox(kBusyText);
    return true;
}

template <typename State>
bool TransferEngine<State>::Launch() {
    // An engine launches at most once, because started_ is never cleared here.
    if (!worker_.Created() || started_) return false;
    started_ = true;
    retryCount_ = 0;
    packetIndex_ = 0;
    // The first state is set before Start. Otherwise Run would find the engine idle and return at
    // once.
    SetState(table_.first);
    worker_.Start();
    return true;
}

template <typename State>
void TransferEngine<State>::ShowPacketRange() {
    // The range is the packet count. For example, lastIndex_ 99 gives 100, cut to 16 bits.
    dialog_->SetProgressRange(static_cast<uint16_t>(lastIndex_ + 1));
}

template <typename State>
void TransferEngine<State>::StopWorker() {
    worker_.RequestStop();
    // A running worker is waited out through the dialog with a Finished predicate before the Join.
    if (dialog_ && worker_.Created() && !worker_.Finished()) {
        dialog_->AwaitWorker([this] { return worker_.Finished(); });
    }
    worker_.Join();
}

template <typename State>
void TransferEngine<State>::Stop() {
    StopWorker();
    // EndStep runs on the caller's thread here. The outcome stays kNone unless endRecord_ or the
    // state already shows an end.
    if (table_.cancelAnnounces && dialog_) EndStep();
}

template <typename State>
bool TransferEngine<State>::InPacketLoop() const {
    const Step<State>* step = StepOf(state());
    return step != nullptr && step->options.perPacket;
}

// A linear search where the first matching step wins. Null for a state without a step, which ends
// Run.
template <typename State>
const Step<State>* TransferEngine<State>::StepOf(State state) const {
    for (const Step<State>& step : table_.steps) {
        if (step.state == state) return &step;
    }
    return nullptr;
}

template <typename State>
State TransferEngine<State>::NextOf(const Step<State>& step) const {
    // After the last packet, a step may branch to afterLast instead of its usual next state.
    return lastPacket_ && step.options.afterLast ? *step.options.afterLast : step.next;
}

template <typename State>
void TransferEngine<State>::Run(std::stop_token token) {
    while (!token.stop_requested() && state() != table_.idle) {
        const Step<State>* step = StepOf(state());
        if (step == nullptr) break;
        const char* text = lastPacket_ && step->options.statusAfterLast
                               ? step->options.statusAfterLast
                               : step->status;
        if (text != nullptr) dialog_->ShowStatus(text);
        Take(*step, token);
        // EndStep has already made the engine idle, so no retry count is shown after the end.
        if (state() == table_.idle) break;
        if (Status fault = line_->Fault();
            !fault.ok() && state() != table_.succeeded && state() != table_.failed) {
            EndAsFailed(fault.message());
            continue;
        }
        // Enter and Follow reset the count, so this takes 1001 failed attempts in a row.
        if (retryCount_ > kNoResponseLimit) {
            SetState(table_.failed);
            dialog_->MessageBox(kNoResponseText);
        }
        dialog_->ShowRetry(retryCount_);
    }
}

template <typename State>
void TransferEngine<State>::Take(const Step<State>& step, const std::stop_token& token) {
    // The packet bookkeeping is cleared before the step's action uses it.
    if (step.options.also == Also::kForgetPackets) ForgetPackets();
    switch (step.action.does) {
        case Does::kSend:
            SendCode(step);
            break;
        case Does::kAwait:
            AwaitCode(step);
            break;
        case Does::kSendHeader:
            SendHeader(step);
            break;
        case Does::kSendPacket:
            SendPacket(step);
            break;
        case Does::kReadHeader:
            ReadHeader(step, token);
            break;
        case Does::kReadPacket:
            ReadPacket(step, token);
            break;
        case Does::kEnd:
            EndStep();
            break;
        // The state is left as it is, so the loop runs this step again until a stop or another
        // change.
        case Does::kRest:
            break;
    }
}

template <typename State>
void TransferEngine<State>::Enter(State next) {
    SetState(next);
    // Unlike SetState, Enter records the state as the end candidate for EndStep and clears the
    // retries.
    endRecord_ = next;
    retryCount_ = 0;
}

template <typename State>
void TransferEngine<State>::EndAsFailed(const std::string& reason) {
    // Keeps the reason so that EndStep shows it in place of the generic failure text.
    failure_ = reason;
    Enter(table_.failed);
}

template <typename State>
void TransferEngine<State>::ForgetPackets() {
    lastPacket_ = false;
    packetsAccepted_ = 0;
    packetUnanswered_ = false;
    lastPacketAccepted_ = false;
}

template <typename State>
void TransferEngine<State>::SendCode(const Step<State>& step) {
    // A failed write costs one retry and keeps the state, so the next pass sends the code again.
    if (!line_->WriteByte(step.action.code)) {
        ++retryCount_;
        return;
    }
    if (step.options.also == Also::kStartClock) dialog_->RestartElapsedClock();
    Enter(NextOf(step));
}

template <typename State>
void TransferEngine<State>::AwaitCode(const Step<State>& step) {
    uint8_t byte = 0;
    if (line_->ReadByte(byte)) {
        Heard(byte);
        // The step's own code is tested before the shared answers, and the first matching answer
        // wins.
        if (byte == step.action.code && Holds(step.options.when)) {
            Enter(NextOf(step));
            return;
        }
        for (const Answer<State>& answer : table_.answers) {
            if (answer.code == byte && Holds(answer.when)) {
                Follow(answer);
                return;
            }
        }
    }
    // Nothing came, or a byte nobody follows: a failed attempt.
    ++retryCount_;
    // SetState keeps retryCount_, so failed attempts add up across the fallback state.
    if (step.options.otherwise) SetState(*step.options.otherwise);
}

template <typename State>
void TransferEngine<State>::Heard(uint8_t byte) {
    if (table_.showsReplies) dialog_->ShowReceivedByte(byte);
    // Only the first DATA_ACK or DATA_NACK after a sent packet counts. A repeated reply is
    // ignored, and lastPacketAccepted_ is true only when the accepted packet was the last one.
    if (byte != DATA_ACK && byte != DATA_NACK) return;
    if (!packetUnanswered_) return;  // no packet was waiting for it
    packetUnanswered_ = false;
    if (byte == DATA_NACK) return;
    ++packetsAccepted_;
    lastPacketAccepted_ = lastPacket_;
}

template <typename State>
bool TransferEngine<State>::Holds(When when) const {
    switch (when) {
        case When::kAlways:
            return true;
        case When::kLastPacketAccepted:
            return lastPacketAccepted_;
    }
    return false;
}

template <typename State>
void TransferEngine<State>::Follow(const Answer<State>& answer) {
    SetState(answer.next);
    if (answer.ends) endRecord_ = *answer.ends;
    switch (answer.then) {
        case Then::kNothing:
            break;
        case Then::kSendPacketAgain:
            // SendPacket has already moved the index forward, so this steps it back. With
            // lastIndex_ 4, sending packet 2 leaves the index at 3, and a NACK returns it to 2.
            // After the last packet it had wrapped to 0, so it goes back to lastIndex_.
            if (lastPacket_) {
                packetIndex_ = lastIndex_;
            } else if (packetIndex_ > 0) {
                --packetIndex_;
            }
            break;
        case Then::kReportEarlyEnd: {
            // The receiver counts packets, not numbers: one that took a packet
            // twice (its DATA_ACK reached us as DATA_NACK) or skipped one is
            // done early or late. Its list is not what was sent.
            const uint32_t packetCount = lastIndex_ + 1;
            // The count is capped, so 13 accepts out of 12 packets read 12 of 12.
            failure_ = EarlyEndText(std::min(packetsAccepted_, packetCount), packetCount);
            break;
        }
    }
    retryCount_ = 0;
}

template <typename State>
void TransferEngine<State>::SendHeader(const Step<State>& step) {
    // A block that did not go out is awaited all the same: the receiver's
    // answer decides what comes next.
    if (line_->Write(header_, kHeaderPacketSize)) {
        // Packet numbering starts again at 0 once a header has gone out. A failed write instead
        // moves on with SetState and keeps the retry count.
        Enter(step.next);
        packetIndex_ = 0;
    } else {
        ++retryCount_;
        SetState(step.next);
    }
}

template <typename State>
void TransferEngine<State>::SendPacket(const Step<State>& step) {
    BuildPacket();
    if (!line_->Write(packet_, kDataPacketSize)) {
        ++retryCount_;
        SetState(step.next);
        return;
    }
    // The index wraps to 0 after the last packet. With lastIndex_ 2, sending 0, 1 and 2 shows
    // progress 1, 2 and 0.
    lastPacket_ = packetIndex_ == lastIndex_;
    packetIndex_ = lastPacket_ ? 0 : packetIndex_ + 1;
    packetUnanswered_ = true;
    lastPacketAccepted_ = false;
    Enter(step.next);
    dialog_->SetProgressPosition(packetIndex_);
    // The shown byte count is the next index times 1021. For example, 2042 bytes after packet 1.
    dialog_->ShowSent(packetIndex_ * kPacketPayload, packetIndex_);
}

template <typename State>
bool TransferEngine<State>::ReadBlock(uint8_t* into, uint32_t count, const std::stop_token& token) {
    // Bytes land by call number: a call that gets nothing leaves its place
    // as it was, and a late byte goes to the next place.
    for (uint32_t i = 0; i < count; ++i) {
        // A stop abandons the block before anything of it is kept or
        // answered, so the transfer stands as if the step had not begun;
        // waiting out a silent packet byte by byte could take minutes.
        if (token.stop_requested() || !line_->Fault().ok()) return false;
        uint8_t byte;
        // A timed-out byte leaves the old content in its place, so the check that follows judges a
        // partly stale block.
        if (line_->ReadByte(byte)) into[i] = byte;
    }
    // Any bytes left over after the block are dropped, so the next step starts on fresh input.
    line_->PurgeInput();
    line_->PurgeInput();
    return true;
}

template <typename State>
void TransferEngine<State>::ReadHeader(const Step<State>& step, const std::stop_token& token) {
    // A stop or a fault returns without a state change, and Run then handles the fault.
    if (!ReadBlock(header_, kHeaderPacketSize, token)) return;
    // CheckHeader comes from the derived engine. The retries and the packet index are reset
    // whatever it decides.
    switch (CheckHeader()) {
        case HeaderVerdict::kAccepted:
            SetState(step.next);
            break;
        case HeaderVerdict::kAskAgain:
            SetState(step.options.otherwise.value_or(table_.failed));
            break;
        case HeaderVerdict::kRefused:
            SetState(table_.failed);
            break;
    }
    retryCount_ = 0;
    packetIndex_ = 0;
}

template <typename State>
void TransferEngine<State>::ReadPacket(const Step<State>& step, const std::stop_token& token) {
    if (!ReadBlock(packet_, kDataPacketSize, token)) return;
    retryCount_ = 0;
    // A packet carries no number: it is kept as packetIndex_, which moves only
    // when a packet passes its check.
    if (!CheckDataPacket(packet_)) {
        SetState(step.options.otherwise.value_or(table_.failed));
        return;
    }
    // With lastIndex_ 2, packets 0 and 1 move the index to 1 and 2. The third packet is kept as
    // the last, and the index stays at 2.
    const bool last = packetIndex_ >= lastIndex_;
    KeepPacket(last);
    if (!last) {
        ++packetIndex_;
        dialog_->SetProgressPosition(packetIndex_);
    }
    lastPacket_ = last;
    SetState(step.next);
}

template <typename State>
void TransferEngine<State>::EndStep() {
    // Recorded first: whoever shows the message may ask how it ended.
    if (endRecord_ == table_.succeeded) {
        outcome_.store(TransferOutcome::kSucceeded, std::memory_order_release);
    } else if (endRecord_ == table_.failed || state() == table_.failed) {
        outcome_.store(TransferOutcome::kFailed, std::memory_order_release);
    }
    if (const Step<State>* step = StepOf(state());
        step != nullptr && step->options.also == Also::kEnableOk) {
        dialog_->EnableOk();
    }
    retryCount_ = 0;
    if (endRecord_ == table_.succeeded) {
        dialog_->ShowStatus(kSuccessText);
        dialog_->MessageBox(kSuccessText);
    } else if (endRecord_ == table_.failed && !failure_.empty()) {
        dialog_->ShowFailure(failure_);
    } else if (endRecord_ == table_.failed) {
        dialog_->ShowStatus(kFailText);
        dialog_->MessageBox(kFailText);
    }
    if (table_.clocked) dialog_->StopElapsedClock();
    // Becoming idle ends Run's loop, and resetting endRecord_ keeps a later EndStep from repeating
    // the outcome.
    SetState(table_.idle);
    endRecord_ = table_.idle;
}

// The templates are defined in this file, so only these two state types link.
template class TransferEngine<UploadState>;
template class TransferEngine<DownloadState>;

}  // namespace sonvik
