// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "shell/Recovery.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <vector>

#include "database/FileSync.h"
#include "shell/Document.h"

namespace sonvik {
namespace {

// Replaces `path` with `bytes` through a temporary file, synced, so a copy
// is either whole or the one before.
bool WriteDurably(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    SyncFile(file.handle(), path.toStdString());
    if (!file.commit()) return false;
    SyncFolderOf(path.toStdString());
    return true;
}

std::unique_ptr<QLockFile> Lock(const QString& path) {
    auto lock = std::make_unique<QLockFile>(path);
    // A lock whose process is gone counts as free, however young it is.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) return nullptr;
    return lock;
}

}  // namespace

QString RecoveryKeeper::Folder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
           QStringLiteral("/recovery");
}

RecoveryKeeper::RecoveryKeeper(Document& doc, QObject* parent)
    : QObject(parent), doc_(doc), folder_(Folder()) {
    QDir().mkpath(folder_);
    const QString self =
        folder_ + QLatin1Char('/') + QString::number(QCoreApplication::applicationPid());
    imagePath_ = self + QStringLiteral(".ird");
    pathPath_ = self + QStringLiteral(".path");
    lock_ = Lock(self + QStringLiteral(".lock"));
    delay_.setSingleShot(true);
    delay_.setInterval(kDelayMs);
    connect(&delay_, &QTimer::timeout, this, &RecoveryKeeper::Write);
    connect(&doc_, &Document::historyChanged, this, &RecoveryKeeper::DocumentChanged);
}

RecoveryKeeper::~RecoveryKeeper() {
    // An editor that ends normally leaves nothing to recover.
    delay_.stop();
    Remove();
}

void RecoveryKeeper::DocumentChanged() {
    if (!doc_.IsModified()) {
        delay_.stop();
        Remove();
        return;
    }
    // Not restarted by further changes: the copy follows within the delay
    // even while the user keeps editing.
    if (!delay_.isActive()) delay_.start();
}

void RecoveryKeeper::StartWrite() {
    delay_.stop();
    Write();
}

void RecoveryKeeper::WaitForWrite() {
    if (writer_.joinable()) writer_.join();
}

void RecoveryKeeper::WriteNow() {
    StartWrite();
    WaitForWrite();
}

void RecoveryKeeper::Write() {
    if (!lock_ || !doc_.IsModified()) return;
    if (writing_.load(std::memory_order_acquire)) {
        delay_.start(1000);
        return;
    }
    WaitForWrite();  // the last one has ended
    // Only the copy of the records and the model image is taken here; the
    // worker builds from it and never touches the document.
    const DocumentSnapshot snapshot = doc_.core().Snapshot();
    const QByteArray document = doc_.pathName().toUtf8();
    const QString imagePath = imagePath_;
    const QString pathPath = pathPath_;
    writing_.store(true, std::memory_order_release);
    writer_ = std::thread([=, this] {
        std::vector<uint8_t> image;
        if (snapshot.BuildFileImage(image).ok()) {
            const QByteArray bytes(reinterpret_cast<const char*>(image.data()),
                                   static_cast<qsizetype>(image.size()));
            if (WriteDurably(pathPath, document)) WriteDurably(imagePath, bytes);
        }
        writing_.store(false, std::memory_order_release);
    });
}

void RecoveryKeeper::Remove() {
    WaitForWrite();
    QFile::remove(imagePath_);
    QFile::remove(pathPath_);
}

std::vector<RecoveryKeeper::LeftOver> RecoveryKeeper::FindLeftOvers() {
    std::vector<LeftOver> found;
    const QFileInfoList copies =
        QDir(folder_).entryInfoList({QStringLiteral("*.ird")}, QDir::Files, QDir::Time);
    for (const QFileInfo& copy : copies) {
        if (copy.absoluteFilePath() == QFileInfo(imagePath_).absoluteFilePath()) continue;
        const QString base = folder_ + QLatin1Char('/') + copy.completeBaseName();
        std::unique_ptr<QLockFile> lock = Lock(base + QStringLiteral(".lock"));
        if (!lock) continue;  // its editor is still running
        QFile path(base + QStringLiteral(".path"));
        QString document;
        if (path.open(QIODevice::ReadOnly)) document = QString::fromUtf8(path.readAll());
        found.push_back({copy.absoluteFilePath(), document});
        adopted_.push_back({copy.absoluteFilePath(), std::move(lock)});
    }
    return found;
}

void RecoveryKeeper::Discard(const LeftOver& copy) {
    const QFileInfo image(copy.image);
    QFile::remove(copy.image);
    QFile::remove(image.absolutePath() + QLatin1Char('/') + image.completeBaseName() +
                  QStringLiteral(".path"));
    std::erase_if(adopted_, [&](const Adopted& a) { return a.image == copy.image; });
}

}  // namespace sonvik
