// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// Importing between receiver models: a random database of one model into an
// empty one of another comes out as the other model would store it, a second
// import adds nothing, undo gives the bytes back, and a result the model
// cannot hold is refused with every count named.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <numeric>
#include <string>
#include <vector>

#include "database/EditOps.h"
#include "database/ModelConversion.h"
#include "database/ModelImage.h"
#include "tests/database/FilledDatabase.h"
#include "tests/database/TestSupport.h"
#include "tests/editing/ImportFixture.h"

namespace sonvik::testing {
namespace {

struct Pair {
    ModelCode from, to;
};

void PrintTo(const Pair& p, std::ostream* os) {
    *os << ModelTestName(p.from) << "Into" << ModelTestName(p.to);
}

// Each model once as the other and once as ours, and one model into itself.
const Pair kPairs[] = {{kModel5, kModel400005},    {kModel400005, kModel209},
                       {kModel209, kModel600005},  {kModel600005, kModel8209},
                       {kModel8209, kModel300005}, {kModel300005, kModel600009},
                       {kModel600009, kModel5},    {kModel5, kModel5}};

// Small enough for every model; groups of up to 30 entries that repeat programs.
constexpr TableCounts kCounts{6, 20, 60, 8, 30};

std::vector<uint16_t> FirstOfEach(const ChannelDatabase& db, int slot) {
    std::vector<uint16_t> kept;
    for (uint16_t p : GroupEntries(db, slot)) {
        if (std::ranges::count(kept, p) == 0) kept.push_back(p);
    }
    return kept;
}

class ImportBetweenModels : public ::testing::TestWithParam<Pair> {
protected:
    void SetUp() override {
        const Pair p = GetParam();
        otherImage_ = RandomImage(p.from, kCounts, p.from * 7 + p.to);
        other_ = LoadedDocument(otherImage_);
        doc_ = Loaded({{}, {}, {}, StandardLists()}, p.to);
    }
    const ChannelDatabase& other() const { return other_->database(); }

