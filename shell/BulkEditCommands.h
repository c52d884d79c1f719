// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// The main window's commands that change many records at once: Edit ->
// "Replace in Names..." (Ctrl+H) and File -> "Import CSV..."
#include <QCoreApplication>

class QMainWindow;

namespace sonvik {

class Document;

class BulkEditCommands {
    Q_DECLARE_TR_FUNCTIONS(BulkEditCommands)
public:
    // Finds and replaces in the names of programs, satellites and favourite
    // groups as one undo step; the pages show the new names afterwards.
    static void ReplaceInNames(Document& doc, QMainWindow* frame);
    // Reads the programs back from a CSV file chosen in a dialog, as one undo
    // step "Import CSV"; a file that does not read right is refused with its
    // first ten problems and changes nothing.
    static void ImportCsv(Document& doc, QMainWindow* frame);
};

}  // namespace sonvik
