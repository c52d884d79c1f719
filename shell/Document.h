// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// The editor's document: the database core plus the title, the file name, the
// modified flag and the open and save paths of a single-document editor.
#include <QObject>
#include <QString>

#include "database/Document.h"

class QWidget;

namespace sonvik {

class MainView;

class Document : public QObject {
    Q_OBJECT
public:
    explicit Document(QObject* parent = nullptr);
    ~Document() override;

    DocumentCore& core() { return core_; }
    const ChannelDatabase& database() const { return core_.database(); }

    // The default title of a document without a file.
    static QString DefaultTitle() { return QStringLiteral("Sonvik2"); }
    QString title() const { return title_; }
    QString pathName() const { return pathName_; }
    // The modified flag follows the edit history: undoing back to the state
    // last opened or saved clears it.
    bool IsModified() const { return core_.history().IsModified(); }
    // Set: no state of the history counts as saved (a received database).
    // Clear: the current one does.
    void SetModifiedFlag(bool modified = true);

    // The view whose sheet RefreshPages rebuilds, and the window message
    // boxes belong to.
    void AttachView(MainView* view) { view_ = view; }
    void setDialogParent(QWidget* parent) { dialogParent_ = parent; }

    // Rebuilds the view's sheet and has both pages fill themselves; the
    // core calls it last in every conversion of an image into the database.
    bool RefreshPages();
    // Has both pages refill themselves from the database, keeping the page,
    // the group and the rows they show where these still exist.
    void ReloadPages();

    // Edit -> Undo and Redo: the database as before the last step, or after
    // the next one; the pages follow.
    bool Undo();
    bool Redo();

    // The document no longer stands for its file (it became another model's
    // database): untitled, so a save asks for a name. Undo does not bring the
    // name back; only a name the user chooses is ever written to.
    void DetachFromFile();

    // "New": only the title and the modified flag; the database stays.
    void OnNewDocument();
    // Takes a recovery copy as the document: modified, under the name of the
    // file it belongs to (none for an untitled document), whose first save
    // keeps that file's ".bak" as an open of it would.
    bool OpenRecovered(const QString& copy, const QString& document);
    // Reads the file into the database. A failure is shown to the user and
    // leaves title, database and sheet as they were.
    bool OnOpenDocument(const QString& path);
    // How Open reports a file it could not read or refused: an unknown
    // model's refusal as it is, any other naming the file.
    static QString OpenFailure(const QString& path, const Status& status);
    // Writes the image through a temporary file; the old file survives any
    // failure, and the first save over an opened file keeps a ".bak" copy.
    bool OnSaveDocument(const QString& path);
    // "Save": under the current name, or as "Save As" when there is none.
    bool DoFileSave();
    // "Save As" when `path` is empty: asks for a name first.
    bool DoSave(const QString& path);
    // The prompt before a command that drops the document; false: cancelled.
    bool SaveModified();

    static QString BackupPath(const QString& path) { return path + QStringLiteral(".bak"); }

signals:
    void titleChanged(const QString& title);
    // A step was recorded, undone or redone, or the saved state moved.
    void historyChanged();
    // A file was opened or saved under this name (for the recent-file list).
    void fileUsed(const QString& path);

private:
    void SetPathName(const QString& path);
    // Reloads the pages after an undo or redo, or rebuilds them when it
    // switched the model.
    void PagesAfterStep(ModelCode modelBefore);
    void SetTitle(const QString& title);
    bool MakeBackup(const QString& path);
    void Fail(const QString& text) const;

    DocumentCore core_;
    QString title_;
    QString pathName_;
    // The file the database was last read from; its first overwrite is backed up.
    QString openedPath_;
    MainView* view_ = nullptr;
    QWidget* dialogParent_ = nullptr;
};

}  // namespace sonvik
