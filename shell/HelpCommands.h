// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// Help -> "Sonvik2 Help": the user's guide, a web page installed with the
// editor, opened in the desktop's browser.
#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QWidget;

namespace sonvik {

class HelpCommands {
    Q_DECLARE_TR_FUNCTIONS(HelpCommands)
public:
    // Where the guide may be for a program in `programFolder`, in the order
    // looked: installed (PREFIX/bin -> PREFIX/share/doc/sonvik2) and in a
    // build folder (BUILD/bin -> BUILD/docs).
    static QStringList GuidePlaces(const QString& programFolder);
    // The first of those that holds the guide; empty when none does.
    static QString FindGuide(const QString& programFolder);

    // Opens the guide found beside the running program; when there is none,
    // or no program on the desktop takes it, says so and where it looked.
    static void OpenGuide(QWidget* parent);

    // Test hook: the guide is looked for beside this folder instead of the
    // program's (empty: the program's own).
    static void setProgramFolder(const QString& folder);
};

}  // namespace sonvik
