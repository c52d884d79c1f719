// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// What the Send and Receive dialogs share: the engine's requests reach the
// dialog through a RequestChannel and are carried out on the UI thread while
// the worker waits; closing waits for the worker, still serving it.
#include <QDialog>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "link/SerialPort.h"
#include "link/TransferRequests.h"

class QLineEdit;
class QProgressBar;
class QSocketNotifier;

namespace sonvik {

// Shows one message box with a single OK button, captioned with the
// application title; returns when it has been dismissed.
using MessageBoxFunction = std::function<void(QWidget* parent, const QString& text)>;

// The message box of a plain run: QMessageBox, captioned "Sonvik2".
void DefaultTransferMessageBox(QWidget* parent, const QString& text);

// Where a transfer dialog opens its line.
struct PortChoice {
    std::string portName = "COM1";  // "COM1" to "COM4", or a device path
    int baudRate = 115200;
    PortSettings settings;  // the devices behind "COM1" to "COM4", the byte time-out
};

class TransferDialog : public QDialog, public TransferRequests {
    Q_OBJECT
public:
    ~TransferDialog() override;

    void setMessageBox(MessageBoxFunction messageBox) { messageBox_ = std::move(messageBox); }

    // Cancel and the close box. While a request of the worker is being
    // carried out (its message box is up) the cancel waits for it to end;
    // then the worker is stopped between steps and the dialog closes.
    void reject() override;

    // True once the worker has been stopped (or never ran) and the dialog
    // is closing or closed.
    bool transferStopped() const { return stopped_; }
    // A cancel waiting for the request in hand.
    bool closePending() const { return pendingClose_ != Close::kNone; }

    void MessageBox(const std::string& text) override;

protected:
    explicit TransferDialog(QWidget* parent);

    // What the engine is handed: calls from the worker are carried out here
    // on the UI thread, calls from the UI thread at once.
    TransferRequests& requests() { return channel_; }

    // Creates and starts the transfer; runs once, just after the dialog has
    // first been shown.
    virtual void OnShown() = 0;
    // Stops the worker and runs what the engine does on a cancel.
    virtual void StopEngine() = 0;

    // Stops the transfer once; later calls do nothing.
    void StopTransfer();
    // Accepts once no request is in hand (else after it).
    void AcceptWhenFree();

    void showEvent(QShowEvent* event) override;

    // Fills a text field as the fixed formats do.
    static void SetNumber(QLineEdit* field, uint32_t value);  // "%d"
    static void SetText(QLineEdit* field, const std::string& text);
    // A progress bar of a range 0 ... upper, as a 16-bit control holds it.
    static void SetRange(QProgressBar* bar, uint32_t upper);
    static void SetPosition(QProgressBar* bar, uint32_t position);

private:
    enum class Close { kNone, kReject, kAccept };

    class WakeUp;

    void ServePending();
    void FinishPendingClose();

    // The worker's nudge: it writes an event counter that the UI thread's
    // loop watches, so no Qt object crosses between the threads.
    std::shared_ptr<WakeUp> wakeUp_;
    QSocketNotifier* wakeNotifier_ = nullptr;
    RequestChannel channel_;
    MessageBoxFunction messageBox_ = DefaultTransferMessageBox;
    int serving_ = 0;  // requests being carried out from the event loop
    Close pendingClose_ = Close::kNone;
    bool initialised_ = false;
    bool stopping_ = false;
    bool stopped_ = false;
};

}  // namespace sonvik
