// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "ui/transfer/ReceiveDialog.h"

#include "ui_ReceiveDialog.h"

namespace sonvik {

// The bad-header counter goes to the download; by default it is the process-wide one.
ReceiveDialog::ReceiveDialog(PortChoice port, QWidget* parent, BadHeaderCounter& badHeaders)
    : TransferDialog(parent),
      ui_(std::make_unique<Ui::ReceiveDialog>()),
      port_(std::move(port)),
      download_(badHeaders) {
    ui_->setupUi(this);
    connect(ui_->okButton, &QPushButton::clicked, this, &ReceiveDialog::accept);
    connect(ui_->cancelButton, &QPushButton::clicked, this, &ReceiveDialog::reject);
}

ReceiveDialog::~ReceiveDialog() {
    // The transfer is stopped before the members are destroyed.
    StopTransfer();
}

void ReceiveDialog::OnShown() {
    // The download is created from the requests and the port choice only when the dialog appears,
    // then started.
    download_.Create(requests(), port_.portName, port_.baudRate, port_.settings);
    StartTransfer();
    // OK stays disabled until EnableOk reports a successful end.
    ui_->okButton->setEnabled(false);
}

void ReceiveDialog::StartTransfer() {
    // A start while a transfer runs only shows the busy message.
    if (!download_.IsIdle()) {
        MessageBox(kBusyText);
        return;
    }
    download_.Start();
}

void ReceiveDialog::StopEngine() {
    download_.Stop();
}

void ReceiveDialog::accept() {
    // Return pressed while OK is still disabled does nothing.
    if (!ui_->okButton->isEnabled()) return;
    // accepted_ records that OK was really pressed, which Image checks beside the dialog's result.
    accepted_ = true;
    AcceptWhenFree();
}

std::span<const uint8_t> ReceiveDialog::Image() const {
    // Empty unless OK was pressed, the dialog ended Accepted and the download finished.
    if (!accepted_ || result() != QDialog::Accepted || !download_.Finished()) return {};
    return download_.Image();
}

void ReceiveDialog::ShowStatus(const std::string& text) {
    SetText(ui_->statusField, text);
}

void ReceiveDialog::ShowRetry(uint32_t retryCount) {
    SetNumber(ui_->retryField, retryCount);
}

void ReceiveDialog::SetProgressRange(uint32_t upper) {
    SetRange(ui_->progressBar, upper);
}

void ReceiveDialog::SetProgressPosition(uint32_t position) {
    SetPosition(ui_->progressBar, position);
}

void ReceiveDialog::EnableOk() {
    ui_->okButton->setEnabled(true);
}

}  // namespace sonvik
