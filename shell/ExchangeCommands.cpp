// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "shell/ExchangeCommands.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QStatusBar>
#include <span>
#include <string>

#include "database/ModelConversion.h"
#include "database/ModelImage.h"
#include "database/ReferenceOrder.h"
#include "database/Texts.h"
#include "export/Csv.h"
#include "shell/ConvertModelDialog.h"
#include "shell/DocumentFiles.h"
#include "shell/ShellDialogs.h"
#include "shell/Document.h"

namespace sonvik {
namespace {

// The names of the undo steps.
constexpr char kStepConvertToModel[] = QT_TRANSLATE_NOOP("sonvik", "Convert To Model");
constexpr char kStepApplyOrder[] = QT_TRANSLATE_NOOP("sonvik", "Apply Order");

struct Hooks {
    // The outer optional says whether a hook is set; the inner one is the answer: a model, or
    // nullopt for a cancelled dialog.
    std::optional<std::optional<ModelCode>> nextModel;
};

// A function-local static, so the hook survives between commands until ChooseModel consumes it.
Hooks& hooks() {
    static Hooks h;
    return h;
}

// Nothing loaded: says so, as Save does, and the command ends.
bool Loaded(Document& doc, QMainWindow* frame, const QString& refusal) {
    if (doc.core().database().databaseLoaded) return true;
    ShellMessageBox::Information(frame, refusal);
    return false;
}

void ShowStatus(QMainWindow* frame, const QString& text) {
    // frame may be null, and then the text is dropped.
    if (frame) frame->statusBar()->showMessage(text);
}

// Where a file made from the document goes by default: beside its file, or
// in the current folder, under its title with `suffix`.
QString Suggested(const Document& doc, const QString& suffix) {
    // An untitled document is placed in the current folder under its title.
    const QString path =
        doc.pathName().isEmpty() ? QDir::current().filePath(doc.title()) : doc.pathName();
    const QFileInfo info(path);
    // completeBaseName drops only the last suffix: "/x/a.b.ird" with ".csv" gives "/x/a.b.csv".
    return info.dir().filePath(info.completeBaseName() + suffix);
}

}  // namespace

void ExchangeCommands::setNextModel(std::optional<ModelCode> model) {
    hooks().nextModel = model;
}

std::optional<ModelCode> ExchangeCommands::ChooseModel(ModelCode current, QMainWindow* frame) {
    // A hook answers exactly one call and is reset before the result is returned.
    if (hooks().nextModel) {
        const std::optional<ModelCode> next = *hooks().nextModel;
        hooks().nextModel.reset();
        return next;
    }
    // In testing mode no modal dialog ever opens; without a hook the command counts as cancelled.
    if (ShellMessageBox::testingMode()) return std::nullopt;
    ConvertModelDialog dialog(current, frame);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.chosenModel();
}

void ExchangeCommands::ConvertToModel(Document& doc, QMainWindow* frame) {
    if (!Loaded(doc, frame, tr("No database is loaded: there is nothing to convert."))) return;
    DocumentCore& core = doc.core();
    const ModelCode current = core.database().activeModel;
    const std::optional<ModelCode> target = ChooseModel(current, frame);
    // Cancelled, or the same model chosen: nothing changes and no undo step is recorded.
    if (!target || *target == current) return;

    // Counted from the database before conversion, since the conversion itself shortens the names.
    const int cut = SatelliteNamesToCut(core.database(), *target);
    // The conversion runs as one undo step named "Convert To Model"; it is handed a slot for the
    // image it replaces.
    const Status converted = core.ApplyReplacingImage(
        kStepConvertToModel, [&](ChannelDatabase& db, std::unique_ptr<ModelImage>& replaced) {
            return sonvik::ConvertToModel(db, *target, core.codePage(), &replaced);
        });
    if (!converted.ok()) {
        ShellMessageBox::Information(frame, QString::fromStdString(converted.message()));
        return;
    }
    // Detached before the pages are rebuilt, so the title already reads untitled when they show
    // the new model.
    doc.DetachFromFile();
    // The model's limits changed under the pages: they start afresh.
    doc.RefreshPages();
    const QString model = QCoreApplication::translate(kTextContext, ModelName(*target));
    if (cut == 0) {
        ShowStatus(frame, tr("Converted to %1.").arg(model));
        return;
    }
    // tr fills %n with the count and picks its plural form; the length comes from the converted
    // database, so it is the new model's limit.
    ShowStatus(frame, tr("Converted to %1; %n satellite names were cut to %2 bytes.", nullptr, cut)
                          .arg(model)
                          .arg(core.database().capacity.satelliteNameLength));
}

void ExchangeCommands::ApplyOrderFrom(Document& doc, QMainWindow* frame) {
    if (!Loaded(doc, frame, tr("No database is loaded: there is nothing to reorder."))) return;
    // The dialog opens in the document's folder, or in the current one for an untitled document.
    const QString dir =
        doc.pathName().isEmpty() ? QDir::currentPath() : QFileInfo(doc.pathName()).absolutePath();
    const QString path = ShellFileDialog::GetOpenFileName(frame, tr("Apply Order From"), dir);
    if (path.isEmpty()) return;

    // The reference is read as Open reads a file, names in the document's code page.
    DocumentCore reference;
    // The reference is a separate core, so a failed load leaves the document untouched; sharing
    // the code page lets its names be read the same way as the document's.
    reference.setCodePage(doc.core().codePage());
    if (const Status loaded = LoadDocumentFile(path, reference); !loaded.ok()) {
        ShellMessageBox::Information(frame,
                                     FileFailure(tr("The reference list cannot be used."), path,
                                                 QString::fromStdString(loaded.message())));
        return;
    }
    // The reordering is one undo step named "Apply Order"; its result gives the status text.
    const OrderResult result = doc.core().Apply(kStepApplyOrder, [&](ChannelDatabase& db) {
        return ApplyReferenceOrder(db, reference.database());
    });
    // The model is unchanged, so the pages reload and keep their place instead of being rebuilt.
    doc.ReloadPages();
    ShowStatus(frame, QString::fromStdString(OrderResultText(result)));
}

void ExchangeCommands::Export(Document& doc, QMainWindow* frame) {
    if (!Loaded(doc, frame, tr("No database is loaded: there is nothing to export."))) return;
    const QString csvFilters =
        tr("CSV Files (*.csv)") + QStringLiteral(";;") + tr("All Files (*.*)");
    QString path = ShellFileDialog::GetSaveFileName(
        frame, tr("Export"), Suggested(doc, QStringLiteral(".csv")), csvFilters);
    if (path.isEmpty()) return;
    // As in Save As, a name typed without an extension gets one: "list" becomes "list.csv".
    if (!QFileInfo(path).fileName().contains(QLatin1Char('.'))) path += QStringLiteral(".csv");

    const QString failed = tr("Failed to export the programs.");
    std::string csv;
    const DocumentCore& core = doc.core();
    // The program table is exported using the name of the document's code page.
    if (const Status status =
            csv::Export(core.database(), csv::Table::kPrograms, core.codePage().name(), csv);
        !status.ok()) {
        ShellMessageBox::Information(
            frame, failed + QStringLiteral("\n\n") + QString::fromStdString(status.message()));
        return;
    }
    const auto* bytes = reinterpret_cast<const uint8_t*>(csv.data());
    // The CSV text is written as raw bytes; a failure leaves any existing file as it was and the
    // status bar unchanged.
    if (const QString why = WriteFileDurably(path, std::span(bytes, csv.size()), failed);
        !why.isEmpty()) {
        ShellMessageBox::Information(frame, why);
        return;
    }
    ShowStatus(frame, tr("The programs were exported to %1.").arg(QDir::toNativeSeparators(path)));
}

}  // namespace sonvik