    std::vector<uint8_t> otherImage_;
    std::unique_ptr<DocumentCore> other_;
    std::unique_ptr<DocumentCore> doc_;
};

TEST_P(ImportBetweenModels, IntoAnEmptyDatabaseGivesTheOtherAsTheModelStoresIt) {
    const ModelCode to = GetParam().to;
    // What our model makes of the other: converted, saved and opened again.
    auto converted = LoadedDocument(otherImage_);
    std::unique_ptr<ModelImage> previous;
    ASSERT_TRUE(Edit(*converted, [&](ChannelDatabase& d) {
                    return ConvertToModel(d, to, CodePage(), &previous);
                }).ok());
    auto expected = LoadedDocument(Built(*converted));
    const std::vector<uint8_t> before = Records(doc_->database());

    ImportReport report;
    const Status status = Import(*doc_, other(), {}, &report);
    ASSERT_TRUE(status.changed()) << status.message();
    // The audio PIDs the model does not store are dropped at once, not at the next save.
    const auto stored = static_cast<size_t>(AudioPidsOf(to));
    for (int p = 0; p < kCounts.programs; ++p) {
        const ProgramRecord& program = doc_->database().programs[size_t(p)];
        for (size_t a = stored; a < kAudioPids; ++a) {
            EXPECT_EQ(program.audioPids[a], 0) << "program " << p << " audio " << a;
            EXPECT_EQ(program.audioLang[a][0] | program.audioLang[a][1] | program.audioLang[a][2],
                      0);
        }
        EXPECT_EQ(program.audioPidCount(), other().programs[size_t(p)].audioPidCount());
    }

    auto got = LoadedDocument(Built(*doc_));
    const ChannelDatabase& g = got->database();
    const ChannelDatabase& e = expected->database();
    ASSERT_EQ(g.satelliteCount, kCounts.satellites);
    ASSERT_EQ(g.transponderCount, kCounts.transponders);
    ASSERT_EQ(g.programCount, kCounts.programs);
    EXPECT_EQ(0, std::memcmp(g.satellites.data(), e.satellites.data(),
                             sizeof(SatelliteRecord) * size_t(kCounts.satellites)));
    EXPECT_EQ(0, std::memcmp(g.transponders.data(), e.transponders.data(),
                             sizeof(TransponderRecord) * size_t(kCounts.transponders)));
    EXPECT_EQ(0, std::memcmp(g.programs.data(), e.programs.data(),
                             sizeof(ProgramRecord) * size_t(kCounts.programs)));

    // Every program is new: the TV and Radio lists as the other's, each once;
    // the All-programs list in table order; each favourite group with a
    // program made, named as the other's.
    EXPECT_EQ(GroupEntries(g, kTvListSlot), FirstOfEach(other(), kTvListSlot));
    EXPECT_EQ(GroupEntries(g, kRadioListSlot), FirstOfEach(other(), kRadioListSlot));
    std::vector<uint16_t> all(size_t(kCounts.programs));
    std::iota(all.begin(), all.end(), uint16_t{0});
    EXPECT_EQ(GroupEntries(g, kAllProgramsSlot), all);
    int slot = kAllProgramsSlot + 1;
    int entries = 0;
    for (int from = FirstFavoriteSlot(other()); from < kCounts.groups; ++from) {
        const std::vector<uint16_t> kept = FirstOfEach(other(), from);
        if (kept.empty()) continue;
        SCOPED_TRACE("group " + std::to_string(from));
        EXPECT_EQ(Text(g.groups[size_t(slot)].name, kGroupNameLength),
                  Text(other().groups[size_t(from)].name, kGroupNameLength));
        EXPECT_EQ(GroupEntries(g, slot++), kept);
        entries += static_cast<int>(kept.size());
    }
    EXPECT_EQ(g.groupCount, slot);
    EXPECT_EQ(ImportReportText(report),
              ImportReportText({kCounts.satellites, kCounts.transponders, kCounts.programs, 0,
                                entries, slot - 3, 0}));

    const std::vector<uint8_t> after = Records(doc_->database());
    ASSERT_TRUE(doc_->Undo());
    EXPECT_EQ(Records(doc_->database()), before);
    ASSERT_TRUE(doc_->Redo());
    EXPECT_EQ(Records(doc_->database()), after);
}

TEST_P(ImportBetweenModels, ASecondImportFindsEverythingAndAddsNothing) {
    ASSERT_TRUE(Import(*doc_, other()).changed());
    const std::vector<uint8_t> once = Records(doc_->database());
    ImportReport again;
    EXPECT_EQ(Import(*doc_, other(), {}, &again).code(), StatusCode::kUnchanged);
    EXPECT_EQ(ImportReportText(again), ImportReportText({0, 0, 0, kCounts.programs, 0, 0, 0}));
    EXPECT_EQ(Records(doc_->database()), once);
    EXPECT_EQ(doc_->history().StepCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Pairs, ImportBetweenModels, ::testing::ValuesIn(kPairs),
                         [](const ::testing::TestParamInfo<Pair>& p) {
                             return ModelTestName(p.param.from) + "Into" +
                                    ModelTestName(p.param.to);
                         });

// Ours filled to the counts given; the other brings one satellite, one
// transponder and one program of each kind that is new here, listed in its
// TV list, its All-programs list and its group "Fav".
struct RefusalCase {
    const char* label;
    ModelCode model;
    int satellites, transponders, programs, tvEntries, favEntries;
    std::string message;
};

const RefusalCase kRefusals[] = {
    {"Satellites", kModel5, 400, 0, 0, 0, 0,
     "The import does not fit model 5:\n401 satellites; model 5 holds at most 400"},
    {"Transponders", kModel209, 1, 4000, 0, 0, 0,
     "The import does not fit model 0x209:\n4001 transponders; model 0x209 holds at most 4000"},
    {"Programs", kModel400005, 1, 1, 3400, 0, 0,
     "The import does not fit model 0x400005:\n3401 programs; model 0x400005 holds at most 3400"},
    {"TvList", kModel400005, 1, 1, 10, 3400, 0,
     "The import does not fit model 0x400005:\n3401 entries in list 0; model 0x400005 holds at "
     "most 3400"},
    {"FavouriteGroup", kModel8209, 1, 1, 10, 0, 3900,
     "The import does not fit model 0x8209:\n3901 entries in list 3; model 0x8209 holds at most "
     "3900"},
    {"EveryCountNamed", kModel5, 400, 4000, 3900, 3900, 3900,
     "The import does not fit model 5:\n401 satellites; model 5 holds at most 400\n4001 "
     "transponders; model 5 holds at most 4000\n3901 programs; model 5 holds at most 3900\n3901 "
     "entries in list 0; model 5 holds at most 3900\n3901 entries in list 3; model 5 holds at "
     "most 3900"},
};

class ImportRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ImportRefusal, NamesEveryCountOverItsLimitAndChangesNothing) {
    const RefusalCase& c = GetParam();
    auto db = EmptyDatabase(c.model);
    SetText(db->satellites[0].name, kSatelliteNameLength, "Astra");
    for (int t = 0; t < c.transponders; ++t) db->transponders[size_t(t)].frequencyMhz = 10000;
    for (int p = 0; p < c.programs; ++p) db->programs[size_t(p)].serviceId = uint16_t(p);
    const char* names[] = {"TV", "Radio", "All", "Fav"};
    for (size_t g = 0; g < 4; ++g) SetText(db->groups[g].name, kGroupNameLength, names[g]);
    db->groups[kTvListSlot].count = uint16_t(c.tvEntries);
    db->groups[3].count = uint16_t(c.favEntries);
    SetCounts(*db, c.satellites, c.transponders, c.programs, 4);
    const auto other = Database({{"Astra", "New"},
                                 {{0, 11000}},
                                 {{0, 60000, "X"}},
                                 {{"TV", {0}}, {"Radio", {}}, {"All", {0}}, {"Fav", {0}}}},
                                kModel600005);
    const std::vector<uint8_t> before = Snapshot(*db);

    ImportReport report;
    const Status status = ImportFrom(*db, *other, {}, CodePage(), &report);
    EXPECT_EQ(status.code(), StatusCode::kOverCapacity);
    EXPECT_EQ(status.message(), c.message);
    EXPECT_EQ(Snapshot(*db), before);
    EXPECT_EQ(ImportReportText(report), ImportReportText({}));
}

INSTANTIATE_TEST_SUITE_P(Limits, ImportRefusal, ::testing::ValuesIn(kRefusals),
                         [](const auto& p) { return std::string(p.param.label); });

}  // namespace
}  // namespace sonvik::testing
