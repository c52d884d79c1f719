#pragma once

// Fetching the receiver's database: the editor is the data receiver. A worker
// thread runs the state machine and all line traffic; the dialog only hears
// of it through TransferRequests.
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

enum class DownloadState : uint32_t {
    STATUS_WAIT_CONNECT_REQ = 0,
    STATUS_SEND_CONNECT_ACK = 1,
    STATUS_WAIT_CONNECT_RE_ACK = 2,
    STATUS_SEND_HEADER_REQ = 3,
    STATUS_WAIT_HEADER = 4,
    STATUS_SEND_HEADER_ACK = 5,
    STATUS_SEND_HEADER_NACK = 6,
    STATUS_WAIT_HEADER_RCV_ACK = 7,
    STATUS_WAIT_HEADER_RCV_NACK = 8,
    STATUS_SEND_DATA_REQ = 9,
    STATUS_WAIT_DATA = 10,
    STATUS_SEND_DATA_ACK = 11,
    STATUS_SEND_DATA_NACK = 12,
    STATUS_WAIT_DATA_RCV_ACK = 13,
    STATUS_WAIT_DATA_RCV_NACK = 14,
    STATUS_SEND_TERMINATE_REQ = 15,
    STATUS_WAIT_TERMINATE_ACK = 17,
    STATUS_RCV_END = 18,
    STATUS_RCV_ERREND = 19,
    STATUS_RCV_NULL = 20,
};

// Header packets with a wrong magic number, counted over every download of
// the program's run; the 20th ends the download it came in and starts the
// count afresh. Touched by the one running worker only.
class BadHeaderCounter {
public:
    static BadHeaderCounter& ForProcess();
    // Counts one; true when that made 20 (the count is then back at 0).
    bool Count();
    uint32_t value() const { return count_; }

private:
    uint32_t count_ = 0;
};

class DownloadTransfer {
public:
    explicit DownloadTransfer(BadHeaderCounter& badHeaders = BadHeaderCounter::ForProcess());
    virtual ~DownloadTransfer();  // stops the worker, closes the line, releases the image
    DownloadTransfer(const DownloadTransfer&) = delete;
    DownloadTransfer& operator=(const DownloadTransfer&) = delete;

    // Opens the port at "%d,N,8,1" (an open error is shown and the transfer
    // goes on without a port) and creates the worker, not yet running.
    // False, after "JRxThread Create Fail", when no worker could be had.
    bool Create(TransferRequests& dialog, const std::string& portName, int baudRate,
                const PortSettings& settings = {});
    // The same over a line opened by the caller.
    bool Create(TransferRequests& dialog, std::unique_ptr<ByteLine> line);

    bool IsIdle() const { return state() == DownloadState::STATUS_RCV_NULL; }
    // Lets the worker run, once. When not idle: "Now Transfering.", false.
    bool Start();
    // Cancel: the worker finishes its step and stops; no end step runs and
    // nothing more goes on the line. Serves the worker's requests meanwhile.
    void Stop();
    // The worker has left: after an end step or a Stop.
    bool Finished() const { return worker_.Finished(); }

    // The received image (header, body, zeros; kWorkBufferSize bytes), or
    // empty when no header was accepted. Read it only once Finished().
    std::span<const uint8_t> Image() const;
    uint32_t bodyLength() const { return bodyLength_; }
    DownloadState state() const { return state_.load(std::memory_order_acquire); }
    // What the end step announced; kNone until it ran (a cancel runs none).
    TransferOutcome outcome() const { return outcome_.load(std::memory_order_acquire); }
    ByteLine* line() { return line_.get(); }

private:
    void Run(std::stop_token token);
    void Step(std::stop_token token);
    void SendCode(uint8_t code, DownloadState next);
    void AwaitCode(uint8_t code, DownloadState next);
    // False when the stop came, or the line was lost, before all `count`
    // calls were made.
    bool ReadBlock(uint8_t* into, uint32_t count, const std::stop_token& token);
    DownloadState CheckHeader();
    DownloadState StorePacket();
    void EndStep();
    void Enter(DownloadState next);  // through a send or the awaited reply
    void SetState(DownloadState s) { state_.store(s, std::memory_order_release); }

    BadHeaderCounter& badHeaders_;
    TransferRequests* dialog_ = nullptr;
    std::unique_ptr<ByteLine> line_;
    std::unique_ptr<uint8_t[]> image_;
    uint8_t packet_[kDataPacketSize] = {};
    uint8_t header_[kHeaderPacketSize] = {};
    uint32_t packetIndex_ = 0;
    uint32_t bodyLength_ = 0;
    uint32_t lastIndex_ = 0;
    uint32_t retryCount_ = 0;
    std::atomic<DownloadState> state_{DownloadState::STATUS_RCV_NULL};
    bool lastPacketStored_ = false;
    DownloadState endRecord_ = DownloadState::STATUS_RCV_NULL;
    std::string failure_;  // the reason of a failure end, when there is one
    std::atomic<TransferOutcome> outcome_{TransferOutcome::kNone};
    bool started_ = false;
    WorkerThread worker_;  // last: joined before the members above go
};

}  // namespace sonvik
