#include "link/DownloadTransfer.h"

#include <cstring>
#include <new>

#include "database/ByteOrder.h"
#include "database/Texts.h"
#include "link/WireLog.h"

namespace sonvik {

namespace {

using S = DownloadState;

constexpr uint32_t kBadHeaderLimit = 20;

// The "Status" text while the state's step runs; nullptr leaves it as it was.
const char* StatusText(S state) {
    switch (state) {
        case S::STATUS_WAIT_CONNECT_REQ:
            return "STATUS_WAIT_CONNECT_REQ";
        case S::STATUS_SEND_CONNECT_ACK:
            return "STATUS_SEND_CONNECT_ACK";
        case S::STATUS_WAIT_CONNECT_RE_ACK:
            return "STATUS_WAIT_CONNECT_RE_ACK";
        case S::STATUS_SEND_HEADER_REQ:
            return "STATUS_SEND_HEADER_REQ";
        case S::STATUS_WAIT_HEADER:
            return "STATUS_WAIT_HEADER";
        case S::STATUS_SEND_HEADER_ACK:
            return "STATUS_SEND_HEADER_ACK";
        case S::STATUS_SEND_HEADER_NACK:
            return "STATUS_SEND_HEADER_NACK";
        case S::STATUS_WAIT_HEADER_RCV_ACK:
            return "STATUS_WAIT_HEADER_RCV_ACK";
        case S::STATUS_WAIT_HEADER_RCV_NACK:
            return "STATUS_WAIT_HEADER_RCV_NACK";
        case S::STATUS_SEND_DATA_REQ:
            return "STATUS_SEND_DATA_REQ";
        case S::STATUS_WAIT_DATA:
            return "STATUS_WAIT_DATA";
        case S::STATUS_SEND_DATA_ACK:
            return "STATUS_SEND_DATA_ACK";
        case S::STATUS_SEND_DATA_NACK:
            return "STATUS_SEND_DATA_NACK";
        case S::STATUS_WAIT_DATA_RCV_ACK:
            return "STATUS_WAIT_DATA_RCV_ACK";
        case S::STATUS_WAIT_DATA_RCV_NACK:
            return "STATUS_WAIT_DATA_RCV_NACK";
        case S::STATUS_RCV_END:
        case S::STATUS_RCV_ERREND:
            return "STATUS_RCV_END";
        case S::STATUS_SEND_TERMINATE_REQ:
        case S::STATUS_WAIT_TERMINATE_ACK:
        case S::STATUS_RCV_NULL:
            return nullptr;
    }
    return nullptr;
}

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

DownloadTransfer::DownloadTransfer(BadHeaderCounter& badHeaders) : badHeaders_(badHeaders) {}

DownloadTransfer::~DownloadTransfer() {
    Stop();
    if (line_) line_->Close();
}

bool DownloadTransfer::Create(TransferRequests& dialog, const std::string& portName, int baudRate,
                              const PortSettings& settings) {
    auto port = std::make_unique<SerialPort>(settings);
    Status opened = port->Open(portName, std::to_string(baudRate) + ",N,8,1");
    if (!opened.ok()) dialog.MessageBox(opened.message());
    return Create(dialog, WithWireLog(std::move(port)));
}

bool DownloadTransfer::Create(TransferRequests& dialog, std::unique_ptr<ByteLine> line) {
    line_ = std::move(line);
    SetState(S::STATUS_RCV_NULL);
    dialog_ = &dialog;
    if (!worker_.Create([this](std::stop_token token) { Run(token); })) {
        dialog.MessageBox(QT_TRANSLATE_NOOP("sonvik", "JRxThread Create Fail"));
        return false;
    }
    return true;
}

bool DownloadTransfer::Start() {
    if (!IsIdle()) {
        if (dialog_) dialog_->MessageBox(kBusyText);
        return false;
    }
    if (!worker_.Created() || started_) return false;
    started_ = true;
    retryCount_ = 0;
    packetIndex_ = 0;
    SetState(S::STATUS_WAIT_CONNECT_REQ);
    worker_.Start();
    return true;
}

void DownloadTransfer::Stop() {
    worker_.RequestStop();
    if (dialog_ && worker_.Created() && !worker_.Finished())
        dialog_->AwaitWorker([this] { return worker_.Finished(); });
    worker_.Join();
}

std::span<const uint8_t> DownloadTransfer::Image() const {
    if (!image_) return {};
    return {image_.get(), kWorkBufferSize};
}

void DownloadTransfer::Run(std::stop_token token) {
    while (!token.stop_requested() && state() != S::STATUS_RCV_NULL) {
        if (const char* text = StatusText(state())) dialog_->ShowStatus(text);
        Step(token);
        if (state() == S::STATUS_RCV_NULL) break;
        if (Status fault = line_->Fault();
            !fault.ok() && state() != S::STATUS_RCV_END && state() != S::STATUS_RCV_ERREND) {
            failure_ = fault.message();
            Enter(S::STATUS_RCV_ERREND);
            continue;
        }
        if (retryCount_ > kNoResponseLimit) {
            SetState(S::STATUS_RCV_ERREND);
            dialog_->MessageBox(kNoResponseText);
        }
        dialog_->ShowRetry(retryCount_);
    }
}

void DownloadTransfer::Enter(DownloadState next) {
    SetState(next);
    endRecord_ = next;
    retryCount_ = 0;
}

void DownloadTransfer::SendCode(uint8_t code, DownloadState next) {
    if (line_->WriteByte(code)) {
        Enter(next);
    } else {
        ++retryCount_;
    }
}

void DownloadTransfer::AwaitCode(uint8_t code, DownloadState next) {
    uint8_t byte = 0;
    if (!line_->ReadByte(byte)) {
        ++retryCount_;
    } else if (byte == code) {
        Enter(next);
    } else if (byte == TERMINATE_ACK) {
        Enter(S::STATUS_RCV_ERREND);  // the receiver has given up
    } else {
        ++retryCount_;
    }
}

bool DownloadTransfer::ReadBlock(uint8_t* into, uint32_t count, const std::stop_token& token) {
    // Bytes land by call number: a call that gets nothing leaves its place
    // as it was, and a late byte goes to the next place.
    for (uint32_t i = 0; i < count; ++i) {
        // A stop abandons the block before anything of it is kept or
        // answered, so the transfer stands as if the step had not begun;
        // waiting out a silent packet byte by byte could take minutes.
        if (token.stop_requested() || !line_->Fault().ok()) return false;
        uint8_t byte;
        if (line_->ReadByte(byte)) into[i] = byte;
    }
    line_->PurgeInput();
    line_->PurgeInput();
    return true;
}

void DownloadTransfer::Step(std::stop_token token) {
    switch (state()) {
        case S::STATUS_WAIT_CONNECT_REQ:
            AwaitCode(CONNECT_REQ, S::STATUS_SEND_CONNECT_ACK);
            break;
        case S::STATUS_SEND_CONNECT_ACK:
            SendCode(CONNECT_ACK, S::STATUS_WAIT_CONNECT_RE_ACK);
            break;
        case S::STATUS_WAIT_CONNECT_RE_ACK:
            AwaitCode(CONNECT_RE_ACK, S::STATUS_SEND_HEADER_REQ);
            break;
        case S::STATUS_SEND_HEADER_REQ:
            SendCode(HEADER_REQ, S::STATUS_WAIT_HEADER);
            break;
        case S::STATUS_WAIT_HEADER:
            if (!ReadBlock(header_, kHeaderPacketSize, token)) return;
            SetState(CheckHeader());
            retryCount_ = 0;
            packetIndex_ = 0;
            break;
        case S::STATUS_SEND_HEADER_ACK:
            SendCode(HEADER_ACK, S::STATUS_WAIT_HEADER_RCV_ACK);
            break;
        case S::STATUS_SEND_HEADER_NACK:
            SendCode(HEADER_NACK, S::STATUS_WAIT_HEADER_RCV_NACK);
            break;
        case S::STATUS_WAIT_HEADER_RCV_ACK:
            AwaitCode(HEADER_RCV_ACK, S::STATUS_SEND_DATA_REQ);
            break;
        case S::STATUS_WAIT_HEADER_RCV_NACK:
            AwaitCode(HEADER_RCV_ACK, S::STATUS_SEND_HEADER_REQ);
            break;
        case S::STATUS_SEND_DATA_REQ:
            SendCode(DATA_REQ, S::STATUS_WAIT_DATA);
            break;
        case S::STATUS_WAIT_DATA:
            if (!ReadBlock(packet_, kDataPacketSize, token)) return;
            retryCount_ = 0;
            SetState(StorePacket());
            break;
        case S::STATUS_SEND_DATA_ACK:
            SendCode(DATA_ACK, S::STATUS_WAIT_DATA_RCV_ACK);
            break;
        case S::STATUS_SEND_DATA_NACK:
            SendCode(DATA_NACK, S::STATUS_WAIT_DATA_RCV_NACK);
            break;
        case S::STATUS_WAIT_DATA_RCV_ACK:
            AwaitCode(DATA_RCV_ACK,
                      lastPacketStored_ ? S::STATUS_SEND_TERMINATE_REQ : S::STATUS_SEND_DATA_REQ);
            break;
        case S::STATUS_WAIT_DATA_RCV_NACK:
            AwaitCode(DATA_RCV_ACK, S::STATUS_SEND_DATA_REQ);
            break;
        case S::STATUS_SEND_TERMINATE_REQ:
            SendCode(SUCCESS_TERMINATE_REQ, S::STATUS_WAIT_TERMINATE_ACK);
            break;
        case S::STATUS_WAIT_TERMINATE_ACK:
            AwaitCode(TERMINATE_ACK, S::STATUS_RCV_END);
            break;
        case S::STATUS_RCV_END:
        case S::STATUS_RCV_ERREND:
            EndStep();
            break;
        case S::STATUS_RCV_NULL:
            break;
    }
}

DownloadState DownloadTransfer::CheckHeader() {
    if (GetLE32(header_ + kHeaderMagicAt) != kHeaderMagic) {
        return badHeaders_.Count() ? S::STATUS_RCV_ERREND : S::STATUS_SEND_HEADER_NACK;
    }
    if (!IsKnownModelCode(GetLE32(header_ + kHeaderModelCodeAt))) return S::STATUS_RCV_ERREND;
    bodyLength_ = GetLE32(header_ + kHeaderBodyLengthAt);
    lastIndex_ = LastPacketIndex(bodyLength_);
    dialog_->SetProgressRange(static_cast<uint16_t>(lastIndex_ + 1));
    if (GetLE32(header_ + kHeaderSumAt) != HeaderSum(header_)) return S::STATUS_RCV_ERREND;
    if (bodyLength_ > kMaxBodyLength) return S::STATUS_RCV_ERREND;
    if (!image_) image_.reset(new (std::nothrow) uint8_t[kWorkBufferSize]);
    if (!image_) return S::STATUS_RCV_ERREND;
    std::memset(image_.get(), 0, kWorkBufferSize);
    std::memcpy(image_.get(), header_, kHeaderPacketSize);
    return S::STATUS_SEND_HEADER_ACK;
}

DownloadState DownloadTransfer::StorePacket() {
    if (!CheckDataPacket(packet_)) return S::STATUS_SEND_DATA_NACK;
    uint8_t* at = image_.get() + kHeaderPacketSize + packetIndex_ * kPacketPayload;
    if (packetIndex_ < lastIndex_) {
        std::memcpy(at, packet_ + 1, kPacketPayload);
        ++packetIndex_;
        dialog_->SetProgressPosition(packetIndex_);
        lastPacketStored_ = false;
    } else {
        std::memcpy(at, packet_ + 1, bodyLength_ % kPacketPayload);
        lastPacketStored_ = true;
    }
    return S::STATUS_SEND_DATA_ACK;
}

void DownloadTransfer::EndStep() {
    // Recorded first: whoever shows the message may ask how it ended.
    outcome_.store(
        endRecord_ == S::STATUS_RCV_END ? TransferOutcome::kSucceeded : TransferOutcome::kFailed,
        std::memory_order_release);
    if (state() == S::STATUS_RCV_END) dialog_->EnableOk();
    retryCount_ = 0;
    if (endRecord_ == S::STATUS_RCV_END) {
        dialog_->ShowStatus(kSuccessText);
        dialog_->MessageBox(kSuccessText);
    } else if (endRecord_ == S::STATUS_RCV_ERREND && !failure_.empty()) {
        dialog_->ShowFailure(failure_);
    } else if (endRecord_ == S::STATUS_RCV_ERREND) {
        dialog_->ShowStatus(kFailText);
        dialog_->MessageBox(kFailText);
    }
    SetState(S::STATUS_RCV_NULL);
    endRecord_ = S::STATUS_RCV_NULL;
}

}  // namespace sonvik
