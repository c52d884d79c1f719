// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// Fetching the receiver's database: the editor is the data receiver. The
// engine's worker runs the steps of DownloadSteps() and all line traffic; the
// dialog only hears of it through TransferRequests.
#include <cstdint>
#include <memory>
#include <span>

#include "link/TransferEngine.h"

namespace sonvik {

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

// The download's states and what each does.
const StepTable<DownloadState>& DownloadSteps();

class DownloadTransfer final : public TransferEngine<DownloadState> {
public:
    explicit DownloadTransfer(BadHeaderCounter& badHeaders = BadHeaderCounter::ForProcess());
    ~DownloadTransfer() override;  // stops the worker, closes the line, releases the image

    // Lets the worker run, once. When not idle: "Now Transfering.", false.
    // Create comes first.
    bool Start();

    // The received image (header, body, zeros; kWorkBufferSize bytes), or
    // empty when no header was accepted. Read it only once Finished().
    std::span<const uint8_t> Image() const;

private:
    HeaderVerdict CheckHeader() override;
    void KeepPacket(bool last) override;

    BadHeaderCounter& badHeaders_;
    std::unique_ptr<uint8_t[]> image_;
};

}  // namespace sonvik
