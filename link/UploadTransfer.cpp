#include "link/UploadTransfer.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "database/ByteOrder.h"
#include "database/Texts.h"
#include "link/WireLog.h"

namespace sonvik {

namespace {

using S = UploadState;

const char* StatusText(S state, bool lastPacketSent) {
    switch (state) {
        case S::STATUS_SEND_CONNECT_REQ:
            return QT_TRANSLATE_NOOP("sonvik", "Sending connect request");
        case S::STATUS_WAIT_CONNECT_ACK:
            return QT_TRANSLATE_NOOP("sonvik", "Waiting connect request ack");
        case S::STATUS_SEND_CONNECT_RE_ACK:
            return QT_TRANSLATE_NOOP("sonvik", "Sending connect request re ack");
        case S::STATUS_WAIT_HEADER_REQ:
            return QT_TRANSLATE_NOOP("sonvik", "Waiting header request");
        case S::STATUS_SEND_HEADER:
            return QT_TRANSLATE_NOOP("sonvik", "Sending header request");
        case S::STATUS_WAIT_HEADER_ACK:
            return QT_TRANSLATE_NOOP("sonvik", "Waiting header ACK");
        case S::STATUS_SEND_HEADER_RCV_ACK:
            return QT_TRANSLATE_NOOP("sonvik", "Sending header transfer ACK");
        case S::STATUS_SEND_HEADER_RCV_NACK:
            return QT_TRANSLATE_NOOP("sonvik", "Sending header transfer NACK");
        case S::STATUS_WAIT_DATA_REQ:
            return QT_TRANSLATE_NOOP("sonvik", "Waiting data request");
        case S::STATUS_SEND_DATA:
            return QT_TRANSLATE_NOOP("sonvik", "Sendig data packet");
        case S::STATUS_WAIT_DATA_ACK:
            return QT_TRANSLATE_NOOP("sonvik", "Waiting data ACK");
        case S::STATUS_SEND_DATA_RCV_ACK:
            return lastPacketSent ? QT_TRANSLATE_NOOP("sonvik", "Please wait for saving")
                                  : QT_TRANSLATE_NOOP("sonvik", "Sending data transfer ACK");
        case S::STATUS_SEND_DATA_RCV_NACK:
            return QT_TRANSLATE_NOOP("sonvik", "Sending data transfer NACK");
        case S::STATUS_WAIT_TERMINATE_REQ:
            return QT_TRANSLATE_NOOP("sonvik", "Waiting terminate request");
        case S::STATUS_SEND_SUCCESS_TERMINATE_ACK:
            return QT_TRANSLATE_NOOP("sonvik", "Sending success terminate ACK");
        case S::STATUS_SEND_FAIL_TERMINATE_ACK:
            return QT_TRANSLATE_NOOP("sonvik", "Sending fail terminate ACK");
        case S::STATUS_END:
        case S::STATUS_ERREND:
        case S::STATUS_SEND_NULL:
            return nullptr;
    }
    return nullptr;
}

}  // namespace

uint32_t ExpectedSeconds(uint32_t bodyLength) {
    // 14400 is 115200 / 8; the receiver's pauses while it saves add the rest.
    const uint32_t lastIndex = static_cast<uint16_t>(LastPacketIndex(bodyLength));
    return (bodyLength + 300 * lastIndex + 64) / 14400 + 2 * (bodyLength / 65536) + 2;
}

std::string EarlyEndText(uint32_t packetsAccepted, uint32_t packetCount) {
    return TranslateFormat(QT_TRANSLATE_NOOP("sonvik",
                                             "The receiver ended the transfer after %1 of %2 "
                                             "packets; its channel list may be damaged. Send it "
                                             "again."),
                           {std::to_string(packetsAccepted), std::to_string(packetCount)});
}

UploadTransfer::~UploadTransfer() {
    StopWorker();
    if (line_) line_->Close();
}

bool UploadTransfer::Create(TransferRequests& dialog, const std::string& portName, int baudRate,
                            const PortSettings& settings) {
    SetState(S::STATUS_SEND_NULL);
    dialog_ = &dialog;
    if (!worker_.Create([this](std::stop_token token) { Run(token); })) {
        dialog.MessageBox(QT_TRANSLATE_NOOP("sonvik", "JTxThread Create Fail"));
        return false;
    }
    auto port = std::make_unique<SerialPort>(settings);
    Status opened = port->Open(portName, std::to_string(baudRate) + ",N,8,1");
    if (!opened.ok()) dialog.MessageBox(opened.message());
    line_ = WithWireLog(std::move(port));
    return true;
}

bool UploadTransfer::Create(TransferRequests& dialog, std::unique_ptr<ByteLine> line) {
    SetState(S::STATUS_SEND_NULL);
    dialog_ = &dialog;
    if (!worker_.Create([this](std::stop_token token) { Run(token); })) {
        dialog.MessageBox(QT_TRANSLATE_NOOP("sonvik", "JTxThread Create Fail"));
        return false;
    }
    line_ = std::move(line);
    return true;
}

bool UploadTransfer::Start(std::span<const uint8_t> image) {
    if (dialog_ == nullptr) return false;
    if (!IsIdle()) {
        dialog_->MessageBox(kBusyText);
        return false;
    }
    if (started_) return false;
    retryCount_ = 0;
    packetIndex_ = 0;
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
    lastIndex_ = static_cast<uint16_t>(LastPacketIndex(bodyLength_));
    dialog_->SetProgressRange(lastIndex_ + 1);
    dialog_->ShowTotal(bodyLength_);
    dialog_->ShowExpected(ExpectedSeconds(bodyLength_));
    if (!worker_.Created()) return false;
    started_ = true;
    SetState(S::STATUS_SEND_CONNECT_REQ);
    worker_.Start();
    return true;
}

void UploadTransfer::StopWorker() {
    worker_.RequestStop();
    if (dialog_ && worker_.Created() && !worker_.Finished()) {
        dialog_->AwaitWorker([this] { return worker_.Finished(); });
    }
    worker_.Join();
}

void UploadTransfer::Stop() {
    StopWorker();
    if (dialog_) EndStep();
}

void UploadTransfer::Run(std::stop_token token) {
    while (!token.stop_requested() && state() != S::STATUS_SEND_NULL) {
        if (const char* text = StatusText(state(), lastPacketSent_)) dialog_->ShowStatus(text);
        Step();
        if (state() == S::STATUS_SEND_NULL) break;
        if (Status fault = line_->Fault();
            !fault.ok() && state() != S::STATUS_END && state() != S::STATUS_ERREND) {
            EndAsFailed(fault.message());
            continue;
        }
        if (retryCount_ > kNoResponseLimit) {
            SetState(S::STATUS_ERREND);
            dialog_->MessageBox(kNoResponseText);
        }
        dialog_->ShowRetry(retryCount_);
    }
}

void UploadTransfer::Enter(UploadState next) {
    SetState(next);
    endRecord_ = next;
    retryCount_ = 0;
}

void UploadTransfer::EndAsFailed(const std::string& reason) {
    failure_ = reason;
    SetState(S::STATUS_ERREND);
    endRecord_ = S::STATUS_ERREND;
}

void UploadTransfer::Answered(bool accepted) {
    if (!packetUnanswered_) return;  // no packet was waiting for it
    packetUnanswered_ = false;
    if (!accepted) return;
    ++packetsAccepted_;
    lastPacketAccepted_ = lastPacketSent_;
}

void UploadTransfer::SuccessRequested() {
    if (lastPacketAccepted_) {
        if (state() == S::STATUS_WAIT_TERMINATE_REQ) {
            Enter(S::STATUS_SEND_SUCCESS_TERMINATE_ACK);
        } else {
            SetState(S::STATUS_SEND_SUCCESS_TERMINATE_ACK);
            endRecord_ = S::STATUS_END;
        }
        return;
    }
    // The receiver counts packets, not numbers: one that took a packet twice
    // (its DATA_ACK reached us as DATA_NACK) or skipped one is done early or
    // late. It is answered as always, but its list is not what was sent.
    const uint32_t packetCount = lastIndex_ + 1;
    SetState(S::STATUS_SEND_FAIL_TERMINATE_ACK);
    endRecord_ = S::STATUS_ERREND;
    failure_ = EarlyEndText(std::min(packetsAccepted_, packetCount), packetCount);
}

void UploadTransfer::SendCode(uint8_t code, UploadState next) {
    if (!line_->WriteByte(code)) {
        ++retryCount_;
        return;
    }
    if (code == CONNECT_RE_ACK) dialog_->RestartElapsedClock();
    Enter(next);
}

void UploadTransfer::AwaitCode(uint8_t code, UploadState next) {
    uint8_t byte = 0;
    bool failed = false;
    if (!line_->ReadByte(byte)) {
        failed = true;
    } else {
        dialog_->ShowReceivedByte(byte);
        if (byte == DATA_ACK || byte == DATA_NACK) Answered(byte == DATA_ACK);
        if (byte == SUCCESS_TERMINATE_REQ) {
            SuccessRequested();
            retryCount_ = 0;
            return;
        }
        if (byte == code) {
            Enter(next);
            return;
        }
        // Whatever the receiver asks or answers is followed, in any await.
        switch (byte) {
            case CONNECT_ACK:
                SetState(S::STATUS_WAIT_HEADER_REQ);
                break;
            case HEADER_ACK:
                SetState(S::STATUS_SEND_HEADER_RCV_ACK);
                break;
            case HEADER_NACK:
                SetState(S::STATUS_SEND_HEADER_RCV_NACK);
                break;
            case DATA_REQ:
                SetState(S::STATUS_SEND_DATA);
                break;
            case DATA_ACK:
                SetState(S::STATUS_SEND_DATA_RCV_ACK);
                break;
            case DATA_NACK:
                SetState(S::STATUS_SEND_DATA_RCV_NACK);
                // The packet just sent goes again at the next DATA_REQ.
                if (lastPacketSent_) {
                    packetIndex_ = lastIndex_;
                } else if (packetIndex_ > 0) {
                    --packetIndex_;
                }
                break;
            case FAIL_TERMINATE_REQ:
                SetState(S::STATUS_SEND_FAIL_TERMINATE_ACK);
                endRecord_ = S::STATUS_ERREND;
                break;
            default:
                failed = true;
                break;
        }
    }
    if (!failed) {
        retryCount_ = 0;
        return;
    }
    ++retryCount_;
    // Until the receiver answers at all, every empty wait asks again.
    if (state() == S::STATUS_WAIT_CONNECT_ACK) SetState(S::STATUS_SEND_CONNECT_REQ);
}

void UploadTransfer::SendHeader() {
    if (line_->Write(header_, kHeaderPacketSize)) {
        Enter(S::STATUS_WAIT_HEADER_ACK);
        packetIndex_ = 0;
    } else {
        ++retryCount_;
        SetState(S::STATUS_WAIT_HEADER_ACK);
    }
}

void UploadTransfer::SendData() {
    BuildDataPacket(body_.get(), bodyLength_, packetIndex_, packet_);
    if (!line_->Write(packet_, kDataPacketSize)) {
        ++retryCount_;
        SetState(S::STATUS_WAIT_DATA_ACK);
        return;
    }
    if (packetIndex_ == lastIndex_) {
        lastPacketSent_ = true;
        packetIndex_ = 0;
    } else {
        ++packetIndex_;
        lastPacketSent_ = false;
    }
    packetUnanswered_ = true;
    lastPacketAccepted_ = false;
    Enter(S::STATUS_WAIT_DATA_ACK);
    dialog_->SetProgressPosition(packetIndex_);
    dialog_->ShowSent(packetIndex_ * kPacketPayload, packetIndex_);
}

void UploadTransfer::Step() {
    switch (state()) {
        case S::STATUS_SEND_CONNECT_REQ:
            lastPacketSent_ = false;
            packetsAccepted_ = 0;
            packetUnanswered_ = false;
            lastPacketAccepted_ = false;
            SendCode(CONNECT_REQ, S::STATUS_WAIT_CONNECT_ACK);
            break;
        case S::STATUS_WAIT_CONNECT_ACK:
            AwaitCode(CONNECT_ACK, S::STATUS_SEND_CONNECT_RE_ACK);
            break;
        case S::STATUS_SEND_CONNECT_RE_ACK:
            SendCode(CONNECT_RE_ACK, S::STATUS_WAIT_HEADER_REQ);
            break;
        case S::STATUS_WAIT_HEADER_REQ:
            AwaitCode(HEADER_REQ, S::STATUS_SEND_HEADER);
            break;
        case S::STATUS_SEND_HEADER:
            SendHeader();
            break;
        case S::STATUS_WAIT_HEADER_ACK:
            AwaitCode(HEADER_ACK, S::STATUS_SEND_HEADER_RCV_ACK);
            break;
        case S::STATUS_SEND_HEADER_RCV_ACK:
            SendCode(HEADER_RCV_ACK, S::STATUS_WAIT_DATA_REQ);
            break;
        case S::STATUS_SEND_HEADER_RCV_NACK:
            SendCode(HEADER_RCV_ACK, S::STATUS_WAIT_HEADER_REQ);
            break;
        case S::STATUS_WAIT_DATA_REQ:
            AwaitCode(DATA_REQ, S::STATUS_SEND_DATA);
            break;
        case S::STATUS_SEND_DATA:
            SendData();
            break;
        case S::STATUS_WAIT_DATA_ACK:
            AwaitCode(DATA_ACK, S::STATUS_SEND_DATA_RCV_ACK);
            break;
        case S::STATUS_SEND_DATA_RCV_ACK:
            SendCode(DATA_RCV_ACK,
                     lastPacketSent_ ? S::STATUS_WAIT_TERMINATE_REQ : S::STATUS_WAIT_DATA_REQ);
            break;
        case S::STATUS_SEND_DATA_RCV_NACK:
            SendCode(DATA_RCV_ACK, S::STATUS_WAIT_DATA_REQ);
            break;
        case S::STATUS_WAIT_TERMINATE_REQ:
            AwaitCode(SUCCESS_TERMINATE_REQ, S::STATUS_SEND_SUCCESS_TERMINATE_ACK);
            break;
        case S::STATUS_SEND_SUCCESS_TERMINATE_ACK:
            SendCode(TERMINATE_ACK, S::STATUS_END);
            break;
        case S::STATUS_SEND_FAIL_TERMINATE_ACK:
            SendCode(TERMINATE_ACK, S::STATUS_ERREND);
            break;
        case S::STATUS_END:
        case S::STATUS_ERREND:
            EndStep();
            break;
        case S::STATUS_SEND_NULL:
            break;
    }
}

void UploadTransfer::EndStep() {
    retryCount_ = 0;
    // Recorded first: whoever shows the message may ask how it ended.
    if (endRecord_ == S::STATUS_END) {
        outcome_.store(TransferOutcome::kSucceeded, std::memory_order_release);
    } else if (endRecord_ == S::STATUS_ERREND || state() == S::STATUS_ERREND) {
        outcome_.store(TransferOutcome::kFailed, std::memory_order_release);
    }
    if (endRecord_ == S::STATUS_END) {
        dialog_->ShowStatus(kSuccessText);
        dialog_->MessageBox(kSuccessText);
    } else if (endRecord_ == S::STATUS_ERREND && !failure_.empty()) {
        dialog_->ShowFailure(failure_);
    } else if (endRecord_ == S::STATUS_ERREND) {
        dialog_->ShowStatus(kFailText);
        dialog_->MessageBox(kFailText);
    }
    dialog_->StopElapsedClock();
    SetState(S::STATUS_SEND_NULL);
    endRecord_ = S::STATUS_SEND_NULL;
}

}  // namespace sonvik
