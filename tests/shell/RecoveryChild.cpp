// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// An editor that makes one edit, waits until its recovery copy is written,
// says so on stdout and then runs until it is killed: the other half of the
// crash-recovery test.
#include <QApplication>
#include <QFile>
#include <QTimer>
#include <cstdio>

#include "database/EditOps.h"
#include "shell/EditingPages.h"
#include "shell/Recovery.h"
#include "shell/Application.h"
#include "shell/Document.h"

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    sonvik::InstallEditingPages();
    sonvik::Application app;
    if (argc < 2 ||
        !app.InitInstance({QStringLiteral("sonvik2"), QString::fromLocal8Bit(argv[1])})) {
        return 2;
    }
    app.document()->core().Apply("Delete Satellite", [](sonvik::ChannelDatabase& db) {
        return sonvik::DeleteSatellite(db, 0);
    });
    // The copy comes on its own a moment after the edit.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        const QString copy = sonvik::RecoveryKeeper::Folder() +
                             QStringLiteral("/%1.ird").arg(QCoreApplication::applicationPid());
        if (!QFile::exists(copy)) return;
        std::printf("written\n");
        std::fflush(stdout);
        poll.stop();
    });
    poll.start(50);
    return qt.exec();
}
