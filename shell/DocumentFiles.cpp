// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "shell/DocumentFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <sstream>
#include <string>

#include "database/FileSync.h"

namespace sonvik {
namespace {

Status IoError(const QFileDevice& file) {
    return Status::Error(StatusCode::kIoError, file.errorString().toStdString());
}

// Commits a written file so that it is on disk when this returns: QSaveFile
// syncs before its rename but keeps quiet when that fails, and leaves the
// folder entry to chance. The failure's text, or empty.
QString CommitDurably(QSaveFile& file, const QString& path, const QString& headline) {
    if (!file.flush()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return FileFailure(headline, path, why);
    }
    const std::string name = QFileInfo(path).absoluteFilePath().toStdString();
    if (const Status synced = SyncFile(file.handle(), name); !synced.ok()) {
        file.cancelWriting();
        return headline + QStringLiteral("\n\n") + QString::fromStdString(synced.message());
    }
    if (!file.commit()) return FileFailure(headline, path, file.errorString());
    if (const Status synced = SyncFolderOf(name); !synced.ok()) {
        return headline + QStringLiteral("\n\n") + QString::fromStdString(synced.message());
    }
    return {};
}

}  // namespace

QString FileFailure(const QString& headline, const QString& path, const QString& why) {
    return QStringLiteral("%1\n\n%2: %3").arg(headline, QDir::toNativeSeparators(path), why);
}

Status LoadDocumentFile(const QString& path, DocumentCore& core) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return IoError(file);
    // Header and the longest body fit a work buffer; what follows is never read.
    const QByteArray bytes = file.read(kWorkBufferSize);
    if (file.error() != QFileDevice::NoError) return IoError(file);
    std::istringstream in(std::string(bytes.constData(), static_cast<size_t>(bytes.size())));
    return core.LoadDataFile(in);
}

QString WriteFileDurably(const QString& path, std::span<const uint8_t> bytes,
                         const QString& headline) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return FileFailure(headline, path, file.errorString());
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(reinterpret_cast<const char*>(bytes.data()), size) != size) {
        const QString why = file.errorString();
        file.cancelWriting();
        return FileFailure(headline, path, why);
    }
    return CommitDurably(file, path, headline);
}

}  // namespace sonvik
