// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// "Send": runs an upload of the document's database and shows its status,
// retries, the last byte received, progress and the two clocks.
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "database/Status.h"
#include "link/UploadTransfer.h"
#include "ui/transfer/TransferDialog.h"

namespace Ui {
class SendDialog;
}

namespace sonvik {

// Lays out the image to send (header and body, as saving a file does).
using ImageBuilder = std::function<Status(std::vector<uint8_t>& image)>;

class SendDialog : public TransferDialog {
    Q_OBJECT
public:
    // `build` runs on the UI thread when the dialog opens; a refusal for
    // want of a database is "No Data", any other is shown with its reason.
    SendDialog(PortChoice port, ImageBuilder build, QWidget* parent = nullptr);
    ~SendDialog() override;

    // Starts the upload when it is idle, else "Now Transfering.".
    void StartTransfer();
    // One second of the elapsed clock (the timer's tick).
    void ElapsedTick();

    UploadTransfer& transfer() { return upload_; }
    const QTimer& elapsedTimer() const { return elapsedTimer_; }

    void ShowStatus(const std::string& text) override;
    void ShowRetry(uint32_t retryCount) override;
    void ShowReceivedByte(uint8_t byte) override;
    void SetProgressRange(uint32_t upper) override;
    void SetProgressPosition(uint32_t position) override;
    void ShowSent(uint32_t bytes, uint32_t packets) override;
    void ShowTotal(uint32_t bodyLength) override;
    void ShowExpected(uint32_t seconds) override;
    void RestartElapsedClock() override;
    void StopElapsedClock() override;

protected:
    void OnShown() override;
    void StopEngine() override;

private:
    std::unique_ptr<Ui::SendDialog> ui_;
    PortChoice port_;
    ImageBuilder build_;
    // Id 2313 on the window platform; a tick a second.
    QTimer elapsedTimer_;
    int elapsedMinutes_ = 0;
    long elapsedSeconds_ = 0;
    UploadTransfer upload_;  // after the fields: its worker is stopped before they go
};

}  // namespace sonvik
