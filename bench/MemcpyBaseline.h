// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// What the core's benchmarks are measured against: a memcpy of a whole work
// buffer in the same run, by CPU time, which stays meaningful on a machine
// shared with other work. The reporter keeps every run's time so a summary
// after the usual table can relate each figure to the memcpy.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "database/Document.h"

namespace sonvik::bench {

inline constexpr const char* kMemcpyName = "Memcpy/917568";

inline void BM_Memcpy(benchmark::State& state) {
    std::vector<uint8_t> from(kWorkBufferSize, 0x5A), to(kWorkBufferSize);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(from.size()));
}

class TimesReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            seconds_[run.benchmark_name()] =
                run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (run.counters.count("bytes_per_second")) {
                rates_[run.benchmark_name()] = run.counters.at("bytes_per_second");
            }
        }
    }

    // CPU seconds per iteration, and bytes per second where a run set them.
    const std::map<std::string, double>& seconds() const { return seconds_; }
    const std::map<std::string, double>& rates() const { return rates_; }

private:
    std::map<std::string, double> seconds_;
    std::map<std::string, double> rates_;
};

// Runs the benchmarks registered (BM_Memcpy among them, as kMemcpyName), then
// `summary(reporter, memcpySeconds)` when the memcpy ran: without it the
// summary has nothing to relate its figures to.
template <typename Summary>
int RunWithSummary(int argc, char** argv, Summary summary) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto base = reporter.seconds().find(kMemcpyName);
    if (base != reporter.seconds().end()) summary(reporter, base->second);
    benchmark::Shutdown();
    return 0;
}

}  // namespace sonvik::bench
