// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "link/UploadTransfer.h"

#include <cstring>
#include <new>

#include "database/ByteOrder.h"
#include "database/Texts.h"

namespace sonvik {

namespace {

using S = UploadState;
using enum UploadState;
using enum Also;
using namespace steps;
using Options = StepOptions<S>;

// The upload, state by state: the text the "Status" field shows while the
// step runs, what the step sends or awaits, and where it goes when it
// succeeded. An await that gets nothing, or a byte no answer below follows,
// tries again. The texts stay exactly as they are, misspelling included;
// "Sending header request" is shown while the header packet goes.
constexpr Step<S> kSteps[] = {
    {STATUS_SEND_CONNECT_REQ, QT_TRANSLATE_NOOP("sonvik", "Sending connect request"),
     Send(CONNECT_REQ), STATUS_WAIT_CONNECT_ACK, Options{.also = kForgetPackets}},
    // Until the receiver answers at all, every empty wait asks again.
    {STATUS_WAIT_CONNECT_ACK, QT_TRANSLATE_NOOP("sonvik", "Waiting connect request ack"),
     Await(CONNECT_ACK), STATUS_SEND_CONNECT_RE_ACK, Options{.otherwise = STATUS_SEND_CONNECT_REQ}},
    {STATUS_SEND_CONNECT_RE_ACK, QT_TRANSLATE_NOOP("sonvik", "Sending connect request re ack"),
     Send(CONNECT_RE_ACK), STATUS_WAIT_HEADER_REQ, Options{.also = kStartClock}},
    {STATUS_WAIT_HEADER_REQ, QT_TRANSLATE_NOOP("sonvik", "Waiting header request"),
     Await(HEADER_REQ), STATUS_SEND_HEADER},
    {STATUS_SEND_HEADER, QT_TRANSLATE_NOOP("sonvik", "Sending header request"), kSendHeader,
     STATUS_WAIT_HEADER_ACK},
    {STATUS_WAIT_HEADER_ACK, QT_TRANSLATE_NOOP("sonvik", "Waiting header ACK"), Await(HEADER_ACK),
     STATUS_SEND_HEADER_RCV_ACK},
    {STATUS_SEND_HEADER_RCV_ACK, QT_TRANSLATE_NOOP("sonvik", "Sending header transfer ACK"),
     Send(HEADER_RCV_ACK), STATUS_WAIT_DATA_REQ},
    {STATUS_SEND_HEADER_RCV_NACK, QT_TRANSLATE_NOOP("sonvik", "Sending header transfer NACK"),
     Send(HEADER_RCV_ACK), STATUS_WAIT_HEADER_REQ},
    {STATUS_WAIT_DATA_REQ, QT_TRANSLATE_NOOP("sonvik", "Waiting data request"), Await(DATA_REQ),
     STATUS_SEND_DATA, Options{.perPacket = true}},
    {STATUS_SEND_DATA, QT_TRANSLATE_NOOP("sonvik", "Sendig data packet"), kSendPacket,
     STATUS_WAIT_DATA_ACK, Options{.perPacket = true}},
    {STATUS_WAIT_DATA_ACK, QT_TRANSLATE_NOOP("sonvik", "Waiting data ACK"), Await(DATA_ACK),
     STATUS_SEND_DATA_RCV_ACK, Options{.perPacket = true}},
    {STATUS_SEND_DATA_RCV_ACK, QT_TRANSLATE_NOOP("sonvik", "Sending data transfer ACK"),
     Send(DATA_RCV_ACK), STATUS_WAIT_DATA_REQ,
     Options{.afterLast = STATUS_WAIT_TERMINATE_REQ,
             .statusAfterLast = QT_TRANSLATE_NOOP("sonvik", "Please wait for saving"),
             .perPacket = true}},
    {STATUS_SEND_DATA_RCV_NACK, QT_TRANSLATE_NOOP("sonvik", "Sending data transfer NACK"),
     Send(DATA_RCV_ACK), STATUS_WAIT_DATA_REQ},
    {STATUS_WAIT_TERMINATE_REQ, QT_TRANSLATE_NOOP("sonvik", "Waiting terminate request"),
     Await(SUCCESS_TERMINATE_REQ), STATUS_SEND_SUCCESS_TERMINATE_ACK,
     Options{.when = When::kLastPacketAccepted}},
    {STATUS_SEND_SUCCESS_TERMINATE_ACK,
     QT_TRANSLATE_NOOP("sonvik", "Sending success terminate ACK"), Send(TERMINATE_ACK), STATUS_END},
    {STATUS_SEND_FAIL_TERMINATE_ACK, QT_TRANSLATE_NOOP("sonvik", "Sending fail terminate ACK"),
     Send(TERMINATE_ACK), STATUS_ERREND},
    {STATUS_END, nullptr, kEnd, STATUS_SEND_NULL},
    {STATUS_ERREND, nullptr, kEnd, STATUS_SEND_NULL},
    {STATUS_SEND_NULL, nullptr, kRest, STATUS_SEND_NULL},
};

// Whatever the receiver asks or answers is followed in any await: the editor
// follows its lead. Only the awaited code and the terminate requests change
// what the end step announces.
constexpr Answer<S> kAnswers[] = {
    {CONNECT_ACK, STATUS_WAIT_HEADER_REQ},
    {HEADER_ACK, STATUS_SEND_HEADER_RCV_ACK},
    {HEADER_NACK, STATUS_SEND_HEADER_RCV_NACK},
    {DATA_REQ, STATUS_SEND_DATA},
    {DATA_ACK, STATUS_SEND_DATA_RCV_ACK},
    {DATA_NACK, STATUS_SEND_DATA_RCV_NACK, Then::kSendPacketAgain},
    {SUCCESS_TERMINATE_REQ, STATUS_SEND_SUCCESS_TERMINATE_ACK, Then::kNothing, STATUS_END,
     When::kLastPacketAccepted},
    // Asked to end before the last packet was accepted: answered as always,
    // but the receiver's list is not what was sent.
    {SUCCESS_TERMINATE_REQ, STATUS_SEND_FAIL_TERMINATE_ACK, Then::kReportEarlyEnd, STATUS_ERREND},
    {FAIL_TERMINATE_REQ, STATUS_SEND_FAIL_TERMINATE_ACK, Then::kNothing, STATUS_ERREND},
};

constexpr StepTable<S> kUpload{
    .steps = kSteps,
    .answers = kAnswers,
    .first = STATUS_SEND_CONNECT_REQ,
    .succeeded = STATUS_END,
    .failed = STATUS_ERREND,
    .idle = STATUS_SEND_NULL,
    .noWorkerText = QT_TRANSLATE_NOOP("sonvik", "JTxThread Create Fail"),
    .portBeforeWorker = false,
    .showsReplies = true,
    .clocked = true,
    .cancelAnnounces = true,
};
static_assert(WellFormed(kUpload));

}  // namespace

uint32_t ExpectedSeconds(uint32_t bodyLength) {
    // 14400 is 115200 / 8; the receiver's pauses while it saves add the rest.
    const uint32_t lastIndex = static_cast<uint16_t>(LastPacketIndex(bodyLength));
    return (bodyLength + 300 * lastIndex + 64) / 14400 + 2 * (bodyLength / 65536) + 2;
}

const StepTable<UploadState>& UploadSteps() {
    return kUpload;
}

UploadTransfer::UploadTransfer() : TransferEngine(kUpload) {}

UploadTransfer::~UploadTransfer() {
    StopWorker();
}

bool UploadTransfer::Start(std::span<const uint8_t> image) {
    if (dialog_ == nullptr) return false;
    if (Busy() || started_) return false;
    if (image.size() < kHeaderPacketSize) {
        dialog_->MessageBox(QT_TRANSLATE_NOOP("sonvik", "No Data"));
        return false;
    }
    if (image.size() > kWorkBufferSize) {
        dialog_->MessageBox(QT_TRANSLATE_NOOP("sonvik", "Malloc Error!"));
        return false;
    }
    bodyLength_ = static_cast<uint32_t>(image.size() - kHeaderPacketSize);
    BuildHeaderPacket(GetLE32(image.data() + kHeaderModelCodeAt), bodyLength_, header_);
    body_.reset(new (std::nothrow) uint8_t[bodyLength_]);
    if (!body_) {
        dialog_->MessageBox(QT_TRANSLATE_NOOP("sonvik", "Malloc Error!"));
        return false;
    }
    std::memcpy(body_.get(), image.data() + kHeaderPacketSize, bodyLength_);
    lastIndex_ = LastPacketIndex(bodyLength_);
    ShowPacketRange();
    dialog_->ShowTotal(bodyLength_);
    dialog_->ShowExpected(ExpectedSeconds(bodyLength_));
    return Launch();
}

void UploadTransfer::BuildPacket() {
    BuildDataPacket(body_.get(), bodyLength_, packetIndex_, packet_);
}

}  // namespace sonvik
