// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// File -> "Import From...": the channels of another database file, of any
// model, added to the document as one undo step.
#include <QCoreApplication>

class QMainWindow;

namespace sonvik {

class Document;

class ImportCommand {
    Q_DECLARE_TR_FUNCTIONS(ImportCommand)
public:
    // Asks for a file, opens it as Open does (a failure reported as Open
    // reports it), shows its satellites to choose from and imports the
    // chosen ones as one step "Import"; the pages follow and the status bar
    // says what was done. A refusal is shown and changes nothing.
    static void Run(Document& doc, QMainWindow* frame);
};

}  // namespace sonvik
