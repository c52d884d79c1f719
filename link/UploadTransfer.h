#pragma once

// Sending the database to the receiver: the editor is the data sender and
// follows the receiver's lead. A worker thread runs the state machine and all
// line traffic; the dialog only hears of it through TransferRequests.
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <stop_token>
#include <string>

#include "link/ByteLine.h"
#include "link/Framing.h"
#include "link/SerialPort.h"
#include "link/TransferEnd.h"
#include "link/TransferRequests.h"
#include "link/WorkerThread.h"

namespace sonvik {

enum class UploadState : uint32_t {
    STATUS_SEND_CONNECT_REQ = 0,
    STATUS_WAIT_CONNECT_ACK = 1,
    STATUS_SEND_CONNECT_RE_ACK = 2,
    STATUS_WAIT_HEADER_REQ = 3,
    STATUS_SEND_HEADER = 4,
    STATUS_WAIT_HEADER_ACK = 5,
    STATUS_SEND_HEADER_RCV_ACK = 6,
    STATUS_SEND_HEADER_RCV_NACK = 7,
    STATUS_WAIT_DATA_REQ = 8,
    STATUS_SEND_DATA = 9,
    STATUS_WAIT_DATA_ACK = 10,
    STATUS_SEND_DATA_RCV_ACK = 11,
    STATUS_SEND_DATA_RCV_NACK = 12,
    STATUS_WAIT_TERMINATE_REQ = 13,
    STATUS_SEND_SUCCESS_TERMINATE_ACK = 14,
    STATUS_SEND_FAIL_TERMINATE_ACK = 15,
    STATUS_END = 16,
    STATUS_ERREND = 17,
    STATUS_SEND_NULL = 18,
};

// Seconds an upload of the body is expected to take, whatever the baud rate.
uint32_t ExpectedSeconds(uint32_t bodyLength);

// The failure of an upload the receiver ended before it had accepted the
// last packet: it stored too few or misplaced packets.
std::string EarlyEndText(uint32_t packetsAccepted, uint32_t packetCount);

class UploadTransfer {
public:
    UploadTransfer() = default;
    virtual ~UploadTransfer();  // stops the worker, closes the line, releases the body
    UploadTransfer(const UploadTransfer&) = delete;
    UploadTransfer& operator=(const UploadTransfer&) = delete;

    // Creates the worker, not yet running ("JTxThread Create Fail" and false
    // when none can be had, the port then left closed), and opens the port at
    // "%d,N,8,1"; an open error is shown and the transfer goes on without it.
    bool Create(TransferRequests& dialog, const std::string& portName, int baudRate,
                const PortSettings& settings = {});
    // The same over a line opened by the caller.
    bool Create(TransferRequests& dialog, std::unique_ptr<ByteLine> line);

    bool IsIdle() const { return state() == UploadState::STATUS_SEND_NULL; }
    // Prepares the transfer from the built image (header and body, as the
    // document's BuildImage lays it out; its header names the active model),
    // fills "Total" and "Expected" and lets the worker run. "No Data" for an
    // empty image; when not idle "Now Transfering."; false when it did not
    // start.
    bool Start(std::span<const uint8_t> image);
    // Cancel: the worker finishes its step and stops, then the end step runs
    // here, announcing an end already recorded. Nothing more goes on the line.
    void Stop();
    bool Finished() const { return worker_.Finished(); }

    UploadState state() const { return state_.load(std::memory_order_acquire); }
    // What the end step announced; kNone until it ran.
    TransferOutcome outcome() const { return outcome_.load(std::memory_order_acquire); }
    uint32_t bodyLength() const { return bodyLength_; }
    ByteLine* line() { return line_.get(); }

private:
    void StopWorker();
    void Run(std::stop_token token);
    void Step();
    void SendCode(uint8_t code, UploadState next);
    void AwaitCode(uint8_t code, UploadState next);
    // DATA_ACK or DATA_NACK, in whatever await it came.
    void Answered(bool accepted);
    // SUCCESS_TERMINATE_REQ, in whatever await it came.
    void SuccessRequested();
    // Ends with `reason` as the failure the end step shows.
    void EndAsFailed(const std::string& reason);
    void SendHeader();
    void SendData();
    void EndStep();
    void Enter(UploadState next);  // through a send or the awaited reply
    void SetState(UploadState s) { state_.store(s, std::memory_order_release); }

    TransferRequests* dialog_ = nullptr;
    std::unique_ptr<ByteLine> line_;
    std::unique_ptr<uint8_t[]> body_;
    uint8_t packet_[kDataPacketSize] = {};
    uint8_t header_[kHeaderPacketSize] = {};
    uint32_t packetIndex_ = 0;
    uint32_t bodyLength_ = 0;
    uint32_t lastIndex_ = 0;
    uint32_t retryCount_ = 0;
    std::atomic<UploadState> state_{UploadState::STATUS_SEND_NULL};
    bool lastPacketSent_ = false;
    // The receiver's answers to the packets: how many it accepted, whether a
    // packet awaits its answer, whether the one sent last was the last
    // packet and accepted. Only then does its end request mean success.
    uint32_t packetsAccepted_ = 0;
    bool packetUnanswered_ = false;
    bool lastPacketAccepted_ = false;
    UploadState endRecord_ = UploadState::STATUS_SEND_NULL;
    std::string failure_;  // the reason of a failure end, when there is one
    std::atomic<TransferOutcome> outcome_{TransferOutcome::kNone};
    bool started_ = false;
    WorkerThread worker_;  // last: joined before the members above go
};

}  // namespace sonvik
