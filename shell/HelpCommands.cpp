// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "shell/HelpCommands.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "shell/ShellDialogs.h"

namespace sonvik {
namespace {

// Finds the HTML user's guide relative to a program folder and opens it with the desktop's handler
// for local files. OpenGuide first picks the folder: the one set through setProgramFolder, or the
// running executable's folder when that is empty. It then asks FindGuide for the first candidate
// from GuidePlaces that exists, and either opens it or reports every place it tried. The folder
// override lives in a function-local static, so it holds for the rest of the process until it is
// set back to empty.
const QString kGuideFile = QStringLiteral("guide.html");

// Made on first use; setProgramFolder writes it and OpenGuide reads it, with no other state shared
// between them.
QString& programFolderHook() {
    static QString folder;
    return folder;
}

}  // namespace

void HelpCommands::setProgramFolder(const QString& folder) {
    programFolderHook() = folder;
}

QStringList HelpCommands::GuidePlaces(const QString& programFolder) {
    // Relative to the program, so an installation under any prefix finds its own.
    return {QDir::cleanPath(programFolder + QStringLiteral("/../share/doc/sonvik2/") + kGuideFile),
            QDir::cleanPath(programFolder + QStringLiteral("/../docs/") + kGuideFile)};
}

QString HelpCommands::FindGuide(const QString& programFolder) {
    for (const QString& place : GuidePlaces(programFolder)) {
        // isFile rejects a directory of that name as well as a missing path, so a folder called
        // guide.html is passed over.
        if (QFileInfo(place).isFile()) return place;
    }
    return {};
}

void HelpCommands::OpenGuide(QWidget* parent) {
    const QString folder = programFolderHook().isEmpty() ? QCoreApplication::applicationDirPath()
                                                         : programFolderHook();
    const QString guide = FindGuide(folder);
    if (guide.isEmpty()) {
        QStringList places;
        // Rebuilt from GuidePlaces so the message names exactly the paths FindGuide tried, in the
        // same order.
        for (const QString& place : GuidePlaces(folder)) places << QDir::toNativeSeparators(place);
        ShellMessageBox::Information(
            parent, tr("The user's guide was not found. Sonvik2 looked for it at:\n%1\n\n"
                       "It is installed with Sonvik2; a system set up to leave out "
                       "documentation does not have it.")
                        .arg(places.join(QLatin1Char('\n'))));
        return;
    }
    // openUrl returns false when nothing on the desktop takes the file; the path is then shown so
    // the user can open it by hand.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(guide))) {
        ShellMessageBox::Information(
            parent, tr("No program to show web pages was found. The user's guide is %1.")
                        .arg(QDir::toNativeSeparators(guide)));
    }
}

}  // namespace sonvik
