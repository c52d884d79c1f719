// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// The one-pass deletions against the record-at-a-time procedure: the same
// bytes everywhere, the slots the deletions free included, on every model.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "database/EditOps.h"
#include "tests/common/EmptyDatabase.h"
#include "tests/editing/EditFixture.h"
#include "tests/editing/RandomDatabase.h"
#include "tests/editing/ReferenceCascade.h"

namespace sonvik::testing {
namespace {

// Runs `fast` on the database and `slow` on a byte-for-byte copy; both must
// agree on every byte of the records afterwards.
template <typename Fast, typename Slow>
void ExpectSameBytes(const ChannelDatabase& db, Fast fast, Slow slow, const std::string& what) {
    auto a = MakeChannelDatabase();
    auto b = MakeChannelDatabase();
    static_cast<DatabaseRecords&>(*a) = db;
    static_cast<DatabaseRecords&>(*b) = db;
    fast(*a);
    slow(*b);
    const std::span<const uint8_t> x = RecordBytes(*a);
    const std::span<const uint8_t> y = RecordBytes(*b);
    if (std::memcmp(x.data(), y.data(), x.size()) == 0) return;
    size_t first = 0;
    while (x[first] == y[first]) ++first;
    ADD_FAILURE() << what << ": first difference at record byte " << first;
}

class Cascade : public ::testing::TestWithParam<ModelCode> {};

TEST_P(Cascade, RandomTablesAndRandomDeletions) {
    RandomDatabase random(0xCA5CADE ^ GetParam());
    for (int round = 0; round < 12; ++round) {
        auto db = EmptyDatabase(GetParam());
        random.Fill(*db, round % 3 == 0 ? 0.05 : 0.25);
        const int satellites = db->satelliteCount;
        const int transponders = db->transponderCount;
        const int programs = db->programCount;
        const std::string at = "round " + std::to_string(round);

        // An index out of range too: nothing may change.
        const int s = random.Uniform(-1, satellites);
        ExpectSameBytes(
            *db, [&](ChannelDatabase& d) { DeleteSatellite(d, s); },
            [&](ChannelDatabase& d) { reference::DeleteSatellite(d, s); },
            at + " DeleteSatellite " + std::to_string(s));
        const int t = random.Uniform(-1, transponders);
        ExpectSameBytes(
            *db, [&](ChannelDatabase& d) { DeleteTransponder(d, t); },
            [&](ChannelDatabase& d) { reference::DeleteTransponder(d, t); },
            at + " DeleteTransponder " + std::to_string(t));
        const int p = random.Uniform(-1, programs);
        ExpectSameBytes(
            *db, [&](ChannelDatabase& d) { DeleteProgram(d, p); },
            [&](ChannelDatabase& d) { reference::DeleteProgram(d, p); },
            at + " DeleteProgram " + std::to_string(p));
        // Several programs in any order, with repeats and one out of range.
        std::vector<int> many;
        for (int k = random.Uniform(1, 40); k > 0; --k) many.push_back(random.Uniform(0, programs));
        ExpectSameBytes(
            *db, [&](ChannelDatabase& d) { DeletePrograms(d, many); },
            [&](ChannelDatabase& d) { reference::DeletePrograms(d, many); },
            at + " DeletePrograms");
        // Several transponders the same way; highest first is the order of
        // the transponder update.
        std::vector<int> several;
        for (int k = random.Uniform(1, 12); k > 0; --k) {
            several.push_back(random.Uniform(0, transponders));
        }
        ExpectSameBytes(
            *db, [&](ChannelDatabase& d) { DeleteTransponders(d, several); },
            [&](ChannelDatabase& d) { reference::DeleteTransponders(d, several); },
            at + " DeleteTransponders");
        std::sort(several.rbegin(), several.rend());
        ExpectSameBytes(
            *db, [&](ChannelDatabase& d) { DeleteTransponders(d, several); },
            [&](ChannelDatabase& d) { reference::DeleteTransponders(d, several); },
            at + " DeleteTransponders highest first");
    }
}

// Every table and every group at the model's capacity; a satellite with a
// share of the transponders, and the first satellite owning every one.
TEST_P(Cascade, FullTables) {
    RandomDatabase random(0xF0770 ^ GetParam());
    auto db = EmptyDatabase(GetParam());
    random.Fill(*db, 1.0);
    const int s = random.Uniform(0, db->satelliteCount - 1);
    ExpectSameBytes(
        *db, [&](ChannelDatabase& d) { DeleteSatellite(d, s); },
        [&](ChannelDatabase& d) { reference::DeleteSatellite(d, s); }, "DeleteSatellite");

    // The worst cascade: everything hangs on satellite 0. Smaller groups keep
    // the reference's time in bounds; the tables stay full.
    for (int t = 0; t < db->transponderCount; ++t)
        db->transponders[static_cast<size_t>(t)].setSatelliteIndex(0);
    for (int g = 0; g < db->groupCount; ++g) {
        db->groups[static_cast<size_t>(g)].count = static_cast<uint16_t>(g < 3 ? 400 : 40);
    }
    ExpectSameBytes(
        *db, [&](ChannelDatabase& d) { DeleteSatellite(d, 0); },
        [&](ChannelDatabase& d) { reference::DeleteSatellite(d, 0); }, "everything on satellite 0");
}

INSTANTIATE_TEST_SUITE_P(AllModels, Cascade, ::testing::ValuesIn(kKnownModelCodes),
                         [](const auto& param) { return ModelTestName(param.param); });

}  // namespace
}  // namespace sonvik::testing
