// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// Tools -> "Update Transponders...": the transponders of the database's
// satellites brought up to date from a published satellites.xml chosen in a
// file dialog, as one undo step, after the dialog showed what would change.
#include <QCoreApplication>
#include <functional>

class QMainWindow;

namespace sonvik {

class Document;
class TransponderUpdateDialog;

class UpdateTranspondersCommand {
    Q_DECLARE_TR_FUNCTIONS(UpdateTranspondersCommand)
public:
    // A list that cannot be read or is refused changes nothing and says why,
    // with every problem on its line; so does an update beyond the model.
    static void Run(Document& doc, QMainWindow* frame);

    // Test hook: the next dialog is not run; `answer` gets it, shown, and
    // says whether it was accepted. In testing mode without one the dialog
    // is cancelled.
    using Answer = std::function<bool(TransponderUpdateDialog&)>;
    static void setNextAnswer(Answer answer);
};

}  // namespace sonvik
