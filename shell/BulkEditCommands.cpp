// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "shell/BulkEditCommands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QStatusBar>

#include "export/CsvImport.h"
#include "shell/DocumentFiles.h"

#include "shell/Document.h"
#include "shell/ShellDialogs.h"
#include "ui/logic/ReplaceNamesDialogLogic.h"
#include "ui/qt/ReplaceNamesDialog.h"

namespace sonvik {
namespace {

// The dialogs' messages as the shell's message boxes, which tests can answer.
class ShellMessages : public IMessageService {
public:
    explicit ShellMessages(QWidget* parent) : parent_(parent) {}
    // Each message from the dialog's logic becomes an information box parented to the frame, which
    // may be null.
    void ShowMessage(const std::string& text) override {
        ShellMessageBox::Information(parent_, QString::fromStdString(text));
    }

private:
    QWidget* parent_;
};

}  // namespace

void BulkEditCommands::ReplaceInNames(Document& doc, QMainWindow* frame) {
    // Checked before the logic is built, so no dialog opens over an empty document.
    if (!doc.core().database().databaseLoaded) {
        ShellMessageBox::Information(frame,
                                     tr("No database is loaded: there are no names to replace."));
        return;
    }
    ReplaceNamesDialogLogic logic(doc.core(), doc.core().codePage());
    // The logic reports its own loading problem, and the dialog is not opened.
    if (!logic.loaded().ok()) {
        ShellMessageBox::Information(frame, QString::fromStdString(logic.loaded().message()));
        return;
    }
    ShellMessages messages(frame);
    ReplaceNamesDialog dialog(logic, messages, frame);
    // Cancel leaves the pages alone; they are reloaded only after OK, so that they show the new
    // names.
    if (dialog.exec() != QDialog::Accepted) return;
    doc.ReloadPages();
    // The frame may be null, in which case no count is shown; %n picks the plural form from
    // logic.count().
    if (frame) frame->statusBar()->showMessage(tr("%n names replaced.", nullptr, logic.count()));
}

void BulkEditCommands::ImportCsv(Document& doc, QMainWindow* frame) {
    DocumentCore& core = doc.core();
    if (!core.database().databaseLoaded) {
        ShellMessageBox::Information(frame,
                                     tr("No database is loaded: there are no programs to import "
                                        "into."));
        return;
    }
    // The file dialog starts in the document's folder, or in the current directory for a document
    // that has no path.
    const QString dir =
        doc.pathName().isEmpty() ? QDir::currentPath() : QFileInfo(doc.pathName()).absolutePath();
    const QString filters = tr("CSV Files (*.csv)") + QStringLiteral(";;") + tr("All Files (*.*)");
    const QString path = ShellFileDialog::GetOpenFileName(frame, tr("Import CSV"), dir, filters);
    if (path.isEmpty()) return;

    const QString failed = tr("The CSV file cannot be imported.");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ShellMessageBox::Information(frame, FileFailure(failed, path, file.errorString()));
        return;
    }
    // The whole file is read at once; the string_view below points into bytes, which outlives the
    // call.
    const QByteArray bytes = file.readAll();
    ProgramTableEdit table;
    // Everything is read into the table first, so a file that fails to read applies nothing at
    // all.
    if (const Status read = csv::ReadProgramsCsv(
            core.database(), core.codePage().name(),
            std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), table);
        !read.ok()) {
        ShellMessageBox::Information(frame, QString::fromStdString(read.message()));
        return;
    }
    // The table is applied through core.Apply under the kStepImportCsv step name.
    const Status applied = core.Apply(
        csv::kStepImportCsv, [&](ChannelDatabase& db) { return ApplyProgramTable(db, table); });
    if (!applied.ok()) {
        ShellMessageBox::Information(frame, QString::fromStdString(applied.message()));
        return;
    }
    // An import that changes nothing leaves the pages as they are and only says so in the status
    // bar.
    if (!applied.changed()) {
        if (frame) frame->statusBar()->showMessage(tr("The CSV file changes nothing."));
        return;
    }
    doc.ReloadPages();
    if (frame) {
        // The count is the rows read from the file, not the programs that actually changed.
        frame->statusBar()->showMessage(
            tr("%n programs read from %1.", nullptr, static_cast<int>(table.rows.size()))
                .arg(QDir::toNativeSeparators(path)));
    }
}

}  // namespace sonvik
