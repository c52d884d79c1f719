// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// Converting a full model-5 database to each other model (against a memcpy of
// a whole image in the same run, by CPU time), exporting 3,900 programs as CSV
// and ordering full lists after a full reference. Ends with each figure
// against its goal.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "bench/MemcpyBaseline.h"
#include "database/Conversion.h"
#include "database/Document.h"
#include "database/ModelConversion.h"
#include "database/ReferenceOrder.h"
#include "export/Csv.h"
#include "tests/database/FilledDatabase.h"

namespace {

using sonvik::ModelCode;

// The model-5 database as full as the target can hold (every table full
// where the target's capacity is the common one), converted and, with
// `build`, laid out as the target's image: what irdtool convert does once the
// file is loaded. Without it, what the editor's command does.
void BM_Convert(benchmark::State& state, ModelCode target, bool build) {
    const std::vector<uint8_t> image = sonvik::testing::RandomImage(
        sonvik::kModel5, sonvik::testing::CountsBothHold(sonvik::kModel5, target), 1);
    // The core's own database, not a document's: the figure is the
    // conversion's, without the step the editor's history records.
    auto db = sonvik::MakeChannelDatabase();
    const sonvik::CodePage codePage;
    std::vector<uint8_t> buffer(sonvik::kWorkBufferSize, 0);
    for (auto _ : state) {
        state.PauseTiming();
        if (!sonvik::LoadImage(*db, image, codePage).ok()) state.SkipWithError("load refused");
        state.ResumeTiming();
        std::unique_ptr<sonvik::ModelImage> previous;
        if (!sonvik::ConvertToModel(*db, target, codePage, &previous).ok()) {
            state.SkipWithError("conversion refused");
        }
        if (build && sonvik::BuildImage(*db, buffer, codePage).length == 0) {
            state.SkipWithError("build refused");
        }
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
}

sonvik::testing::TableCounts FullModel5() {
    return sonvik::testing::CountsBothHold(sonvik::kModel5, sonvik::kModel5);
}

void BM_ExportPrograms(benchmark::State& state) {
    sonvik::DocumentCore doc;
    if (!doc.LoadImage(sonvik::testing::RandomImage(sonvik::kModel5, FullModel5(), 2)).ok()) {
        state.SkipWithError("load refused");
    }
    std::string csv;
    for (auto _ : state) {
        if (!sonvik::csv::Export(doc.database(), sonvik::csv::Table::kPrograms, "CP949", csv).ok())
            state.SkipWithError("export refused");
        benchmark::DoNotOptimize(csv.data());
    }
    state.counters["bytes"] = static_cast<double>(csv.size());
}

// Every one of the 30 lists holds all 3,900 programs; the reference holds the
// same programs with each list shuffled.
void FillLists(sonvik::ChannelDatabase& db, std::mt19937& rng) {
    for (sonvik::FavoriteGroup& group : db.groups) {
        group.count = sonvik::kMaxGroupEntries;
        for (uint16_t i = 0; i < sonvik::kMaxGroupEntries; ++i) group.programIndices[i] = i;
        std::shuffle(group.programIndices, group.programIndices + group.count, rng);
    }
}

void BM_ApplyOrder(benchmark::State& state) {
    const std::vector<uint8_t> image =
        sonvik::testing::RandomImage(sonvik::kModel5, FullModel5(), 3);
    auto db = sonvik::MakeChannelDatabase();
    auto reference = sonvik::MakeChannelDatabase();
    const sonvik::CodePage codePage;
    if (!sonvik::LoadImage(*db, image, codePage).ok() ||
        !sonvik::LoadImage(*reference, image, codePage).ok()) {
        state.SkipWithError("load refused");
    }
    std::mt19937 rng(4);
    FillLists(*db, rng);
    FillLists(*reference, rng);
    const auto lists = db->groups;
    sonvik::OrderResult result;
    for (auto _ : state) {
        state.PauseTiming();
        db->groups = lists;
        state.ResumeTiming();
        result = sonvik::ApplyReferenceOrder(*db, *reference);
        benchmark::ClobberMemory();
    }
    state.counters["placed"] = result.placed;
    state.counters["total"] = result.total;
}

void PrintSummary(const sonvik::bench::TimesReporter& reporter, double memcpy) {
    std::printf("\nCPU time (memcpy of 917,568 bytes: %.1f us):\n", memcpy * 1e6);
    for (const auto& [name, seconds] : reporter.seconds()) {
        if (name.rfind("Convert", 0) == 0) {
            const double ratio = seconds / memcpy;
            std::printf("  %-34s %8.1f us  %5.2fx memcpy  goal <= 10x %s\n", name.c_str(),
                        seconds * 1e6, ratio, ratio <= 10.0 ? "met" : "MISSED");
        }
    }
    for (const auto& [name, goal] :
         {std::pair{"ExportPrograms/3900", 20.0}, std::pair{"ApplyOrder/30x3900", 50.0}}) {
        const auto found = reporter.seconds().find(name);
        if (found == reporter.seconds().end()) continue;
        const double ms = found->second * 1e3;
        std::printf("  %-34s %8.2f ms  goal <= %.0f ms %s\n", name, ms, goal,
                    ms <= goal ? "met" : "MISSED");
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::RegisterBenchmark(sonvik::bench::kMemcpyName, sonvik::bench::BM_Memcpy);
    for (ModelCode target : sonvik::kKnownModelCodes) {
        if (target == sonvik::kModel5) continue;
        for (bool build : {true, false}) {
            const std::string name = std::string(build ? "ConvertAndBuild" : "ConvertOnly") +
                                     "/Model5To" + sonvik::ModelCodeText(target);
            benchmark::RegisterBenchmark(name.c_str(), BM_Convert, target, build)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    benchmark::RegisterBenchmark("ExportPrograms/3900", BM_ExportPrograms)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ApplyOrder/30x3900", BM_ApplyOrder)
        ->Unit(benchmark::kMillisecond);
    return sonvik::bench::RunWithSummary(argc, argv, PrintSummary);
}
