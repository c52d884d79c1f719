// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "shell/UpdateTranspondersCommand.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QStatusBar>
#include <string>

#include "import/SatellitesXml.h"
#include "shell/Document.h"
#include "shell/DocumentFiles.h"
#include "shell/ShellDialogs.h"
#include "text/CodePageTextCodec.h"
#include "ui/logic/TransponderUpdateDialogLogic.h"
#include "ui/qt/QtControls.h"
#include "ui/qt/TransponderUpdateDialog.h"

namespace sonvik {
namespace {

// One pending answer for the next dialog only; empty when no test has set one.
UpdateTranspondersCommand::Answer& NextAnswer() {
    static UpdateTranspondersCommand::Answer answer;
    return answer;
}

bool RunDialog(TransponderUpdateDialog& dialog) {
    // A moved-from std::function is left in an unspecified state, so it is cleared explicitly; the
    // following run then gets the real dialog again.
    if (UpdateTranspondersCommand::Answer answer = std::move(NextAnswer())) {
        NextAnswer() = nullptr;
        // Shown so the answer works on a visible dialog as a user would, and hidden before
        // returning.
        dialog.show();
        const bool accepted = answer(dialog);
        dialog.hide();
        return accepted;
    }
    // In testing mode, with no answer set, the dialog counts as cancelled rather than blocking in
    // exec.
    if (ShellMessageBox::testingMode()) return false;
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace

void UpdateTranspondersCommand::setNextAnswer(Answer answer) {
    NextAnswer() = std::move(answer);
}

void UpdateTranspondersCommand::Run(Document& doc, QMainWindow* frame) {
    // Without a database the command stops with a message before any file dialog.
    if (doc.core().database().databaseLoaded == 0) {
        ShellMessageBox::Information(
            frame, tr("No database is loaded: there are no transponders to update."));
        return;
    }
    // The file dialog starts in the document's folder, or in the current directory for a document
    // never saved.
    const QString dir =
        doc.pathName().isEmpty() ? QDir::currentPath() : QFileInfo(doc.pathName()).absolutePath();
    const QString path = ShellFileDialog::GetOpenFileName(
        frame, tr("Update Transponders"), dir,
        tr("Transponder Lists (*.xml)") + QStringLiteral(";;") + tr("All Files (*.*)"));
    // An empty path means the file dialog was cancelled.
    if (path.isEmpty()) return;

    // One headline shared by the open, read and parse failures.
    const QString unusable = tr("The transponder list cannot be used.");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ShellMessageBox::Information(frame, FileFailure(unusable, path, file.errorString()));
        return;
    }
    const QByteArray bytes = file.readAll();
    // readAll returns whatever it could read, so the error is checked to catch a partial read.
    if (file.error() != QFileDevice::NoError) {
        ShellMessageBox::Information(frame, FileFailure(unusable, path, file.errorString()));
        return;
    }
    TransponderList list;
    if (const Status read = ReadSatellitesXml(
            std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), list);
        !read.ok()) {
        ShellMessageBox::Information(frame, FileFailure(unusable, path, ToQString(read.message())));
        return;
    }

    // The codec uses the document's code page, so the logic converts names the way the database
    // stores them.
    const CodePageTextCodec codec(&doc.core().codePage());
    // The list is moved into the logic, and the dialog shows what the logic holds.
    TransponderUpdateDialogLogic logic(doc.core().database(), codec, std::move(list));
    TransponderUpdateDialog dialog(logic, frame);
    // A declined or cancelled dialog applies nothing.
    if (!RunDialog(dialog)) return;
    // A failed Apply is reported and the pages are not reloaded.
    if (const Status applied = logic.Apply(doc.core()); !applied.ok()) {
        ShellMessageBox::Information(frame, ToQString(applied.message()));
        return;
    }
    // The pages are reloaded so they show the new transponders; the report goes to the status bar
    // only when there is a frame.
    doc.ReloadPages();
    if (frame) frame->statusBar()->showMessage(ToQString(logic.Report()));
}

}  // namespace sonvik
