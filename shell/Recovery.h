// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// Crash recovery: while the document has unsaved changes, a copy of it (the
// image Save would write, and the file it belongs to) is kept in the user's
// state folder, so an editor that dies does not take the edits with it.
//
// Each running editor holds a lock in that folder and writes its copy under
// its process id; a copy whose lock nobody holds was left by an editor that
// did not end normally. The copy is written a moment after a change, at most
// once a second, on a worker thread; it goes when the document is saved,
// closed without saving or replaced, and when the editor ends normally.
// The worker builds the copy from a snapshot of the document, so whether and
// when a copy was written changes nothing a save writes.
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QTimer>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace sonvik {

class Document;

class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    // How long after a change the copy is written; changes in between go
    // with it.
    static constexpr int kDelayMs = 2000;

    explicit RecoveryKeeper(Document& doc, QObject* parent = nullptr);
    ~RecoveryKeeper() override;

    // A copy left by an editor that did not end normally.
    struct LeftOver {
        QString image;     // the copy's image file
        QString document;  // the file it belongs to; empty for an untitled document
    };
    // The copies of editors no longer running; their locks are taken over,
    // so another editor starting now does not offer them again.
    std::vector<LeftOver> FindLeftOvers();
    // Forgets a left-over copy: it was restored or declined.
    void Discard(const LeftOver& copy);

    // The folder the copies live in.
    static QString Folder();
    // Test hooks: the copy now rather than after the delay. StartWrite
    // leaves the worker writing, WaitForWrite waits until the copy is on
    // disk, WriteNow does both.
    void StartWrite();
    void WaitForWrite();
    void WriteNow();

private:
    void DocumentChanged();
    void Write();
    void Remove();

    Document& doc_;
    QString folder_;
    QString imagePath_;  // this editor's copy
    QString pathPath_;   // the file name it belongs to
    std::unique_ptr<QLockFile> lock_;
    struct Adopted {
        QString image;
        std::unique_ptr<QLockFile> lock;
    };
    std::vector<Adopted> adopted_;  // the locks of left-over copies
    QTimer delay_;
    // A thread of its own rather than Qt's pool, whose hand-over lives in a
    // library ThreadSanitizer cannot see into.
    std::thread writer_;
    std::atomic<bool> writing_ = false;
};

}  // namespace sonvik
