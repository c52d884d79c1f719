#pragma once

// The main window's transfer commands: "Receive From STB", "Send To STB" and
// "Port Setting", over the link dialogs.
#include <QList>
#include <chrono>
#include <optional>

#include "ui/dialogs/CPortSettingDlg.h"
#include "ui/dialogs/CTransferDlg.h"

class QWidget;

namespace sonvik {

class CSonvik2App;
class CSonvik2Doc;

class TransferCommands {
public:
    // A download accepted with OK goes to the document's LoadImage and marks
    // it modified (title and file name stay); a refusal is shown and leaves
    // the document as it was. One whose section checksums do not match goes
    // only when the user answers Yes to keeping it.
    static void Receive(CSonvik2App& app, CSonvik2Doc& doc, QWidget* parent);
    // Only while a database is loaded; otherwise nothing happens.
    static void Send(CSonvik2App& app, CSonvik2Doc& doc, QWidget* parent);
    // Stores the choice in the application object for the rest of the run.
    static void PortSetting(CSonvik2App& app, QWidget* parent);

    // The port the next transfer dialog opens, from the application object.
    static PortChoice ChoiceOf(CSonvik2App& app);

    // Test hooks: a shorter single-byte time-out, and the serial devices
    // the system is taken to report (nullopt: ask the system).
    static void setByteTimeout(std::optional<std::chrono::milliseconds> timeout);
    static void setSystemDevices(std::optional<QList<SerialDevice>> devices);
};

}  // namespace sonvik
