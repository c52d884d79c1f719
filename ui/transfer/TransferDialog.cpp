// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "ui/transfer/TransferDialog.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QSocketNotifier>
#include <QTimer>

#include "database/Texts.h"

namespace sonvik {

void DefaultTransferMessageBox(QWidget* parent, const QString& text) {
    QMessageBox::information(parent, QStringLiteral("Sonvik2"), text, QMessageBox::Ok);
}

// An eventfd, closed when the last holder (the dialog or a notifier call in
// flight) lets go of it.
class TransferDialog::WakeUp {
public:
    WakeUp() : fd_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}
    ~WakeUp() {
        if (fd_ >= 0) ::close(fd_);
    }
    WakeUp(const WakeUp&) = delete;
    WakeUp& operator=(const WakeUp&) = delete;

    int fd() const { return fd_; }
    void Signal() const {
        const uint64_t one = 1;
        // A full counter still wakes the reader; nothing is lost by a failure.
        [[maybe_unused]] const ssize_t written = ::write(fd_, &one, sizeof one);
    }
    void Drain() const {
        uint64_t count = 0;
        [[maybe_unused]] const ssize_t read = ::read(fd_, &count, sizeof count);
    }

private:
    int fd_;
};

TransferDialog::TransferDialog(QWidget* parent)
    : QDialog(parent), wakeUp_(std::make_shared<WakeUp>()), channel_(*this) {
    if (wakeUp_->fd() >= 0) {
        wakeNotifier_ = new QSocketNotifier(wakeUp_->fd(), QSocketNotifier::Read, this);
        connect(wakeNotifier_, &QSocketNotifier::activated, this, [this] {
            wakeUp_->Drain();
            ServePending();
        });
        // Runs on the worker's thread.
        channel_.setNotifier([wakeUp = wakeUp_] { wakeUp->Signal(); });
    } else {
        // No descriptor to be had: look for requests on a short timer.
        auto* poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, &TransferDialog::ServePending);
        poll->start(1);
    }
}

TransferDialog::~TransferDialog() {
    channel_.setNotifier(nullptr);
}

void TransferDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (initialised_) return;
    initialised_ = true;
    // After the show, so that an open error's box comes up over the dialog.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!stopped_ && !stopping_) OnShown();
        },
        Qt::QueuedConnection);
}

void TransferDialog::ServePending() {
    ++serving_;
    channel_.Serve();
    --serving_;
    if (serving_ == 0 && pendingClose_ != Close::kNone) {
        QMetaObject::invokeMethod(
            this, [this] { FinishPendingClose(); }, Qt::QueuedConnection);
    }
}

void TransferDialog::FinishPendingClose() {
    const Close close = pendingClose_;
    pendingClose_ = Close::kNone;
    if (close == Close::kReject) reject();
    if (close == Close::kAccept) accept();
}

void TransferDialog::StopTransfer() {
    if (stopped_ || stopping_) return;
    stopping_ = true;
    StopEngine();
    stopping_ = false;
    stopped_ = true;
}

void TransferDialog::reject() {
    // A cancel is already waiting for the worker (its box is up meanwhile).
    if (stopping_) return;
    // Inside the worker's message box: stopping now would wait for a worker
    // that waits for this very box. Cancel once it has been dismissed.
    if (serving_ > 0) {
        pendingClose_ = Close::kReject;
        return;
    }
    StopTransfer();
    QDialog::reject();
}

void TransferDialog::AcceptWhenFree() {
    if (stopping_) return;
    if (serving_ > 0) {
        pendingClose_ = Close::kAccept;
        return;
    }
    StopTransfer();
    QDialog::accept();
}

void TransferDialog::MessageBox(const std::string& text) {
    // The link's texts are English; they are shown in the user's language.
    if (messageBox_) messageBox_(this, QCoreApplication::translate(kTextContext, text.c_str()));
}

void TransferDialog::SetNumber(QLineEdit* field, uint32_t value) {
    field->setText(QString::asprintf("%d", static_cast<int>(value)));
}

void TransferDialog::SetText(QLineEdit* field, const std::string& text) {
    field->setText(QCoreApplication::translate(kTextContext, text.c_str()));
    field->setCursorPosition(0);  // a text longer than the field shows its start
}

void TransferDialog::SetRange(QProgressBar* bar, uint32_t upper) {
    bar->setRange(0, static_cast<int>(upper));
}

void TransferDialog::SetPosition(QProgressBar* bar, uint32_t position) {
    bar->setValue(static_cast<int>(position));
}

}  // namespace sonvik
