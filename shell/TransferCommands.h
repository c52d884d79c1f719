// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// The main window's transfer commands: "Receive From STB", "Send To STB" and
// "Port Setting", over the link dialogs.
#include <QList>
#include <chrono>
#include <optional>

#include "ui/transfer/PortSettingDialog.h"
#include "ui/transfer/TransferDialog.h"

class QWidget;

namespace sonvik {

class Application;
class Document;

class TransferCommands {
public:
    // A download accepted with OK goes to the document's LoadImage and marks
    // it modified (title and file name stay); a refusal is shown and leaves
    // the document as it was. One whose section checksums do not match goes
    // only when the user answers Yes to keeping it.
    static void Receive(Application& app, Document& doc, QWidget* parent);
    // Only while a database is loaded; otherwise nothing happens.
    static void Send(Application& app, Document& doc, QWidget* parent);
    // Stores the choice in the application object for the rest of the run.
    static void PortSetting(Application& app, QWidget* parent);

    // The port the next transfer dialog opens, from the application object.
    static PortChoice ChoiceOf(Application& app);

    // Test hooks: a shorter single-byte time-out, and the serial devices
    // the system is taken to report (nullopt: ask the system).
    static void setByteTimeout(std::optional<std::chrono::milliseconds> timeout);
    static void setSystemDevices(std::optional<QList<SerialDevice>> devices);
};

}  // namespace sonvik
