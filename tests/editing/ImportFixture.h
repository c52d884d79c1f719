// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// Small databases for the import tests, written as tables and loaded the way
// a file is, and a description of a database as lines to compare.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "database/Conversion.h"
#include "database/Document.h"
#include "database/Import.h"
#include "tests/editing/EditFixture.h"

namespace sonvik::testing {

// The satellite field is an index into Tables::satellites, and polarization is 0 unless given.
struct TransponderRow {
    int satellite;
    uint16_t frequency;
    uint32_t polarization = 0;
};
// The transponder index is stored as given, so a row may name a transponder beyond the table,
// which gives a program on a transponder not in use.
struct ProgramRow {
    int transponder;
    uint16_t serviceId;
    std::string name;
};
// The entries are program indices; Database copies them in order and sets the group's count to
// their number, so a repeated index stays repeated.
struct GroupRow {
    std::string name;
    std::vector<uint16_t> entries;
};
// Row i of each vector becomes record i of its table, and each table's count is its vector's size.
struct Tables {
    std::vector<std::string> satellites;
    std::vector<TransponderRow> transponders;
    std::vector<ProgramRow> programs;
    std::vector<GroupRow> groups;
};

// Zero-fills the whole field, then copies at most `length` bytes. For example, "Astra" in an
// 8-byte field leaves 3 zeros after it, while a text of `length` bytes or more fills the field
// with no zero at the end.
inline void SetText(uint8_t* field, size_t length, const std::string& text) {
    std::fill(field, field + length, 0);
    std::copy_n(text.begin(), std::min(length, text.size()), field);
}

// Records are written by index into the empty database of `code`, so each vector must fit that
// model's table.
inline std::unique_ptr<ChannelDatabase> Database(const Tables& t, ModelCode code) {
    auto db = EmptyDatabase(code);
    for (size_t i = 0; i < t.satellites.size(); ++i) {
        SetText(db->satellites[i].name, kSatelliteNameLength, t.satellites[i]);
    }
    for (size_t i = 0; i < t.transponders.size(); ++i) {
        TransponderRecord& tp = db->transponders[i];
        tp.setSatelliteIndex(static_cast<uint32_t>(t.transponders[i].satellite));
        tp.frequencyMhz = t.transponders[i].frequency;
        tp.setPolarization(t.transponders[i].polarization);
        // Every transponder gets the same symbol rate, so transponders differ only in satellite,
        // frequency and polarization.
        tp.symbolRate = 27500;
    }
    for (size_t i = 0; i < t.programs.size(); ++i) {
        ProgramRecord& p = db->programs[i];
        p.setTransponderIndex(static_cast<uint32_t>(t.programs[i].transponder));
        p.serviceId = t.programs[i].serviceId;
        // Gives each program its own video PID: program 0 gets 100, program 1 gets 101.
        p.videoPid = static_cast<uint16_t>(100 + i);
        SetText(p.name, kProgramNameLength, t.programs[i].name);
    }
    for (size_t g = 0; g < t.groups.size(); ++g) {
        SetText(db->groups[g].name, kGroupNameLength, t.groups[g].name);
        db->groups[g].count = static_cast<uint16_t>(t.groups[g].entries.size());
        std::copy(t.groups[g].entries.begin(), t.groups[g].entries.end(),
                  db->groups[g].programIndices);
    }
    // The counts are set after the records, and only for the rows given; every other record keeps
    // its empty-database contents.
    SetCounts(*db, static_cast<int>(t.satellites.size()), static_cast<int>(t.transponders.size()),
              static_cast<int>(t.programs.size()), static_cast<int>(t.groups.size()));
    return db;
}

// The database saved and opened again, as a document.
inline std::unique_ptr<DocumentCore> Loaded(const ChannelDatabase& db,
                                            const CodePage& codePage = {}) {
    // The work buffer is shrunk to the built length, so LoadImage sees only the bytes the build
    // wrote.
    std::vector<uint8_t> image(kWorkBufferSize, 0);
    const BuildResult built = BuildImage(db, image, codePage);
    EXPECT_TRUE(built.status.ok()) << built.status.message();
    image.resize(built.length);
    auto doc = std::make_unique<DocumentCore>();
    // The code page is set before the load, so names are read with it.
    doc->setCodePage(codePage);
    const Status status = doc->LoadImage(image);
    EXPECT_TRUE(status.ok()) << status.message();
    return doc;
}

inline std::unique_ptr<DocumentCore> Loaded(const Tables& t, ModelCode code,
                                            const CodePage& codePage = {}) {
    return Loaded(*Database(t, code), codePage);
}

// The three lists every database that takes programs has.
inline std::vector<GroupRow> StandardLists() {
    // The order gives the TV, Radio and All-programs lists slots 0, 1 and 2.
    return {{"TV", {}}, {"Radio", {}}, {"All", {}}};
}

// Stops at the first zero byte or at the field's end, whichever comes first.
inline std::string Text(const uint8_t* field, size_t length) {
    const auto* end = std::find(field, field + length, uint8_t{0});
    return std::string(field, end);
}

// Each record in use as a line: "sat Astra", "tp 0 11000/0", "pg 1 100 One",
// "list 3 Fav: 2 0".
inline std::vector<std::string> Describe(const ChannelDatabase& db) {
    std::vector<std::string> lines;
    // Only records below each count are listed. A list line ends with ':' and then one " n" per
    // entry, so an empty list reads "list 1 Radio:".
    for (int s = 0; s < db.satelliteCount; ++s) {
        lines.push_back("sat " + Text(db.satellites[size_t(s)].name, kSatelliteNameLength));
    }
    for (int t = 0; t < db.transponderCount; ++t) {
        const TransponderRecord& tp = db.transponders[size_t(t)];
        lines.push_back("tp " + std::to_string(tp.satelliteIndex()) + " " +
                        std::to_string(tp.frequencyMhz) + "/" + std::to_string(tp.polarization()));
    }
    for (int p = 0; p < db.programCount; ++p) {
        const ProgramRecord& pg = db.programs[size_t(p)];
        lines.push_back("pg " + std::to_string(pg.transponderIndex()) + " " +
                        std::to_string(pg.serviceId) + " " + Text(pg.name, kProgramNameLength));
    }
    for (int g = 0; g < db.groupCount; ++g) {
        // Appended piece by piece: GCC 12 at -O3 misreads "literal" + std::string.
        std::string line = "list ";
        line += std::to_string(g);
        line += ' ';
        line += Text(db.groups[size_t(g)].name, kGroupNameLength);
        line += ':';
        for (uint16_t p : GroupEntries(db, g)) {
            line += ' ';
            line += std::to_string(p);
        }
        lines.push_back(line);
    }
    return lines;
}

// The import as the editor and irdtool run it: one step of the history.
inline Status Import(DocumentCore& doc, const ChannelDatabase& other,
                     const ImportChoice& choice = {}, ImportReport* report = nullptr) {
    // Returns the status of Apply. The tests count a history step only when that status reports a
    // change.
    return doc.Apply(kStepImport, [&](ChannelDatabase& db) {
        return ImportFrom(db, other, choice, doc.codePage(), report);
    });
}

// Copies the bytes, so a snapshot taken before an edit can be compared with one taken after.
inline std::vector<uint8_t> Records(const ChannelDatabase& db) {
    const std::span<const uint8_t> bytes = RecordBytes(db);
    return {bytes.begin(), bytes.end()};
}

}  // namespace sonvik::testing
