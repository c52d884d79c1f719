// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// Sending the database to the receiver: the editor is the data sender and
// follows the receiver's lead. The engine's worker runs the steps of
// UploadSteps() and all line traffic; the dialog only hears of it through
// TransferRequests.
#include <cstdint>
#include <memory>
#include <span>

#include "link/TransferEngine.h"

namespace sonvik {

// Seconds an upload of the body is expected to take, whatever the baud rate.
uint32_t ExpectedSeconds(uint32_t bodyLength);

// The upload's states and what each does.
const StepTable<UploadState>& UploadSteps();

class UploadTransfer final : public TransferEngine<UploadState> {
public:
    UploadTransfer();
    ~UploadTransfer() override;  // stops the worker, closes the line, releases the body

    // Prepares the transfer from the built image (header and body, as the
    // document's BuildImage lays it out; its header names the active model),
    // fills "Total" and "Expected" and lets the worker run. "No Data" for an
    // empty image; when not idle "Now Transfering."; false when it did not
    // start. Create comes first.
    bool Start(std::span<const uint8_t> image);

private:
    void BuildPacket() override;

    std::unique_ptr<uint8_t[]> body_;
};

}  // namespace sonvik
