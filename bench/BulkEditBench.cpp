// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// Edits of many records at once on a full model-5 database (3,900 programs,
// 400 satellites, 30 groups): "Edit Programs..." on every program, a
// replacement that changes every name, a CSV import of every column of every
// program. Each figure includes the step the history records, as the editor
// does it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "database/ByteOrder.h"
#include "database/Document.h"
#include "database/EditOps.h"
#include "database/ModelImage.h"
#include "export/Csv.h"
#include "export/CsvImport.h"
#include "tests/editing/RandomDatabase.h"
#include "text/Encoding.h"
#include "text/NameReplace.h"
#include "ui/logic/EditProgramsDialogLogic.h"

namespace {

using sonvik::ChannelDatabase;
using sonvik::DocumentCore;

void SetName(uint8_t* field, size_t length, const std::string& name) {
    std::memset(field, 0, length);
    std::memcpy(field, name.data(), std::min(length, name.size()));
}

// Every table full; every name holds "HD" once, as a list of HD channels does.
std::unique_ptr<DocumentCore> FullDocument() {
    auto doc = std::make_unique<DocumentCore>();
    doc->Apply("Fill", [&](ChannelDatabase& db) {
        sonvik::SelectModel(db, sonvik::kModel5);
        db.activeModel = sonvik::kModel5;
        db.databaseLoaded = 1;
        sonvik::PutLE32(db.header.data() + sonvik::kHeaderModelCodeAt, sonvik::kModel5);
        sonvik::testing::RandomDatabase random(7);
        random.Fill(db, 1.0);
        for (int p = 0; p < db.programCount; ++p) {
            SetName(db.programs[static_cast<size_t>(p)].name, sonvik::kProgramNameLength,
                    std::string("Prog ").append(std::to_string(p)).append(" HD"));
        }
        for (int s = 0; s < db.satelliteCount; ++s) {
            SetName(db.satellites[static_cast<size_t>(s)].name, sonvik::kSatelliteNameLength,
                    std::string("Sat ").append(std::to_string(s)).append(" HD"));
        }
        for (int g = 0; g < db.groupCount; ++g) {
            SetName(db.groups[static_cast<size_t>(g)].name, sonvik::kGroupNameLength,
                    std::string("G").append(std::to_string(g)).append(" HD"));
        }
    });
    doc->ResetHistory();
    return doc;
}

std::vector<int> AllPrograms(const DocumentCore& doc) {
    std::vector<int> programs(static_cast<size_t>(doc.database().programCount));
    std::iota(programs.begin(), programs.end(), 0);
    return programs;
}

// The dialog opened over every program, LOCK and Age Limit changed, OK: one step.
void BM_EditProgramsEveryProgram(benchmark::State& state) {
    auto doc = FullDocument();
    const std::vector<int> programs = AllPrograms(*doc);
    for (auto _ : state) {
        sonvik::EditProgramsDialogLogic dialog(doc->database(), programs);
        dialog.lock = sonvik::CheckState::kChecked;
        dialog.ageItem = 19;
        const sonvik::ProgramInfo changes = dialog.Changes();
        const sonvik::Status status = doc->Apply("Edit Programs", [&](ChannelDatabase& db) {
            return sonvik::ApplyProgramsInfo(db, programs, changes);
        });
        if (!status.changed()) state.SkipWithError("nothing changed");
        state.PauseTiming();
        doc->Undo();
        state.ResumeTiming();
    }
}

// Opening "Replace in Names...": every name decoded once.
void BM_ReplaceReadNames(benchmark::State& state) {
    auto doc = FullDocument();
    sonvik::CodePage codePage;
    if (!sonvik::text::CodePageByName("CP949", codePage).ok()) state.SkipWithError("no CP949");
    for (auto _ : state) {
        sonvik::text::NameReplacer replacer;
        benchmark::DoNotOptimize(replacer.Load(doc->database(), codePage).ok());
    }
}

// The live count after a key, over every name.
void BM_ReplaceCountAsYouType(benchmark::State& state) {
    auto doc = FullDocument();
    sonvik::CodePage codePage;
    if (!sonvik::text::CodePageByName("CP949", codePage).ok()) state.SkipWithError("no CP949");
    sonvik::text::NameReplacer replacer;
    (void)replacer.Load(doc->database(), codePage);
    const sonvik::text::ReplaceRequest request{" hd", "", false, true, true, true};
    for (auto _ : state) benchmark::DoNotOptimize(replacer.CountChanges(request));
}

// "Replace All" changing every name (4,330 of them), recorded as one step.
void BM_ReplaceAllEveryName(benchmark::State& state) {
    auto doc = FullDocument();
    sonvik::CodePage codePage;
    if (!sonvik::text::CodePageByName("CP949", codePage).ok()) state.SkipWithError("no CP949");
    sonvik::text::NameReplacer replacer;
    (void)replacer.Load(doc->database(), codePage);
    const sonvik::text::ReplaceRequest request{" HD", " UHD", true, true, true, true};
    size_t changed = 0;
    for (auto _ : state) {
        std::vector<sonvik::NameChange> changes;
        const sonvik::Status planned = replacer.Plan(request, changes);
        const sonvik::Status stored = doc->Apply("Replace in Names", [&](ChannelDatabase& db) {
            return sonvik::StoreNames(db, changes, codePage);
        });
        if (!planned.ok() || !stored.changed()) state.SkipWithError(planned.message().c_str());
        changed = changes.size();
        state.PauseTiming();
        doc->Undo();
        state.ResumeTiming();
    }
    state.counters["names"] = static_cast<double>(changed);
}

// The programs of the full database as a spreadsheet leaves them after an
// edit of every row: new names, PIDs, CAS and LOCK, the TV list reversed, the
// Radio list gone, each program in other favourite groups.
std::string EditedCsv() {
    auto edited = FullDocument();
    edited->Apply("Edit", [](ChannelDatabase& db) {
        for (int p = 0; p < db.programCount; ++p) {
            sonvik::ProgramRecord& r = db.programs[static_cast<size_t>(p)];
            SetName(r.name, sonvik::kProgramNameLength,
                    std::string("Prog ").append(std::to_string(p)).append(" UHD"));
            r.serviceId = static_cast<uint16_t>(r.serviceId + 1);
            r.videoPid = static_cast<uint16_t>(r.videoPid + 1);
            r.setAudioPid(static_cast<uint16_t>(r.audioPid() + 1));
            r.pcrPid = static_cast<uint16_t>(r.pcrPid + 1);
            r.pmtPid = static_cast<uint16_t>(r.pmtPid + 1);
            r.teletextPid = static_cast<uint16_t>(r.teletextPid + 1);
            r.setCas((r.cas() + 1) & 3);
            r.setLock(r.lock() ^ 1);
        }
        sonvik::FavoriteGroup& tv = db.groups[sonvik::kTvListSlot];
        std::reverse(tv.programIndices, tv.programIndices + tv.count);
        db.groups[sonvik::kRadioListSlot].count = 0;
        for (int g = 3; g + 1 < db.groupCount; ++g) {
            std::swap(db.groups[static_cast<size_t>(g)].count,
                      db.groups[static_cast<size_t>(g + 1)].count);
            std::swap(db.groups[static_cast<size_t>(g)].programIndices,
                      db.groups[static_cast<size_t>(g + 1)].programIndices);
        }
    });
    std::string csv;
    if (!sonvik::csv::Export(edited->database(), sonvik::csv::Table::kPrograms, "CP949", csv)
             .ok()) {
        std::fprintf(stderr, "the export failed\n");
    }
    return csv;
}

// File -> "Import CSV..." of a 3,900-row table with every column, every row
// changed: read, checked and applied as one step.
void BM_ImportCsvEveryColumn(benchmark::State& state) {
    auto doc = FullDocument();
    const std::string csv = EditedCsv();
    for (auto _ : state) {
        sonvik::ProgramTableEdit table;
        const sonvik::Status read =
            sonvik::csv::ReadProgramsCsv(doc->database(), "CP949", csv, table);
        const sonvik::Status applied =
            doc->Apply(sonvik::csv::kStepImportCsv,
                       [&](ChannelDatabase& db) { return sonvik::ApplyProgramTable(db, table); });
        if (!read.ok() || !applied.changed()) {
            state.SkipWithError(read.ok() ? applied.message().c_str() : read.message().c_str());
        }
        state.PauseTiming();
        doc->Undo();
        state.ResumeTiming();
    }
    state.counters["bytes"] = static_cast<double>(csv.size());
}

// The same file unchanged: every cell compared, nothing changed.
void BM_ImportCsvUnchanged(benchmark::State& state) {
    auto doc = FullDocument();
    std::string csv;
    (void)sonvik::csv::Export(doc->database(), sonvik::csv::Table::kPrograms, "CP949", csv);
    for (auto _ : state) {
        sonvik::ProgramTableEdit table;
        const sonvik::Status read =
            sonvik::csv::ReadProgramsCsv(doc->database(), "CP949", csv, table);
        const sonvik::Status applied =
            doc->Apply(sonvik::csv::kStepImportCsv,
                       [&](ChannelDatabase& db) { return sonvik::ApplyProgramTable(db, table); });
        if (!read.ok() || applied.changed()) state.SkipWithError("the import changed something");
    }
}

BENCHMARK(BM_EditProgramsEveryProgram)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplaceReadNames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplaceCountAsYouType)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplaceAllEveryName)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportCsvEveryColumn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportCsvUnchanged)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
