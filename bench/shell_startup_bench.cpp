// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// Start-up of the editor to a shown main window with a full model-5 database
// opened, and a second Open of the same file (the sheet rebuilt), on the
// offscreen platform. Prints the figures; the goals are 300 ms and 100 ms.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "database/ByteOrder.h"
#include "database/Conversion.h"
#include "database/ModelImage.h"
#include "shell/Application.h"
#include "shell/Document.h"
#include "shell/EditingPages.h"
#include "shell/MainWindow.h"
#include "shell/ShellDialogs.h"

namespace {

using Clock = std::chrono::steady_clock;

double Millis(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Every table of model 5 filled to its capacity.
std::vector<uint8_t> FullModel5Image() {
    using namespace sonvik;
    auto db = MakeChannelDatabase();
    SelectModel(*db, 5);
    db->activeModel = 5;
    db->databaseLoaded = 1;
    PutLE32(db->header.data() + kHeaderMagicAt, kHeaderMagic);
    PutLE32(db->header.data() + kHeaderModelCodeAt, 5);
    PutLE32(db->header.data() + kHeaderBodyLengthAt, ImageLengthOf(5) - kHeaderSize);
    const CapacityDescriptor& cap = db->capacity;
    db->satelliteCount = static_cast<int>(cap.maxSatellites);
    db->transponderCount = static_cast<int>(cap.maxTransponders);
    db->programCount = static_cast<int>(cap.maxPrograms);
    db->groupCount = static_cast<int>(cap.maxGroups);
    for (int32_t i = 0; i < db->satelliteCount; ++i) db->satellites[size_t(i)].name[0] = 'S';
    for (int32_t i = 0; i < db->programCount; ++i) db->programs[size_t(i)].name[0] = 'P';
    // Each group as long as the model lets it be.
    for (uint32_t entries = cap.maxPrograms; entries > 0; entries /= 2) {
        for (int32_t g = 0; g < db->groupCount; ++g) {
            FavoriteGroup& group = db->groups[size_t(g)];
            group.count = static_cast<uint16_t>(entries);
            for (uint32_t e = 0; e < entries; ++e)
                group.programIndices[e] = static_cast<uint16_t>(e);
        }
        std::vector<uint8_t> image(kWorkBufferSize, 0);
        const BuildResult result = BuildImage(*db, image, CodePage());
        if (result.status.ok()) {
            image.resize(result.length);
            return image;
        }
    }
    std::fprintf(stderr, "could not build a full model-5 image\n");
    return {};
}

struct Figures {
    std::vector<double> runs;
    double Median() {
        std::sort(runs.begin(), runs.end());
        return runs[runs.size() / 2];
    }
};

}  // namespace

// The offscreen platform warns about every window it cannot size; keep the
// figures readable.
static void QuietOffscreen(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    if (message.contains(QLatin1String("propagateSizeHints"))) return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

int main(int argc, char** argv) {
    qInstallMessageHandler(QuietOffscreen);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    // The editor's settings and recovery copies go to the scratch folder.
    qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
    qputenv("XDG_DATA_HOME", dir.filePath("data").toUtf8());
    const std::vector<uint8_t> image = FullModel5Image();
    if (image.empty()) return 1;
    const QString path = dir.filePath("full-model5.ird");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return 1;
        file.write(reinterpret_cast<const char*>(image.data()), static_cast<qint64>(image.size()));
    }
    // Nothing may wait for a person.
    sonvik::ShellMessageBox::setTestingMode(true);
    // The editor as it runs: both editing pages filled on every load.
    sonvik::InstallEditingPages();

    const Clock::time_point coldStart = Clock::now();
    QApplication application(argc, argv);
    double cold = 0;
    Figures startup, reopen;
    constexpr int kRuns = 10;
    for (int run = 0; run <= kRuns; ++run) {
        const Clock::time_point start = run == 0 ? coldStart : Clock::now();
        sonvik::Application app;
        if (!app.InitInstance({QStringLiteral("sonvik2"), path})) return 1;
        QApplication::processEvents();
        const Clock::time_point shown = Clock::now();
        if (run == 0) {
            cold = Millis(start, shown);
        } else {
            startup.runs.push_back(Millis(start, shown));
        }
        const Clock::time_point before = Clock::now();
        if (!app.OpenDocumentFile(path)) return 1;
        QApplication::processEvents();
        reopen.runs.push_back(Millis(before, Clock::now()));
        if (run == kRuns) {
            const sonvik::ChannelDatabase& db = app.document()->database();
            std::printf(
                "file: %u bytes, %d satellites, %d transponders, %d programs, %d groups "
                "of %u entries\n",
                unsigned(image.size()), db.satelliteCount, db.transponderCount, db.programCount,
                db.groupCount, unsigned(db.groups[0].count));
        }
    }
    std::printf("start-up, first in the process (QApplication included): %8.2f ms (goal 300)\n",
                cold);
    std::printf("start-up to shown window, median of %d:                 %8.2f ms (goal 300)\n",
                kRuns, startup.Median());
    std::printf("second Open with the sheet rebuilt, median of %d:       %8.2f ms (goal 100)\n",
                kRuns + 1, reopen.Median());
    if (!sonvik::ShellMessageBox::takeShownTexts().isEmpty()) return 1;
    return 0;
}
