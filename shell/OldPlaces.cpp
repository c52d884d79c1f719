// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "shell/OldPlaces.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include "shell/Recovery.h"
#include "shell/ShellSettings.h"

namespace sonvik {
namespace {

// Moves the settings file and the recovery copies from folders under the user's generic config and
// data locations, named with kOldKey, to the places SettingsFile() and RecoveryKeeper::Folder()
// give today. Move makes the target folder and renames into it. MoveCopies skips each copy whose
// lock another process holds. RemoveEmpty then climbs from the old folder towards the generic
// location, deleting folders while they are empty.
const QString kOldKey = QStringLiteral("/Local AppWizard-Generated Applications");

// QFile::rename copies and removes where a rename cannot cross file systems.
bool Move(const QString& from, const QString& to) {
    // The target folder must exist before the rename can succeed; if mkpath fails, no rename is
    // tried.
    return QDir().mkpath(QFileInfo(to).absolutePath()) && QFile::rename(from, to);
}

// Removes `folder` and then its parents below `top`, each only while empty.
void RemoveEmpty(QString folder, const QString& top) {
    // The trailing slash makes `top` itself fail the test, so it is never removed. rmdir fails on
    // a non-empty folder, which ends the climb.
    while (folder.startsWith(top + QLatin1Char('/')) && QDir().rmdir(folder)) {
        folder = QFileInfo(folder).path();
    }
}

bool HoldsCopies(const QString& folder) {
    return !QDir(folder).entryList({QStringLiteral("*.ird")}, QDir::Files).isEmpty();
}

void MoveCopies(const QString& from, const QString& to) {
    const QStringList copies = QDir(from).entryList({QStringLiteral("*.ird")}, QDir::Files);
    for (const QString& copy : copies) {
        const QString base = QFileInfo(copy).completeBaseName();
        // The lock says whether the editor that wrote the copy still runs.
        QLockFile lock(from + QLatin1Char('/') + base + QStringLiteral(".lock"));
        // With a stale time of 0, the age of a lock file alone does not make it stale.
        lock.setStaleLockTime(0);
        // A lock held elsewhere leaves the copy and its .path file in the old folder, so
        // RemoveEmpty keeps that folder.
        if (!lock.tryLock(0)) continue;
        const QString path = QLatin1Char('/') + base + QStringLiteral(".path");
        if (QFile::exists(from + path)) Move(from + path, to + path);
        Move(from + QLatin1Char('/') + copy, to + QLatin1Char('/') + copy);
    }
}

}  // namespace

OldPlaces FindOldPlaces() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return {config + kOldKey + QStringLiteral("/Sonvik2.conf"),
            data + kOldKey + QStringLiteral("/Sonvik2/recovery")};
}

void MoveFromOldPlaces() {
    const OldPlaces old = FindOldPlaces();
    const QString settings = SettingsFile();
    // The old file moves only where none exists today, so current settings are never overwritten.
    if (QFile::exists(old.settingsFile) && !QFile::exists(settings)) {
        Move(old.settingsFile, settings);
        RemoveEmpty(QFileInfo(old.settingsFile).absolutePath(),
                    QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }
    const QString recovery = RecoveryKeeper::Folder();
    // Copies move only when the current folder holds no .ird at all; the two sets are never
    // merged.
    if (HoldsCopies(old.recoveryFolder) && !HoldsCopies(recovery)) {
        MoveCopies(old.recoveryFolder, recovery);
        RemoveEmpty(old.recoveryFolder,
                    QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    }
}

}  // namespace sonvik
