// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// The transponder update from a published list on a full model-5 database
// (400 satellites, 4000 transponders, 3900 programs, 30 full groups):
// reading a 200-satellite, 3500-transponder satellites.xml; planning and
// applying the update as the editor records it (one step of the history);
// and what the dialog does after one choice (the re-plan of one satellite
// and the texts it shows).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/TransponderListFixture.h"
#include "database/Document.h"
#include "database/TransponderUpdate.h"
#include "import/NamePositions.h"
#include "import/SatellitesXml.h"
#include "text/CodePageTextCodec.h"
#include "ui/logic/TransponderUpdateDialogLogic.h"

namespace {

using namespace sonvik;

TransponderList ReadList(bool moved) {
    TransponderList list;
    if (!ReadSatellitesXml(bench::PublishedList(moved), list).ok()) std::abort();
    return list;
}

std::unique_ptr<DocumentCore> FullDocument() {
    auto doc = std::make_unique<DocumentCore>();
    doc->Apply("Fill", [](ChannelDatabase& db) { bench::FillFullDatabase(db); });
    doc->ResetHistory();
    return doc;
}

std::vector<SatelliteChoice> ByName(const ChannelDatabase& db) {
    std::vector<SatelliteChoice> choices;
    for (const std::optional<int>& position : NamePositions(db, CodePage())) {
        choices.push_back(SatelliteChoice::ByName(position));
    }
    return choices;
}

void BM_ReadPublishedList(benchmark::State& state) {
    const std::string xml = bench::PublishedList(false);
    for (auto _ : state) {
        TransponderList list;
        if (!ReadSatellitesXml(xml, list).ok() || list.transponders != bench::kListedTransponders) {
            state.SkipWithError("the list was not read whole");
            break;
        }
        benchmark::DoNotOptimize(list);
    }
    state.counters["bytes"] = static_cast<double>(xml.size());
}

// The positions of 400 names and the plan of every satellite.
void BM_PlanUpdate(benchmark::State& state) {
    const TransponderList list = ReadList(false);
    auto doc = FullDocument();
    for (auto _ : state) {
        TransponderUpdate update(doc->database(), list, ByName(doc->database()), false);
        benchmark::DoNotOptimize(update.Totals());
    }
}

// Planned and applied as one recorded step; undone outside the timing.
// Argument 1: the list moves every 20th transponder and the missing ones are
// removed with their programs.
void BM_UpdateFullDatabase(benchmark::State& state) {
    const bool removeMissing = state.range(0) == 1;
    const TransponderList list = ReadList(removeMissing);
    auto doc = FullDocument();
    UpdateTotals totals;
    for (auto _ : state) {
        TransponderUpdate update(doc->database(), list, ByName(doc->database()), removeMissing);
        totals = update.Totals();
        const Status status = doc->Apply("Update Transponders",
                                         [&](ChannelDatabase& db) { return update.Apply(db); });
        if (!status.ok()) {
            state.SkipWithError(status.message().c_str());
            break;
        }
        state.PauseTiming();
        doc->Undo();
        state.ResumeTiming();
    }
    state.counters["updated"] = totals.updated;
    state.counters["added"] = totals.added;
    state.counters["removed"] = totals.removed;
    state.counters["programs"] = totals.removedPrograms;
}

// One choice in the dialog: the satellite re-planned, its row and the
// totals, the check box's note and OK's state as the dialog shows them.
void BM_DialogChoice(benchmark::State& state) {
    auto doc = FullDocument();
    const CodePageTextCodec codec;
    TransponderUpdateDialogLogic logic(doc->database(), codec, ReadList(false));
    int i = 0;
    for (auto _ : state) {
        const int row = i % bench::kListedSatellites;
        logic.Choose(row, (i++ / bench::kListedSatellites) % 2 == 0 ? 0 : 2);
        std::string shown;
        for (int c = 0; c < TransponderUpdateDialogLogic::kColumnCount; ++c) {
            shown += logic.Cell(row, c);
        }
        shown += logic.TotalsText() + logic.RemoveNote() + logic.Refusal();
        benchmark::DoNotOptimize(shown);
        benchmark::DoNotOptimize(logic.CanApply());
    }
}

// What opening the dialog costs before it shows: names decoded, positions
// read, every satellite planned.
void BM_DialogOpen(benchmark::State& state) {
    auto doc = FullDocument();
    const CodePageTextCodec codec;
    const TransponderList list = ReadList(false);
    for (auto _ : state) {
        TransponderUpdateDialogLogic logic(doc->database(), codec, list);
        benchmark::DoNotOptimize(logic.TotalsText());
    }
}

BENCHMARK(BM_ReadPublishedList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlanUpdate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpdateFullDatabase)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DialogChoice)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DialogOpen)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
