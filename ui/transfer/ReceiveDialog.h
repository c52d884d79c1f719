// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// "Receive": runs a download and shows its status, retries and progress. OK
// is enabled only by a successful end; the owner then takes the image.
#include <memory>
#include <span>

#include "link/DownloadTransfer.h"
#include "ui/transfer/TransferDialog.h"

namespace Ui {
class ReceiveDialog;
}

namespace sonvik {

class ReceiveDialog : public TransferDialog {
    Q_OBJECT
public:
    explicit ReceiveDialog(PortChoice port, QWidget* parent = nullptr,
                         BadHeaderCounter& badHeaders = BadHeaderCounter::ForProcess());
    ~ReceiveDialog() override;

    // Starts the download when it is idle, else "Now Transfering.".
    void StartTransfer();

    // OK: only once the download has ended well (the button is disabled
    // before); the worker has stopped when the dialog closes.
    void accept() override;

    // The received image after the dialog closed with OK; empty otherwise.
    std::span<const uint8_t> Image() const;

    DownloadTransfer& transfer() { return download_; }

    void ShowStatus(const std::string& text) override;
    void ShowRetry(uint32_t retryCount) override;
    void SetProgressRange(uint32_t upper) override;
    void SetProgressPosition(uint32_t position) override;
    void EnableOk() override;

protected:
    void OnShown() override;
    void StopEngine() override;

private:
    std::unique_ptr<Ui::ReceiveDialog> ui_;
    PortChoice port_;
    bool accepted_ = false;
    DownloadTransfer download_;  // last: its worker is stopped before the fields go
};

}  // namespace sonvik
