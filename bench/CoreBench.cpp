// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// The core's speed against a plain memcpy of a whole work buffer: the CRC,
// loading and building a full and an empty database of every model. After the
// usual table it prints each figure as a multiple of the memcpy of this run,
// by CPU time, which stays meaningful on a machine shared with other work.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/MemcpyBaseline.h"
#include "database/Crc32Mpeg.h"
#include "database/Document.h"
#include "tests/database/ImageMaker.h"

namespace {

using sonvik::testing::ReferenceLayout;

// One mebibyte, matching the "/1MiB" in the names the CRC benchmarks are registered under.
constexpr size_t kCrcBytes = 1 << 20;

// The CRC function is a template argument, so the fast and the portable CRC share one body and are
// timed on the same input, each starting from the value 0xFFFFFFFF.
template <uint32_t (*Crc)(uint32_t, const uint8_t*, size_t)>
void BM_Crc(benchmark::State& state) {
    std::vector<uint8_t> data(kCrcBytes);
    // A fixed seed gives the same bytes on every run, so figures from separate runs compare.
    std::mt19937 rng(1);
    for (auto& b : data) b = static_cast<uint8_t>(rng());
    for (auto _ : state) benchmark::DoNotOptimize(Crc(0xFFFFFFFF, data.data(), data.size()));
    // Setting the bytes processed makes the reporter keep a bytes-per-second rate, which
    // PrintSummary divides by 1e9 to show GB/s.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(data.size()));
}

// A work buffer holding an image, as the file loader hands it over.
std::vector<uint8_t> WorkBuffer(const ReferenceLayout& layout, bool full) {
    // Counts{} asks for no records, so the image holds empty tables, while FullCounts fills every
    // table of the layout.
    const sonvik::testing::Counts counts =
        full ? sonvik::testing::FullCounts(layout) : sonvik::testing::Counts{};
    std::vector<uint8_t> buffer = sonvik::testing::MakeImage(layout, counts, 1);
    // The image is zero-padded to the whole work buffer size, so loading sees the same length it
    // gets from a file.
    buffer.resize(sonvik::kWorkBufferSize, 0);
    return buffer;
}

void BM_Load(benchmark::State& state, const ReferenceLayout* layout, bool full) {
    const std::vector<uint8_t> buffer = WorkBuffer(*layout, full);
    sonvik::DocumentCore doc;
    for (auto _ : state) {
        // One document is reused, so each iteration loads over the previous load.
        if (!doc.LoadImage(buffer).ok()) state.SkipWithError("refused");
        benchmark::ClobberMemory();
    }
}

void BM_Build(benchmark::State& state, const ReferenceLayout* layout, bool full) {
    sonvik::DocumentCore doc;
    // The image is loaded once before the loop, so only the build is timed; a build that returns
    // length 0 is taken as refused.
    if (!doc.LoadImage(WorkBuffer(*layout, full)).ok()) state.SkipWithError("refused");
    std::vector<uint8_t> buffer(sonvik::kWorkBufferSize, 0);
    for (auto _ : state) {
        if (doc.BuildImage(buffer).length == 0) state.SkipWithError("refused");
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
}

void PrintSummary(const sonvik::bench::TimesReporter& reporter, double memcpy) {
    std::printf("\nCPU time against memcpy of 917,568 bytes (%.1f us):\n", memcpy * 1e6);
    for (const auto& [name, rate] : reporter.rates()) {
        // rfind(prefix, 0) == 0 is a prefix test, so both CRC variants are listed, but only
        // "Crc32Mpeg/1MiB" is checked against the goal of 20 GB/s.
        if (name.rfind("Crc32Mpeg", 0) == 0) {
            std::printf("  %-34s %8.2f GB/s%s\n", name.c_str(), rate / 1e9,
                        name == "Crc32Mpeg/1MiB"
                            ? (rate >= 20e9 ? "  goal >= 20 met" : "  goal >= 20 MISSED")
                            : "");
        }
    }
    for (const auto& [name, seconds] : reporter.seconds()) {
        const bool load = name.rfind("Load/", 0) == 0;
        const bool build = name.rfind("Build/", 0) == 0;
        if (!load && !build) continue;
        const bool empty = name.find("/Empty") != std::string::npos;
        // Building an empty image must stay within 3x the memcpy time, and every other load or
        // build within 10x: with a memcpy of 20 us, a 50 us empty build is 2.50x and meets its
        // goal.
        const double goal = (build && empty) ? 3.0 : 10.0;
        const double ratio = seconds / memcpy;
        std::printf("  %-34s %8.1f us  %5.2fx  goal <= %.0fx %s\n", name.c_str(), seconds * 1e6,
                    ratio, goal, ratio <= goal ? "met" : "MISSED");
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::RegisterBenchmark(sonvik::bench::kMemcpyName, sonvik::bench::BM_Memcpy);
    benchmark::RegisterBenchmark("Crc32Mpeg/1MiB", BM_Crc<sonvik::Crc32Mpeg>);
    benchmark::RegisterBenchmark("Crc32MpegPortable/1MiB", BM_Crc<sonvik::Crc32MpegPortable>);
    for (const ReferenceLayout& layout : sonvik::testing::ReferenceLayouts()) {
        for (bool full : {true, false}) {
            // These names become "Load/<label>/Full" and the like, which PrintSummary later
            // matches by their "Load/" and "Build/" prefixes and their "/Empty" part.
            const std::string suffix = std::string(layout.label) + (full ? "/Full" : "/Empty");
            benchmark::RegisterBenchmark(("Load/" + suffix).c_str(), BM_Load, &layout, full)
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(("Build/" + suffix).c_str(), BM_Build, &layout, full)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    return sonvik::bench::RunWithSummary(argc, argv, PrintSummary);
}
