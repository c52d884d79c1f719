// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "shell/Document.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <vector>

#include "shell/DocumentFiles.h"
#include "shell/MainView.h"
#include "shell/Sheet.h"
#include "shell/ShellDialogs.h"

namespace sonvik {
namespace {

QString OpenFailed() {
    return Document::tr("Failed to open document.");
}
QString SaveFailed() {
    return Document::tr("Failed to save document.");
}

// Two names for one file, even when one of them is relative.
bool SameFile(const QString& a, const QString& b) {
    // An empty name never matches, so an untitled document or one whose opened path was cleared
    // never counts as the same file.
    if (a.isEmpty() || b.isEmpty()) return false;
    const QString ca = QFileInfo(a).canonicalFilePath();
    const QString cb = QFileInfo(b).canonicalFilePath();
    // canonicalFilePath is empty for a file that does not exist, so two names of missing files
    // never match.
    return !ca.isEmpty() && ca == cb;
}

}  // namespace

Document::Document(QObject* parent) : QObject(parent), title_(DefaultTitle()) {
    // The core calls back into this object; the destructor clears both callbacks because they
    // capture `this`, and core_ outlives the destructor body.
    core_.setRefreshPages([this] { RefreshPages(); });
    core_.setHistoryChanged([this] { emit historyChanged(); });
}

Document::~Document() {
    core_.setRefreshPages(nullptr);
    core_.setHistoryChanged(nullptr);
}

void Document::SetModifiedFlag(bool modified) {
    if (modified) {
        core_.MarkUnsaved();
    } else {
        core_.MarkSaved();
    }
}

void Document::Fail(const QString& text) const {
    ShellMessageBox::Information(dialogParent_, text);
}

bool Document::RefreshPages() {
    // Without a view there is nothing to rebuild; the result is true either way.
    if (!view_) return true;
    view_->RebuildSheet();
    if (Sheet* sheet = view_->sheet()) {
        for (int i = 0; i < Sheet::kPageCount; ++i) sheet->page(i)->Refresh();
    }
    return true;
}

void Document::ReloadPages() {
    Sheet* sheet = view_ ? view_->sheet() : nullptr;
    if (!sheet) return;
    for (int i = 0; i < Sheet::kPageCount; ++i) sheet->page(i)->Reload();
}

bool Document::Undo() {
    // The model before the step lets PagesAfterStep tell a conversion from an ordinary edit.
    const ModelCode before = database().activeModel;
    // False when there is nothing to undo; the pages are left alone.
    if (!core_.Undo()) return false;
    PagesAfterStep(before);
    return true;
}

bool Document::Redo() {
    const ModelCode before = database().activeModel;
    if (!core_.Redo()) return false;
    PagesAfterStep(before);
    return true;
}

void Document::PagesAfterStep(ModelCode modelBefore) {
    // A step that switched the model (a conversion) changed the limits the
    // pages were built with: they start afresh, as after a load.
    if (database().activeModel != modelBefore) {
        RefreshPages();
    } else {
        ReloadPages();
    }
}

void Document::DetachFromFile() {
    pathName_.clear();
    SetTitle(DefaultTitle());
}

void Document::SetTitle(const QString& title) {
    title_ = title;
    emit titleChanged(title_);
}

void Document::SetPathName(const QString& path) {
    // The stored path and the fileUsed signal carry the absolute name, while the title is only the
    // file's name.
    pathName_ = QFileInfo(path).absoluteFilePath();
    SetTitle(QFileInfo(path).fileName());
    emit fileUsed(pathName_);
}

void Document::OnNewDocument() {
    pathName_.clear();
    // The database stays; what was done to it can no longer be undone.
    core_.ResetHistory();
    SetTitle(DefaultTitle());
}

QString Document::OpenFailure(const QString& path, const Status& status) {
    // The refusal of an unknown model keeps its own text; others name the file.
    const QString why = QString::fromStdString(status.message());
    return status.code() == StatusCode::kInvalidModel ? why : FileFailure(OpenFailed(), path, why);
}

bool Document::OnOpenDocument(const QString& path) {
    const Status status = LoadDocumentFile(path, core_);
    if (!status.ok()) {
        Fail(OpenFailure(path, status));
        return false;
    }
    // The load started a new history, unmodified.
    openedPath_ = QFileInfo(path).absoluteFilePath();
    SetPathName(path);
    return true;
}

bool Document::OpenRecovered(const QString& copy, const QString& document) {
    if (const Status status = LoadDocumentFile(copy, core_); !status.ok()) {
        Fail(FileFailure(OpenFailed(), copy, QString::fromStdString(status.message())));
        return false;
    }
    // An empty name leaves the document untitled with no opened file, so its first save makes no
    // backup.
    if (document.isEmpty()) {
        openedPath_.clear();
        pathName_.clear();
        SetTitle(DefaultTitle());
    } else {
        openedPath_ = QFileInfo(document).absoluteFilePath();
        SetPathName(document);
    }
    // The load started an unmodified history; marking it unsaved makes a close or a new document
    // prompt to save the recovered state.
    core_.MarkUnsaved();
    return true;
}

bool Document::MakeBackup(const QString& path) {
    // Only a save over the file last opened or recovered is backed up; a Save As to another file
    // needs none.
    if (!SameFile(path, openedPath_)) return true;
    const QString backup = BackupPath(path);
    // An existing ".bak" is never replaced, so saving twice after one open still leaves the state
    // the file had before the first save.
    if (QFileInfo::exists(backup)) return true;  // the first copy stays the original
    QFile original(path);
    if (original.copy(backup)) return true;
    Fail(FileFailure(SaveFailed(), backup,
                     tr("the backup copy could not be made (%1)").arg(original.errorString())));
    return false;
}

bool Document::OnSaveDocument(const QString& path) {
    std::vector<uint8_t> image;
    // The image is built before anything on disk is touched, so a refusal leaves both the file and
    // its backup alone.
    if (const Status status = core_.BuildFileImage(image); !status.ok()) {
        const QString why = QString::fromStdString(status.message());
        // Nothing loaded is not a failure of the file: say just that.
        Fail(status.code() == StatusCode::kNoDatabase
                 ? why
                 : SaveFailed() + QStringLiteral("\n\n") + why);
        return false;
    }
    // A backup that cannot be made aborts the save before the file is written.
    if (!MakeBackup(path)) return false;

    if (const QString why = WriteFileDurably(path, image, SaveFailed()); !why.isEmpty()) {
        Fail(why);
        return false;
    }
    // Marked saved only after the write succeeded; SetPathName then retitles the document and
    // reports the file as used.
    core_.MarkSaved();
    SetPathName(path);
    return true;
}

bool Document::DoSave(const QString& path) {
    QString name = path;
    if (name.isEmpty()) {
        const QString suggested = pathName_.isEmpty() ? title_ : pathName_;
        name = ShellFileDialog::GetSaveFileName(dialogParent_, tr("Save As"), suggested);
        if (name.isEmpty()) return false;
        // A name typed without an extension gets ".ird".
        if (!QFileInfo(name).fileName().contains(QLatin1Char('.'))) name += QStringLiteral(".ird");
    }
    return OnSaveDocument(name);
}

bool Document::DoFileSave() {
    return DoSave(pathName_);
}

bool Document::SaveModified() {
    if (!IsModified()) return true;
    // Yes saves, which can still fail or be cancelled at its name prompt and then returns false;
    // No drops the changes; Cancel or closing the box keeps the document.
    switch (ShellMessageBox::YesNoCancel(dialogParent_, tr("Save changes to %1?").arg(title_))) {
        case ShellMessageBox::Yes:
            return DoFileSave();
        case ShellMessageBox::No:
            return true;
        default:
            return false;
    }
}

}  // namespace sonvik
