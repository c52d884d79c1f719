// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// Comparing two full model-5 databases (B: A with its TV list reversed and a
// tenth of its programs changed): the matching and the diff as irdtool diff
// and the Compare window run them (goal 20 ms), and the matching alone.
#include <benchmark/benchmark.h>

#include "bench/ComparedDatabases.h"
#include "database/Diff.h"
#include "database/Matching.h"

namespace {

struct Compared {
    Compared() {
        sonvik::bench::LoadFullDatabase(doc);
        b = sonvik::bench::ChangedCopy(doc.database());
    }
    sonvik::DocumentCore doc;
    std::unique_ptr<sonvik::ChannelDatabase> b;
};

const Compared& Databases() {
    static const Compared compared;
    return compared;
}

void BM_DiffFullDatabases(benchmark::State& state) {
    const Compared& c = Databases();
    size_t found = 0;
    for (auto _ : state) {
        const sonvik::diff::DatabaseDiff diff = sonvik::diff::Compare(c.doc.database(), *c.b);
        found = diff.programs.changed.size() + diff.EntriesMoved();
        benchmark::DoNotOptimize(found);
    }
    state.counters["changed+moved"] = static_cast<double>(found);
}
BENCHMARK(BM_DiffFullDatabases)->Unit(benchmark::kMillisecond);

void BM_MatchFullDatabases(benchmark::State& state) {
    const Compared& c = Databases();
    for (auto _ : state) {
        const sonvik::match::DatabaseMatch m =
            sonvik::match::MatchDatabases(c.doc.database(), *c.b);
        benchmark::DoNotOptimize(m.programs.aToB.data());
    }
}
BENCHMARK(BM_MatchFullDatabases)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
