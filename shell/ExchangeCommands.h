// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// The main window's commands that carry a database to or from another form:
// "Convert To Model...", "Apply Order From..." and "Export...".
#include <QCoreApplication>
#include <optional>

#include "database/ModelCode.h"

class QMainWindow;

namespace sonvik {

class Document;

class ExchangeCommands {
    Q_DECLARE_TR_FUNCTIONS(ExchangeCommands)
public:
    // Converts the database to the model chosen in the dialog as one undo
    // step, rebuilds the pages and leaves the document untitled, so a save
    // asks for a name and never writes another model over the file opened.
    // A database the model cannot hold is refused with every misfit named,
    // and nothing changes.
    static void ConvertToModel(Document& doc, QMainWindow* frame);
    // Orders the program lists after those of a file chosen in a dialog, as
    // one undo step, and says in the status bar how many entries it placed.
    // A file that cannot be read or is refused changes nothing.
    static void ApplyOrderFrom(Document& doc, QMainWindow* frame);
    // Writes the programs as CSV to a file chosen in a dialog.
    static void Export(Document& doc, QMainWindow* frame);

    // Test hook: the next "Convert To Model..." takes this model instead of
    // showing its dialog (nullopt: cancelled). In testing mode without one
    // the dialog is cancelled.
    static void setNextModel(std::optional<ModelCode> model);

private:
    static std::optional<ModelCode> ChooseModel(ModelCode current, QMainWindow* frame);
};

}  // namespace sonvik
