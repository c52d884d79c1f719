// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// The main window's comparisons: File -> "Compare With..." (the document
// against another database file) and Edit -> "Changes Since Saved" (its
// saved or opened state against the document). Each shows a Compare window
// beside the main window that compares again whenever the document changes,
// and whose activated items select their record in its page.
#include <QCoreApplication>

namespace sonvik {

class CompareWindow;
class Document;
class MainWindow;

class CompareCommands {
    Q_DECLARE_TR_FUNCTIONS(CompareCommands)
public:
    // Asks for a file and opens a window comparing the document (A) with it
    // (B). A file that cannot be read or is refused is said so, and no
    // window opens. Returns the window, or nullptr.
    static CompareWindow* CompareWith(Document& doc, MainWindow& frame);
    // Shows the one window comparing the saved state (A) with the document (B).
    static CompareWindow* ChangesSinceSaved(Document& doc, MainWindow& frame);
};

}  // namespace sonvik
