// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// The diff's field comparison between two models: what only one of them
// stores, or stores in part, takes no part.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "database/Diff.h"
#include "database/ModelCode.h"

namespace sonvik {
namespace {

struct FieldsCase {
    const char* what;
    ModelCode modelA, modelB;
    Table table;
    std::function<void(ChannelDatabase& a, ChannelDatabase& b)> change;
    std::vector<std::string> changed;  // the names of the fields that differ
};

const FieldsCase kCases[] = {
    // 0x300005 keeps satExtra4 as a byte, 0x209 as one bit (22 of stateWord).
    {"OneBitOfAByteCounts",
     kModel300005,
     kModel209,
     Table::kSatellites,
     [](ChannelDatabase& a, ChannelDatabase&) { a.satellites[0].satExtra4 = 2; },
     {}},
    {"TheSharedBitDiffers",
     kModel300005,
     kModel209,
     Table::kSatellites,
     [](ChannelDatabase& a, ChannelDatabase&) { a.satellites[0].satExtra4 = 3; },
     {"satExtra4"}},
    // Model 5 keeps no satExtra4 at all.
    {"AFieldOneModelLacks",
     kModel5,
     kModel300005,
     Table::kSatellites,
     [](ChannelDatabase&, ChannelDatabase& b) { b.satellites[0].satExtra4 = 9; },
     {}},
    // Model 5 keeps ten audio PIDs and languages, 0x209 one.
    {"AudioPastWhatBothKeep",
     kModel5,
     kModel209,
     Table::kPrograms,
     [](ChannelDatabase& a, ChannelDatabase&) {
         a.programs[0].audioPids[1] = 513;
         a.programs[0].audioLang[1][0] = 'e';
     },
     {}},
    {"AudioBothKeep",
     kModel5,
     kModel209,
     Table::kPrograms,
     [](ChannelDatabase& a, ChannelDatabase&) {
         a.programs[0].audioPids[0] = 513;
         a.programs[0].audioLang[0][0] = 'e';
     },
     {"audioPids", "audioLang"}},
    // An unknown model's records are compared whole.
    {"UnknownModelComparesAll",
     kModel5,
     0x77,
     Table::kPrograms,
     [](ChannelDatabase& a, ChannelDatabase&) { a.programs[0].audioPids[15] = 1; },
     {"audioPids"}},
};

void PrintTo(const FieldsCase& c, std::ostream* os) {
    *os << c.what;
}

class DiffFieldsTest : public ::testing::TestWithParam<FieldsCase> {};

TEST_P(DiffFieldsTest, ComparesWhatBothModelsStore) {
    const FieldsCase& c = GetParam();
    auto a = MakeChannelDatabase();
    auto b = MakeChannelDatabase();
    a->activeModel = c.modelA;
    b->activeModel = c.modelB;
    c.change(*a, *b);
    std::vector<diff::FieldChange> changes;
    diff::CompareFields(c.table, *a, 0, *b, 0, changes);
    std::vector<std::string> names;
    for (const diff::FieldChange& change : changes) names.emplace_back(change.name);
    EXPECT_EQ(names, c.changed);
}

INSTANTIATE_TEST_SUITE_P(Cases, DiffFieldsTest, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.what); });

}  // namespace
}  // namespace sonvik
