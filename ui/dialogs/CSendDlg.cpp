#include "ui/dialogs/CSendDlg.h"

#include "ui_CSendDlg.h"

namespace sonvik {

CSendDlg::CSendDlg(PortChoice port, ImageBuilder build, QWidget* parent)
    : CTransferDlg(parent),
      ui_(std::make_unique<Ui::CSendDlg>()),
      port_(std::move(port)),
      build_(std::move(build)) {
    ui_->setupUi(this);
    connect(ui_->cancelButton, &QPushButton::clicked, this, &CSendDlg::reject);
    elapsedTimer_.setInterval(1000);
    connect(&elapsedTimer_, &QTimer::timeout, this, &CSendDlg::ElapsedTick);
}

CSendDlg::~CSendDlg() {
    StopTransfer();
}

void CSendDlg::OnInitDialog() {
    // A worker that cannot be had leaves Start to fill the fields all the same.
    upload_.Create(requests(), port_.portName, port_.baudRate, port_.settings);
    StartTransfer();
}

void CSendDlg::StartTransfer() {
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

void CSendDlg::StopEngine() {
    // The end step runs here: an end recorded and not yet announced is.
    upload_.Stop();
    elapsedTimer_.stop();
}

void CSendDlg::ShowStatus(const std::string& text) {
    SetText(ui_->statusField, text);
}

void CSendDlg::ShowRetry(uint32_t retryCount) {
    SetNumber(ui_->retryField, retryCount);
}

void CSendDlg::ShowReceivedByte(uint8_t byte) {
    ui_->ackField->setText(QString::asprintf("0x%02x", static_cast<unsigned>(byte)));
}

void CSendDlg::SetProgressRange(uint32_t upper) {
    SetRange(ui_->progressBar, upper);
}

void CSendDlg::SetProgressPosition(uint32_t position) {
    SetPosition(ui_->progressBar, position);
}

void CSendDlg::ShowSent(uint32_t bytes, uint32_t packets) {
    SetNumber(ui_->sendingField, bytes);
    SetNumber(ui_->packetsField, packets);
}

void CSendDlg::ShowTotal(uint32_t bodyLength) {
    SetNumber(ui_->totalField, bodyLength);
}

void CSendDlg::ShowExpected(uint32_t seconds) {
    SetText(ui_->expectedField, FormatClock(seconds));
}

void CSendDlg::RestartElapsedClock() {
    elapsedMinutes_ = 0;
    elapsedSeconds_ = 0;
    // The first tick one second from now, whatever was pending.
    elapsedTimer_.start();
}

void CSendDlg::StopElapsedClock() {
    elapsedTimer_.stop();
}

void CSendDlg::ElapsedTick() {
    if (++elapsedSeconds_ == 60) {
        elapsedSeconds_ = 0;
        ++elapsedMinutes_;
    }
    // Minutes go on past 60: "75:03".
    ui_->elapsedField->setText(QString::asprintf("%02d:%02ld", elapsedMinutes_, elapsedSeconds_));
}

}  // namespace sonvik
