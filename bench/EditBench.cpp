// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// The editing operations and the edit history at full capacity (model 5:
// 400 satellites, 4,000 transponders, 3,900 programs, 30 full groups).
// Each figure includes what the editor adds to the operation itself: the
// step recorded in the history. Afterwards the memory histories of 1,000
// steps hold is printed.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "database/ByteOrder.h"
#include "database/Document.h"
#include "database/EditOps.h"
#include "database/ModelConversion.h"
#include "database/ModelImage.h"
#include "tests/database/FilledDatabase.h"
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

// Opened from a full file that model 5 and 0x300005 both hold, so a
// conversion keeps an image full of records.
std::unique_ptr<DocumentCore> OpenedForBoth() {
    auto doc = std::make_unique<DocumentCore>();
    const sonvik::testing::TableCounts counts =
        sonvik::testing::CountsBothHold(sonvik::kModel5, sonvik::kModel300005);
    if (!doc->LoadImage(sonvik::testing::RandomImage(sonvik::kModel5, counts, 3)).ok()) {
        std::fprintf(stderr, "the full image was refused\n");
    }
    return doc;
}

void Convert(DocumentCore& doc, sonvik::ModelCode target) {
    doc.ApplyReplacingImage("Convert To Model", [&](ChannelDatabase& db,
                                                    std::unique_ptr<sonvik::ModelImage>& replaced) {
        return sonvik::ConvertToModel(db, target, doc.codePage(), &replaced);
    });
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

// Undo and redo of a conversion: the step swaps the model images, packing
// the one it keeps.
void BM_ConversionUndoRedo(benchmark::State& state) {
    auto doc = OpenedForBoth();
    Convert(*doc, sonvik::kModel300005);
    for (auto _ : state) {
        doc->Undo();
        doc->Redo();
    }
}

BENCHMARK(BM_WorstCascadeDelete)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorstCascadeUndo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorstCascadeRedo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenameGroup)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ConversionUndoRedo)->Unit(benchmark::kMillisecond);

// The goal: 1,000 steps of any edits within this many MB.
constexpr double kGoalMb = 64;

void PrintHistory(const char* what, const sonvik::EditHistory& history) {
    const double mb = static_cast<double>(history.MemoryUsed()) / (1 << 20);
    std::printf(
        "  %-38s %4zu steps kept, %5.1f MB (%6.1f KB a step)  goal 1,000 in <= %.0f MB %s\n", what,
        history.StepCount(), mb,
        static_cast<double>(history.MemoryUsed()) / 1024.0 /
            static_cast<double>(std::max<size_t>(history.StepCount(), 1)),
        kGoalMb, history.StepCount() == 1000 && mb <= kGoalMb ? "met" : "MISSED");
}

// The memory a history of 1,000 steps holds on a full database (the goal: all
// of them within 64 MB): random edits of every kind, the deletion of the
// first program (every group entry renumbered) and conversions back and forth,
// each keeping the model image it replaced.
void PrintHistoryMemory() {
    std::printf("History of 1,000 steps on a full database (the records are %.1f MB):\n",
                static_cast<double>(sizeof(sonvik::DatabaseRecords)) / (1 << 20));
    {
        auto doc = FullDocument(false);
        sonvik::testing::RandomDatabase random(2);
        int steps = 0;
        while (doc->history().StepCount() < 1000 && steps++ < 5000) {
            sonvik::testing::RandomEdit(*doc, random, false);
        }
        PrintHistory("random edits of every kind:", doc->history());
    }
    {
        auto doc = FullDocument(false);
        for (int i = 0; i < 1000; ++i) {
            doc->Apply("Delete Program",
                       [](ChannelDatabase& db) { return sonvik::DeleteProgram(db, 0); });
        }
        PrintHistory("deletions of the first program:", doc->history());
    }
    {
        auto doc = OpenedForBoth();
        for (int i = 0; i < 1000; ++i)
            Convert(*doc, i % 2 == 0 ? sonvik::kModel300005 : sonvik::kModel5);
        PrintHistory("conversions 5 -> 0x300005 -> 5 ...:", doc->history());
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintHistoryMemory();
    return 0;
}
