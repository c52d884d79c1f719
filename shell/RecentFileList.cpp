// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "shell/RecentFileList.h"

#include <QSettings>
#include <memory>

#include "shell/ShellSettings.h"

namespace sonvik {
namespace {
// Keeps up to kSize paths in memory, newest first, mirroring the keys File1 to File4 in the
// settings group. Load reads them, skipping empty and repeated paths. Add and Remove change the
// list, then Store rewrites every key, removing keys past the list's end so that dropped paths do
// not return on the next Load.
const QString kSection = QStringLiteral("Recent File List");
}

void RecentFileList::Load() {
    std::unique_ptr<QSettings> settings(NewAppSettings());
    settings->beginGroup(kSection);
    files_.clear();
    for (int i = 1; i <= kSize; ++i) {
        const QString path = settings->value(QStringLiteral("File%1").arg(i)).toString();
        if (!path.isEmpty() && !files_.contains(path)) files_.append(path);
    }
}

void RecentFileList::Add(const QString& path) {
    // A path already listed moves to the front instead of appearing twice.
    files_.removeAll(path);
    files_.prepend(path);
    while (files_.size() > kSize) files_.removeLast();
    Store();
}

void RecentFileList::Remove(int index) {
    // An index out of range changes nothing and stores nothing.
    if (index < 0 || index >= files_.size()) return;
    files_.removeAt(index);
    Store();
}

void RecentFileList::Store() const {
    std::unique_ptr<QSettings> settings(NewAppSettings());
    settings->beginGroup(kSection);
    for (int i = 1; i <= kSize; ++i) {
        const QString key = QStringLiteral("File%1").arg(i);
        if (i <= files_.size()) {
            settings->setValue(key, files_[i - 1]);
        } else {
            settings->remove(key);
        }
    }
}

}  // namespace sonvik
