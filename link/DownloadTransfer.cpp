// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "link/DownloadTransfer.h"

#include <cstring>
#include <new>

#include "database/ByteOrder.h"
#include "database/Texts.h"

namespace sonvik {

namespace {

using S = DownloadState;
using enum DownloadState;
using enum Also;
using namespace steps;
using Options = StepOptions<S>;

constexpr uint32_t kBadHeaderLimit = 20;

// The download, state by state: the text the "Status" field shows while the
// step runs (nullptr leaves it as it was), what the step sends, awaits or
// reads, and where it goes when it succeeded. An await takes only its own
// code; anything else, or nothing, is a failed attempt and it tries again.
constexpr Step<S> kSteps[] = {
    {STATUS_WAIT_CONNECT_REQ, "STATUS_WAIT_CONNECT_REQ", Await(CONNECT_REQ),
     STATUS_SEND_CONNECT_ACK},
    {STATUS_SEND_CONNECT_ACK, "STATUS_SEND_CONNECT_ACK", Send(CONNECT_ACK),
     STATUS_WAIT_CONNECT_RE_ACK},
    {STATUS_WAIT_CONNECT_RE_ACK, "STATUS_WAIT_CONNECT_RE_ACK", Await(CONNECT_RE_ACK),
     STATUS_SEND_HEADER_REQ},
    {STATUS_SEND_HEADER_REQ, "STATUS_SEND_HEADER_REQ", Send(HEADER_REQ), STATUS_WAIT_HEADER},
    // A wrong magic number asks for the header again; any other fault ends
    // the download at once.
    {STATUS_WAIT_HEADER, "STATUS_WAIT_HEADER", kReadHeader, STATUS_SEND_HEADER_ACK,
     Options{.otherwise = STATUS_SEND_HEADER_NACK}},
    {STATUS_SEND_HEADER_ACK, "STATUS_SEND_HEADER_ACK", Send(HEADER_ACK),
     STATUS_WAIT_HEADER_RCV_ACK},
    {STATUS_SEND_HEADER_NACK, "STATUS_SEND_HEADER_NACK", Send(HEADER_NACK),
     STATUS_WAIT_HEADER_RCV_NACK},
    {STATUS_WAIT_HEADER_RCV_ACK, "STATUS_WAIT_HEADER_RCV_ACK", Await(HEADER_RCV_ACK),
     STATUS_SEND_DATA_REQ},
    {STATUS_WAIT_HEADER_RCV_NACK, "STATUS_WAIT_HEADER_RCV_NACK", Await(HEADER_RCV_ACK),
     STATUS_SEND_HEADER_REQ},
    {STATUS_SEND_DATA_REQ, "STATUS_SEND_DATA_REQ", Send(DATA_REQ), STATUS_WAIT_DATA,
     Options{.perPacket = true}},
    // A packet that fails its check is asked for again, without limit.
    {STATUS_WAIT_DATA, "STATUS_WAIT_DATA", kReadPacket, STATUS_SEND_DATA_ACK,
     Options{.otherwise = STATUS_SEND_DATA_NACK, .perPacket = true}},
    {STATUS_SEND_DATA_ACK, "STATUS_SEND_DATA_ACK", Send(DATA_ACK), STATUS_WAIT_DATA_RCV_ACK,
     Options{.perPacket = true}},
    {STATUS_SEND_DATA_NACK, "STATUS_SEND_DATA_NACK", Send(DATA_NACK), STATUS_WAIT_DATA_RCV_NACK},
    {STATUS_WAIT_DATA_RCV_ACK, "STATUS_WAIT_DATA_RCV_ACK", Await(DATA_RCV_ACK),
     STATUS_SEND_DATA_REQ, Options{.afterLast = STATUS_SEND_TERMINATE_REQ, .perPacket = true}},
    {STATUS_WAIT_DATA_RCV_NACK, "STATUS_WAIT_DATA_RCV_NACK", Await(DATA_RCV_ACK),
     STATUS_SEND_DATA_REQ},
    // These two leave the "Status" text as the last packet's steps left it.
    {STATUS_SEND_TERMINATE_REQ, nullptr, Send(SUCCESS_TERMINATE_REQ), STATUS_WAIT_TERMINATE_ACK},
    {STATUS_WAIT_TERMINATE_ACK, nullptr, Await(TERMINATE_ACK), STATUS_RCV_END},
    {STATUS_RCV_END, "STATUS_RCV_END", kEnd, STATUS_RCV_NULL, Options{.also = kEnableOk}},
    {STATUS_RCV_ERREND, "STATUS_RCV_END", kEnd, STATUS_RCV_NULL},
    {STATUS_RCV_NULL, nullptr, kRest, STATUS_RCV_NULL},
};

// The one answer followed in any await: the sender has given up.
constexpr Answer<S> kAnswers[] = {
    {TERMINATE_ACK, STATUS_RCV_ERREND, Then::kNothing, STATUS_RCV_ERREND},
};

constexpr StepTable<S> kDownload{
    .steps = kSteps,
    .answers = kAnswers,
    .first = STATUS_WAIT_CONNECT_REQ,
    .succeeded = STATUS_RCV_END,
    .failed = STATUS_RCV_ERREND,
    .idle = STATUS_RCV_NULL,
    .noWorkerText = QT_TRANSLATE_NOOP("sonvik", "JRxThread Create Fail"),
    .portBeforeWorker = true,
    .showsReplies = false,
    .clocked = false,
    .cancelAnnounces = false,
};
static_assert(WellFormed(kDownload));

}  // namespace

BadHeaderCounter& BadHeaderCounter::ForProcess() {
    static BadHeaderCounter counter;
    return counter;
}

bool BadHeaderCounter::Count() {
    if (++count_ < kBadHeaderLimit) return false;
    count_ = 0;
    return true;
}

const StepTable<DownloadState>& DownloadSteps() {
    return kDownload;
}

DownloadTransfer::DownloadTransfer(BadHeaderCounter& badHeaders)
    : TransferEngine(kDownload), badHeaders_(badHeaders) {}

DownloadTransfer::~DownloadTransfer() {
    StopWorker();
}

bool DownloadTransfer::Start() {
    if (Busy()) return false;
    return Launch();
}

std::span<const uint8_t> DownloadTransfer::Image() const {
    if (!image_) return {};
    return {image_.get(), kWorkBufferSize};
}

HeaderVerdict DownloadTransfer::CheckHeader() {
    if (GetLE32(header_ + kHeaderMagicAt) != kHeaderMagic) {
        return badHeaders_.Count() ? HeaderVerdict::kRefused : HeaderVerdict::kAskAgain;
    }
    if (!IsKnownModelCode(GetLE32(header_ + kHeaderModelCodeAt))) return HeaderVerdict::kRefused;
    bodyLength_ = GetLE32(header_ + kHeaderBodyLengthAt);
    lastIndex_ = LastPacketIndex(bodyLength_);
    ShowPacketRange();
    if (GetLE32(header_ + kHeaderSumAt) != HeaderSum(header_)) return HeaderVerdict::kRefused;
    if (bodyLength_ > kMaxBodyLength) return HeaderVerdict::kRefused;
    if (!image_) image_.reset(new (std::nothrow) uint8_t[kWorkBufferSize]);
    if (!image_) return HeaderVerdict::kRefused;
    std::memset(image_.get(), 0, kWorkBufferSize);
    std::memcpy(image_.get(), header_, kHeaderPacketSize);
    return HeaderVerdict::kAccepted;
}

void DownloadTransfer::KeepPacket(bool last) {
    uint8_t* at = image_.get() + kHeaderPacketSize + packetIndex_ * kPacketPayload;
    std::memcpy(at, packet_ + 1, last ? bodyLength_ % kPacketPayload : kPacketPayload);
}

}  // namespace sonvik
