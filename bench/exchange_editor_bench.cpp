// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// The editor's exchange commands on a full model-5 database, on the offscreen
// platform with both editing pages: File -> Apply Order From with a full
// reference (the file read, the order applied as one undo step, the pages
// reloaded; goal 50 ms), and File -> Print to a PDF file of one 3,900-row list
// and of all thirty lists full. Prints the median of each.

// Before Qt, which makes "slots" a keyword.
#include "tests/database/FilledDatabase.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QPrinter>
#include <QStatusBar>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

#include "database/Document.h"
#include "shell/Application.h"
#include "shell/Document.h"
#include "shell/DocumentFiles.h"
#include "shell/EditingPages.h"
#include "shell/MainWindow.h"
#include "shell/ShellDialogs.h"
#include "ui/logic/CommandIds.h"

namespace {

using Clock = std::chrono::steady_clock;

// Every table full; `shape` sets the lists.
bool WriteDatabase(const QString& path,
                   const std::function<void(sonvik::ChannelDatabase&)>& shape) {
    sonvik::DocumentCore doc;
    const auto counts = sonvik::testing::CountsBothHold(sonvik::kModel5, sonvik::kModel5);
    if (!doc.LoadImage(sonvik::testing::RandomImage(sonvik::kModel5, counts, 3)).ok()) return false;
    doc.Apply("Shape", shape);
    std::vector<uint8_t> image;
    return doc.BuildFileImage(image).ok() &&
           sonvik::WriteFileDurably(path, image, QString()).isEmpty();
}

// `lists` lists of 3,900 entries each, every one shuffled.
std::function<void(sonvik::ChannelDatabase&)> FullLists(int lists, uint32_t seed) {
    return [lists, seed](sonvik::ChannelDatabase& db) {
        std::mt19937 rng(seed);
        db.groupCount = lists;
        for (int g = 0; g < lists; ++g) {
            sonvik::FavoriteGroup& group = db.groups[static_cast<size_t>(g)];
            group.count = sonvik::kMaxGroupEntries;
            for (uint16_t i = 0; i < sonvik::kMaxGroupEntries; ++i) group.programIndices[i] = i;
            std::shuffle(group.programIndices, group.programIndices + group.count, rng);
        }
    };
}

double Median(std::vector<double> runs) {
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

// Milliseconds `command` takes, `after` run untimed after each of `runs` runs.
double TimeCommand(int runs, const std::function<void()>& before,
                   const std::function<void()>& command, const std::function<void()>& after) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        before();
        const Clock::time_point start = Clock::now();
        command();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        after();
    }
    return Median(times);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform warns about every window it cannot size.
    QLoggingCategory::setFilterRules(QStringLiteral("default.warning=false"));
    QApplication application(argc, argv);
    QTemporaryDir dir;
    // The editor's settings and recovery copies go to the scratch folder.
    qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
    qputenv("XDG_DATA_HOME", dir.filePath("data").toUtf8());
    const QString full = dir.filePath("full.ird");
    const QString reference = dir.filePath("reference.ird");
    const QString tv = dir.filePath("tv.ird");
    if (!WriteDatabase(full, FullLists(30, 1)) || !WriteDatabase(reference, FullLists(30, 2)) ||
        !WriteDatabase(tv, FullLists(1, 3))) {
        std::fprintf(stderr, "could not write the databases\n");
        return 1;
    }
    sonvik::ShellMessageBox::setTestingMode(true);
    sonvik::InstallEditingPages();
    sonvik::Application app;
    if (!app.InitInstance({QStringLiteral("sonvik2"), full})) return 1;
    QApplication::processEvents();
    sonvik::MainWindow& frame = *app.mainFrame();
    auto command = [&frame](int id) { return [&frame, id] { frame.OnCommand(id); }; };
    auto nothing = [] {};

    const double order = TimeCommand(
        10, [&] { sonvik::ShellFileDialog::setNextFileName(reference); },
        command(sonvik::cmd::kApplyOrderFrom), [&] { app.document()->Undo(); });
    std::printf(
        "Apply Order From, 30 lists of 3,900 after a full reference, median of 10: "
        "%8.2f ms (goal 50)\n  %s\n",
        order, qPrintable(frame.statusBar()->currentMessage()));

    const QString pdf = dir.filePath("print.pdf");
    auto toPdf = [&pdf] {
        sonvik::ShellPrintDialog::setNextAnswer([&pdf](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });
    };
    const double all = TimeCommand(1, toPdf, command(sonvik::cmd::kFilePrint), nothing);
    std::printf("Print to PDF, 30 lists of 3,900:    %10.2f ms (%s)\n", all,
                qPrintable(frame.statusBar()->currentMessage()));
    if (!app.OpenDocumentFile(tv)) return 1;
    const double one = TimeCommand(5, toPdf, command(sonvik::cmd::kFilePrint), nothing);
    std::printf("Print to PDF, one list of 3,900, median of 5: %8.2f ms (%s)\n", one,
                qPrintable(frame.statusBar()->currentMessage()));
    return sonvik::ShellMessageBox::takeShownTexts().isEmpty() ? 0 : 1;
}
