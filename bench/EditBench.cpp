// The editing operations and the edit history at full capacity (model 5:
// 400 satellites, 4,000 transponders, 3,900 programs, 30 full groups).
// Each figure includes what the editor adds to the operation itself: the
// step recorded in the history. Afterwards the memory a history of 1,000
// random edits holds is printed.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "database/ByteOrder.h"
#include "database/Document.h"
#include "database/EditOps.h"
#include "database/ModelImage.h"
#include "tests/editing/RandomEdits.h"

namespace {

using sonvik::ChannelDatabase;
using sonvik::DocumentCore;

// A full database; with `oneOwner` every transponder is satellite 0's, so
// deleting it takes every transponder, program and group entry with it.
std::unique_ptr<DocumentCore> FullDocument(bool oneOwner) {
    auto doc = std::make_unique<DocumentCore>();
    doc->Apply("Fill", [&](ChannelDatabase& db) {
        sonvik::SelectModel(db, sonvik::kModel5);
        db.activeModel = sonvik::kModel5;
        db.databaseLoaded = 1;
        sonvik::PutLE32(db.header.data() + sonvik::kHeaderModelCodeAt, sonvik::kModel5);
        sonvik::testing::RandomDatabase random(1);
        random.Fill(db, 1.0);
        for (int t = 0; oneOwner && t < db.transponderCount; ++t) {
            db.transponders[static_cast<size_t>(t)].setSatelliteIndex(0);
        }
    });
    doc->ResetHistory();
    return doc;
}

void DeleteFirstSatellite(DocumentCore& doc) {
    doc.Apply("Delete Satellite",
              [](ChannelDatabase& db) { return sonvik::DeleteSatellite(db, 0); });
}

// The worst cascade, recorded as one step.
void BM_WorstCascadeDelete(benchmark::State& state) {
    auto doc = FullDocument(true);
    for (auto _ : state) {
        DeleteFirstSatellite(*doc);
        state.PauseTiming();
        doc->Undo();
        state.ResumeTiming();
    }
}

void BM_WorstCascadeUndo(benchmark::State& state) {
    auto doc = FullDocument(true);
    DeleteFirstSatellite(*doc);
    for (auto _ : state) {
        doc->Undo();
        state.PauseTiming();
        doc->Redo();
        state.ResumeTiming();
    }
}

void BM_WorstCascadeRedo(benchmark::State& state) {
    auto doc = FullDocument(true);
    DeleteFirstSatellite(*doc);
    doc->Undo();
    for (auto _ : state) {
        doc->Redo();
        state.PauseTiming();
        doc->Undo();
        state.ResumeTiming();
    }
}

// A small edit: the cost of recording a step when little changes.
void BM_RenameGroup(benchmark::State& state) {
    auto doc = FullDocument(false);
    const uint8_t names[2][3] = {{'A', 'b', 'c'}, {'D', 'e', 'f'}};
    int i = 0;
    for (auto _ : state) {
        doc->Apply("Rename Group",
                   [&](ChannelDatabase& db) { return sonvik::RenameGroup(db, 5, names[++i % 2]); });
    }
}

BENCHMARK(BM_WorstCascadeDelete)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorstCascadeUndo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorstCascadeRedo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenameGroup)->Unit(benchmark::kMicrosecond);

// 1,000 random edits of every kind on a full database, all kept.
void PrintHistoryMemory() {
    auto doc = FullDocument(false);
    sonvik::testing::RandomDatabase random(2);
    for (int i = 0; i < 1000; ++i) sonvik::testing::RandomEdit(*doc, random, false);
    const sonvik::EditHistory& history = doc->history();
    std::printf(
        "History of 1,000 random edits on a full database: %zu steps kept, %.1f MB "
        "(%.1f KB a step; the database's records are %.1f MB)\n",
        history.StepCount(), static_cast<double>(history.MemoryUsed()) / (1 << 20),
        static_cast<double>(history.MemoryUsed()) / 1024.0 /
            static_cast<double>(std::max<size_t>(history.StepCount(), 1)),
        static_cast<double>(sizeof(sonvik::DatabaseRecords)) / (1 << 20));
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintHistoryMemory();
    return 0;
}
