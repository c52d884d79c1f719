// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// File -> "Import From..." at full size: a full model-5 database (3,900
// programs, 30 lists of up to 3,900 entries) imported into a model-0x600005
// database that holds the first half of its programs, as the editor runs it,
// one undo step recorded (goal 50 ms); and the dialog for that file filled and
// shown on the offscreen platform, the match included (goal 50 ms). Ends with
// each figure against its goal.

// Before Qt, which makes "slots" a keyword.
#include "tests/database/FilledDatabase.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/MemcpyBaseline.h"
#include "database/Document.h"
#include "database/Import.h"
#include "database/ModelConversion.h"
#include "text/CodePageTextCodec.h"
#include "ui/logic/ImportDialogLogic.h"
#include "ui/qt/ImportDialog.h"

namespace {

using sonvik::ChannelDatabase;
using sonvik::DocumentCore;

constexpr int kHalf = sonvik::kMaxPrograms / 2;

// The other database, and ours: the other converted to model 0x600005 with
// only its first half of programs, each list keeping the entries that name
// them and the All-programs list naming each once.
struct Databases {
    DocumentCore other;
    std::vector<uint8_t> ours;

    Databases() {
        const std::vector<uint8_t> image = sonvik::testing::RandomImage(
            sonvik::kModel5, sonvik::testing::CountsBothHold(sonvik::kModel5, sonvik::kModel5), 22);
        DocumentCore half;
        if (!other.LoadImage(image).ok() || !half.LoadImage(image).ok()) return;
        half.ApplyReplacingImage(
            "Convert", [&](ChannelDatabase& db, std::unique_ptr<sonvik::ModelImage>& replaced) {
                return sonvik::ConvertToModel(db, sonvik::kModel600005, half.codePage(), &replaced);
            });
        half.Apply("Half", [](ChannelDatabase& db) {
            db.programCount = kHalf;
            for (int g = 0; g < db.groupCount; ++g) {
                sonvik::FavoriteGroup& group = db.groups[static_cast<size_t>(g)];
                uint16_t* end =
                    std::remove_if(group.programIndices, group.programIndices + group.count,
                                   [](uint16_t p) { return p >= kHalf; });
                group.count = static_cast<uint16_t>(end - group.programIndices);
            }
            sonvik::FavoriteGroup& all = db.groups[sonvik::kAllProgramsSlot];
            all.count = kHalf;
            for (uint16_t p = 0; p < kHalf; ++p) all.programIndices[p] = p;
        });
        if (!half.BuildFileImage(ours).ok()) ours.clear();
    }
};

const Databases& Full() {
    static const Databases databases;
    return databases;
}

void BM_Import(benchmark::State& state) {
    const Databases& d = Full();
    DocumentCore doc;
    if (d.ours.empty() || !doc.LoadImage(d.ours).ok()) {
        state.SkipWithError("the databases could not be made");
        return;
    }
    sonvik::ImportReport report;
    for (auto _ : state) {
        const sonvik::Status status = doc.Apply(sonvik::kStepImport, [&](ChannelDatabase& db) {
            return sonvik::ImportFrom(db, d.other.database(), {}, doc.codePage(), &report);
        });
        state.PauseTiming();
        if (!status.changed()) state.SkipWithError(status.message().c_str());
        doc.Undo();
        state.ResumeTiming();
    }
    state.counters["appended"] = report.programs;
    state.counters["alreadyThere"] = report.alreadyThere;
    state.counters["groupEntries"] = report.groupEntries;
}

void BM_Dialog(benchmark::State& state) {
    const Databases& d = Full();
    DocumentCore doc;
    if (d.ours.empty() || !doc.LoadImage(d.ours).ok()) {
        state.SkipWithError("the databases could not be made");
        return;
    }
    const sonvik::CodePageTextCodec codec(&doc.codePage());
    for (auto _ : state) {
        sonvik::ImportDialogLogic logic(doc.database(), d.other.database(), codec);
        sonvik::ImportDialog dialog(logic, QStringLiteral("other.ird"));
        dialog.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(logic.rows.data());
    }
    state.counters["rows"] = sonvik::kMaxSatellites;
}

void PrintSummary(const sonvik::bench::TimesReporter& reporter, double) {
    std::printf("\nCPU time per run against the goals:\n");
    for (const auto& [name, goal] : {std::pair{"ImportFrom/Model5IntoHalfFull600005", 50.0},
                                     std::pair{"ImportDialog/Filled", 50.0}}) {
        const auto found = reporter.seconds().find(name);
        if (found == reporter.seconds().end()) continue;
        const double ms = found->second * 1e3;
        std::printf("  %-38s %8.2f ms  goal <= %.0f ms %s\n", name, ms, goal,
                    ms <= goal ? "met" : "MISSED");
    }
}

// The offscreen platform warns about every window it cannot size; keep the
// figures readable.
void QuietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("propagateSizeHints"))) return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(QuietOffscreen);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::RegisterBenchmark(sonvik::bench::kMemcpyName, sonvik::bench::BM_Memcpy);
    benchmark::RegisterBenchmark("ImportFrom/Model5IntoHalfFull600005", BM_Import)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ImportDialog/Filled", BM_Dialog)->Unit(benchmark::kMillisecond);
    return sonvik::bench::RunWithSummary(argc, argv, PrintSummary);
}
