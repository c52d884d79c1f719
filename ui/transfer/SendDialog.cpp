// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "ui/transfer/SendDialog.h"

#include "ui_SendDialog.h"

namespace sonvik {

SendDialog::SendDialog(PortChoice port, ImageBuilder build, QWidget* parent)
    : TransferDialog(parent),
      ui_(std::make_unique<Ui::SendDialog>()),
      port_(std::move(port)),
      build_(std::move(build)) {
    ui_->setupUi(this);
    connect(ui_->cancelButton, &QPushButton::clicked, this, &SendDialog::reject);
    elapsedTimer_.setInterval(1000);
    connect(&elapsedTimer_, &QTimer::timeout, this, &SendDialog::ElapsedTick);
}

SendDialog::~SendDialog() {
    StopTransfer();
}

void SendDialog::OnShown() {
    // A worker that cannot be had leaves Start to fill the fields all the same.
    upload_.Create(requests(), port_.portName, port_.baudRate, port_.settings);
    StartTransfer();
}

void SendDialog::StartTransfer() {
    if (!upload_.IsIdle()) {
        MessageBox(kBusyText);
        return;
    }
    std::vector<uint8_t> image;
    const Status built = build_ ? build_(image) : Status::Error(StatusCode::kNoDatabase, {});
    if (!built.ok()) {
        image.clear();
        // Nothing loaded: the upload says "No Data" itself.
        if (built.code() != StatusCode::kNoDatabase) {
            ShowStatus(built.message());
            MessageBox(built.message());
            return;
        }
    }
    upload_.Start(image);
}

void SendDialog::StopEngine() {
    // The end step runs here: an end recorded and not yet announced is.
    upload_.Stop();
    elapsedTimer_.stop();
}

void SendDialog::ShowStatus(const std::string& text) {
    SetText(ui_->statusField, text);
}

void SendDialog::ShowRetry(uint32_t retryCount) {
    SetNumber(ui_->retryField, retryCount);
}

void SendDialog::ShowReceivedByte(uint8_t byte) {
    ui_->ackField->setText(QString::asprintf("0x%02x", static_cast<unsigned>(byte)));
}

void SendDialog::SetProgressRange(uint32_t upper) {
    SetRange(ui_->progressBar, upper);
}

void SendDialog::SetProgressPosition(uint32_t position) {
    SetPosition(ui_->progressBar, position);
}

void SendDialog::ShowSent(uint32_t bytes, uint32_t packets) {
    SetNumber(ui_->sendingField, bytes);
    SetNumber(ui_->packetsField, packets);
}

void SendDialog::ShowTotal(uint32_t bodyLength) {
    SetNumber(ui_->totalField, bodyLength);
}

void SendDialog::ShowExpected(uint32_t seconds) {
    SetText(ui_->expectedField, FormatClock(seconds));
}

void SendDialog::RestartElapsedClock() {
    elapsedMinutes_ = 0;
    elapsedSeconds_ = 0;
    // The first tick one second from now, whatever was pending.
    elapsedTimer_.start();
}

void SendDialog::StopElapsedClock() {
    elapsedTimer_.stop();
}

void SendDialog::ElapsedTick() {
    if (++elapsedSeconds_ == 60) {
        elapsedSeconds_ = 0;
        ++elapsedMinutes_;
    }
    // Minutes go on past 60: "75:03".
    ui_->elapsedField->setText(QString::asprintf("%02d:%02ld", elapsedMinutes_, elapsedSeconds_));
}

}  // namespace sonvik
