// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "shell/ImportCommand.h"

#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QStatusBar>

#include "database/Import.h"
#include "shell/Document.h"
#include "shell/DocumentFiles.h"
#include "shell/ShellDialogs.h"
#include "text/CodePageTextCodec.h"
#include "ui/logic/ImportDialogLogic.h"
#include "ui/qt/ImportDialog.h"

namespace sonvik {

// Imports channels from another database file into the open document, stopping with a message at
// the first step that fails; nothing is changed before the user accepts the dialog. The file
// dialog starts in the document's folder, or in the current directory for an unsaved document. The
// chosen file is loaded into a separate DocumentCore given the document's code page, so its names
// decode the same way. ImportDialogLogic reads both databases and, after acceptance, writes into
// doc.core() and fills an ImportReport. Only on success are the pages reloaded and, when there is
// a frame, the report shown in the status bar.
void ImportCommand::Run(Document& doc, QMainWindow* frame) {
    if (!doc.database().databaseLoaded) {
        ShellMessageBox::Information(frame,
                                     tr("No database is loaded: there is nothing to import into."));
        return;
    }
    const QString dir =
        doc.pathName().isEmpty() ? QDir::currentPath() : QFileInfo(doc.pathName()).absolutePath();
    const QString path = ShellFileDialog::GetOpenFileName(frame, tr("Import From"), dir);
    if (path.isEmpty()) return;

    // Read as Open reads a file, names in the document's code page.
    DocumentCore other;
    other.setCodePage(doc.core().codePage());
    if (const Status loaded = LoadDocumentFile(path, other); !loaded.ok()) {
        ShellMessageBox::Information(frame, Document::OpenFailure(path, loaded));
        return;
    }
    const CodePageTextCodec codec(&doc.core().codePage());
    ImportDialogLogic logic(doc.database(), other.database(), codec);
    ImportDialog dialog(logic, QDir::toNativeSeparators(QFileInfo(path).fileName()), frame);
    if (dialog.exec() != QDialog::Accepted) return;

    ImportReport report;
    const Status imported = logic.Import(doc.core(), report);
    if (!imported.ok()) {
        ShellMessageBox::Information(frame, QString::fromStdString(imported.message()));
        return;
    }
    doc.ReloadPages();
    if (frame) frame->statusBar()->showMessage(QString::fromStdString(ImportReportText(report)));
}

}  // namespace sonvik
