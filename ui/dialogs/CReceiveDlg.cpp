/*
 * Runs a download over the chosen port inside a transfer dialog. OnInitDialog creates the download
 * from the port's name, baud rate and settings and starts it. OK stays disabled until EnableOk
 * turns it on. Image hands out the received bytes only after an accepted, finished download. The
 * Show and SetProgress methods put the engine's reports into the dialog's fields.
 */
#include "ui/dialogs/CReceiveDlg.h"

#include "ui_CReceiveDlg.h"

namespace sonvik {

CReceiveDlg::CReceiveDlg(PortChoice port, QWidget* parent, BadHeaderCounter& badHeaders)
    : CTransferDlg(parent),
      ui_(std::make_unique<Ui::CReceiveDlg>()),
      port_(std::move(port)),
      download_(badHeaders) {
    ui_->setupUi(this);
    connect(ui_->okButton, &QPushButton::clicked, this, &CReceiveDlg::accept);
    connect(ui_->cancelButton, &QPushButton::clicked, this, &CReceiveDlg::reject);
}

CReceiveDlg::~CReceiveDlg() {
    // Runs in the destructor body, while download_ still exists for the stop to reach.
    StopTransfer();
}

void CReceiveDlg::OnInitDialog() {
    download_.Create(requests(), port_.portName, port_.baudRate, port_.settings);
    StartTransfer();
    // Disabled after the start; only EnableOk turns OK back on.
    ui_->okButton->setEnabled(false);
}

void CReceiveDlg::StartTransfer() {
    // A download that is not idle is left running, and the busy text is shown instead.
    if (!download_.IsIdle()) {
        MessageBox(kBusyText);
        return;
    }
    download_.Start();
}

void CReceiveDlg::StopEngine() {
    download_.Stop();
}

void CReceiveDlg::accept() {
    // Return pressed while OK is still disabled does nothing.
    if (!ui_->okButton->isEnabled()) return;
    accepted_ = true;
    AcceptWhenFree();
}

std::span<const uint8_t> CReceiveDlg::Image() const {
    // Empty unless all three hold: accept passed its OK check, the dialog ended Accepted, and the
    // download finished. A cancelled or unfinished run yields no bytes.
    if (!accepted_ || result() != QDialog::Accepted || !download_.Finished()) return {};
    return download_.Image();
}

void CReceiveDlg::ShowStatus(const std::string& text) {
    SetText(ui_->statusField, text);
}

void CReceiveDlg::ShowRetry(uint32_t retryCount) {
    SetNumber(ui_->retryField, retryCount);
}

void CReceiveDlg::SetProgressRange(uint32_t upper) {
    SetRange(ui_->progressBar, upper);
}

void CReceiveDlg::SetProgressPosition(uint32_t position) {
    SetPosition(ui_->progressBar, position);
}

void CReceiveDlg::EnableOk() {
    ui_->okButton->setEnabled(true);
}

}  // namespace sonvik
