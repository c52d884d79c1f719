// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// The four most recently used files, newest first, kept per user under the
// settings key in the section "Recent File List" as "File1" to "File4".
#include <QString>
#include <QStringList>

namespace sonvik {

class RecentFileList {
public:
    static constexpr int kSize = 4;

    void Load();
    // Puts the file in front (once), pushing the oldest out, and stores the list.
    void Add(const QString& path);
    void Remove(int index);
    const QStringList& files() const { return files_; }

private:
    void Store() const;
    QStringList files_;
};

}  // namespace sonvik
