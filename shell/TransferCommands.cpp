// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "shell/TransferCommands.h"

#include <QCoreApplication>

#include "database/Conversion.h"
#include "link/ReceivedImage.h"
#include "shell/ShellDialogs.h"
#include "shell/Application.h"
#include "shell/Document.h"
#include "ui/transfer/ReceiveDialog.h"
#include "ui/transfer/SendDialog.h"

namespace sonvik {
namespace {

// Test overrides shared by every transfer command; an empty optional leaves the normal behaviour:
// the default single-byte time-out, or the devices the system reports.
struct Hooks {
    std::optional<std::chrono::milliseconds> byteTimeout;
    std::optional<QList<SerialDevice>> devices;
};

// A function-local static, so there is one instance for the whole run, made on first use; the
// setters write it, and ChoiceOf and PortSetting read it.
Hooks& hooks() {
    static Hooks h;
    return h;
}

}  // namespace

void TransferCommands::setByteTimeout(std::optional<std::chrono::milliseconds> timeout) {
    hooks().byteTimeout = timeout;
}

void TransferCommands::setSystemDevices(std::optional<QList<SerialDevice>> devices) {
    hooks().devices = std::move(devices);
}

// Builds the choice from the port and baud indexes held in the application object, then copies
// each of the kComPortCount device names from the settings, so the dialog knows every configured
// port.
PortChoice TransferCommands::ChoiceOf(Application& app) {
    PortChoice choice;
    choice.portName = PortNameForIndex(app.portIndex, app.portDevice).toStdString();
    choice.baudRate = BaudRateForIndex(app.baudIndex);
    for (int i = 0; i < kComPortCount; ++i) {
        choice.settings.comDevices[static_cast<size_t>(i)] =
            app.settings().portDevice(i).toStdString();
    }
    // Only a set hook replaces the time-out; otherwise PortChoice's own default stays.
    if (hooks().byteTimeout) choice.settings.byteTimeout = *hooks().byteTimeout;
    return choice;
}

void TransferCommands::Receive(Application& app, Document& doc, QWidget* parent) {
    ReceiveDialog dialog(ChoiceOf(app), parent);
    dialog.setMessageBox(&ShellMessageBox::Information);
    // Cancel or close returns before anything is read, so the document is untouched.
    if (dialog.exec() != QDialog::Accepted) return;
    // An accepted dialog with no bytes loads nothing and shows no message.
    const std::span<const uint8_t> image = dialog.Image();
    if (image.empty()) return;
    // The packet sums miss some damage that the section checksums show; the
    // user decides whether such a list is worth keeping. A refused image is
    // LoadImage's to report.
    if (CheckImage(image).ok()) {
        // An empty text means every section checksum matched and no question is asked.
        if (const std::string damage = DamagedSectionsText(image); !damage.empty()) {
            const QString question =
                QString::fromStdString(damage) +
                QCoreApplication::translate("sonvik::TransferCommands", "\n\nKeep it anyway?");
            // Any answer but Yes drops the download; nothing has been loaded yet.
            if (ShellMessageBox::YesNo(parent, question) != ShellMessageBox::Yes) return;
        }
    }
    // Exactly as a file's contents: a count beyond the model is refused and
    // changes nothing.
    const Status loaded = doc.core().LoadImage(image);
    // The status message is appended to the headline so the user sees why the image was refused.
    if (!loaded.ok()) {
        ShellMessageBox::Information(
            parent, QCoreApplication::translate("sonvik::TransferCommands",
                                                "The received database cannot be loaded.\n\n%1")
                        .arg(QString::fromStdString(loaded.message())));
        return;
    }
    // Reached only after a successful load.
    doc.SetModifiedFlag(true);
}

void TransferCommands::Send(Application& app, Document& doc, QWidget* parent) {
    // Without a loaded database no dialog opens.
    if (!doc.database().databaseLoaded) return;
    // The lambda builds the file image only when the dialog asks for it; it holds the document by
    // reference, which is valid because the dialog ends within this call.
    SendDialog dialog(
        ChoiceOf(app),
        [&doc](std::vector<uint8_t>& image) { return doc.core().BuildFileImage(image); }, parent);
    dialog.setMessageBox(&ShellMessageBox::Information);
    // The result is ignored: sending changes nothing in the document.
    dialog.exec();
}

void TransferCommands::PortSetting(Application& app, QWidget* parent) {
    // The hook's list when set, else the devices the system reports now.
    PortSettingDialog dialog(hooks().devices ? *hooks().devices : SystemSerialDevices(), parent);
    dialog.portIndex = app.portIndex;
    dialog.baudIndex = app.baudIndex;
    dialog.portDevice = app.portDevice;
    // The dialog starts from the current values; on cancel the application keeps them unchanged.
    if (dialog.exec() != QDialog::Accepted) return;
    app.portIndex = dialog.portIndex;
    app.baudIndex = dialog.baudIndex;
    app.portDevice = dialog.portDevice;
}

}  // namespace sonvik
