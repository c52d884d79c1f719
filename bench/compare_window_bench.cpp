// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// The Compare window on two full model-5 databases (B: A with its TV list
// reversed and a tenth of its programs changed), on the offscreen platform
// with both editing pages: File -> Compare With... from the command to the
// window filled and painted (goal 100 ms), an open window filled again, and
// Edit -> Changes Since Saved brought up to date after a small edit (goal:
// within a frame, 16 ms). Prints the median of each.

// Before Qt, which makes "slots" a keyword.
#include "bench/ComparedDatabases.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

#include "shell/Application.h"
#include "shell/Document.h"
#include "shell/DocumentFiles.h"
#include "shell/EditingPages.h"
#include "shell/MainWindow.h"
#include "shell/ShellDialogs.h"
#include "ui/logic/CommandIds.h"
#include "ui/qt/CompareWindow.h"

namespace {

using Clock = std::chrono::steady_clock;

bool WriteDocument(const sonvik::DocumentCore& doc, const QString& path) {
    std::vector<uint8_t> image;
    return doc.BuildFileImage(image).ok() &&
           sonvik::WriteFileDurably(path, image, QString()).isEmpty();
}

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return 1e3 * static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_nsec);
}

// The median milliseconds of `runs` runs of `command`, on the clock and in
// this thread's CPU time (which other processes on the machine disturb
// less); `after` runs untimed after each.
struct Figure {
    double wall;
    double cpu;
};
Figure Time(int runs, const std::function<void()>& command, const std::function<void()>& after) {
    std::vector<double> wall, cpu;
    for (int run = 0; run < runs; ++run) {
        const Clock::time_point start = Clock::now();
        const double cpuStart = ThreadCpuMs();
        command();
        cpu.push_back(ThreadCpuMs() - cpuStart);
        wall.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        after();
    }
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    return {wall[wall.size() / 2], cpu[cpu.size() / 2]};
}

// Every event through, the window's refill and its painting included.
void Settle() {
    QApplication::processEvents();
    QApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QLoggingCategory::setFilterRules(QStringLiteral("default.warning=false"));
    QApplication application(argc, argv);
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
    qputenv("XDG_DATA_HOME", dir.filePath("data").toUtf8());

    const QString pathA = dir.filePath("a.ird");
    const QString pathB = dir.filePath("b.ird");
    {
        sonvik::DocumentCore a;
        sonvik::bench::LoadFullDatabase(a);
        const std::unique_ptr<sonvik::ChannelDatabase> changed =
            sonvik::bench::ChangedCopy(a.database());
        if (!WriteDocument(a, pathA)) return 1;
        a.Apply("B", [&](sonvik::ChannelDatabase& db) {
            static_cast<sonvik::DatabaseRecords&>(db) = *changed;
        });
        if (!WriteDocument(a, pathB)) return 1;
    }
    sonvik::ShellMessageBox::setTestingMode(true);
    sonvik::InstallEditingPages();
    sonvik::Application app;
    if (!app.InitInstance({QStringLiteral("sonvik2"), pathA})) return 1;
    Settle();
    sonvik::MainWindow& frame = *app.mainFrame();
    sonvik::Document& doc = *app.document();
    const auto windows = [&frame] { return frame.findChildren<sonvik::CompareWindow*>(); };

    const Figure compareWith = Time(
        10,
        [&] {
            sonvik::ShellFileDialog::setNextFileName(pathB);
            frame.OnCommand(sonvik::cmd::kCompareWith);
            Settle();
        },
        [&] {
            for (sonvik::CompareWindow* w : windows()) delete w;
        });
    sonvik::ShellFileDialog::setNextFileName(pathB);
    frame.OnCommand(sonvik::cmd::kCompareWith);
    Settle();
    sonvik::CompareWindow& window = *windows().front();
    std::printf(
        "Compare With..., file read, compared, window filled and painted, median of 10: "
        "%8.2f ms, CPU %8.2f ms (goal 100)\n  %s\n",
        compareWith.wall, compareWith.cpu, qPrintable(window.summary()));

    sonvik::DocumentCore other;
    if (!sonvik::LoadDocumentFile(pathB, other).ok()) return 1;
    const Figure refill = Time(
        10,
        [&] {
            window.Compare(doc.database(), other.database());
            Settle();
        },
        [] {});
    std::printf(
        "An open Compare window compared and filled again, median of 10: %8.2f ms, CPU "
        "%8.2f ms\n",
        refill.wall, refill.cpu);
    delete &window;

    frame.OnCommand(sonvik::cmd::kChangesSinceSaved);
    Settle();
    sonvik::CompareWindow& changes = *windows().front();
    int edit = 0;
    const Figure afterEdit = Time(
        20,
        [&] {
            const int program = 37 * ++edit;
            doc.core().Apply("Edit", [program](sonvik::ChannelDatabase& db) {
                db.programs[size_t(program)].videoPid ^= 1;
            });
            Settle();
        },
        [&] {
            doc.Undo();
            Settle();
        });
    doc.core().Apply("Edit", [](sonvik::ChannelDatabase& db) { db.programs[5].videoPid ^= 1; });
    Settle();
    std::printf(
        "Changes Since Saved after a one-field edit, edit to window painted, median of "
        "20: %8.2f ms, CPU %8.2f ms (goal 16)\n  %s\n",
        afterEdit.wall, afterEdit.cpu, qPrintable(changes.summary()));
    return sonvik::ShellMessageBox::takeShownTexts().isEmpty() ? 0 : 1;
}
