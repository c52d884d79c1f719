// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// Random sequences of edits against a model kept in terms of record
// identities: every record carries a unique id, and after each step the
// database must hold exactly the records, references and group entries the
// model predicts, with both count copies equal and the cursors clamped.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "database/EditOps.h"
#include "tests/editing/EditFixture.h"

namespace sonvik {
namespace {

using ::sonvik::testing::Bytes;
using ::sonvik::testing::EmptyDatabase;

// The ids live in carried fields the operations never set.
uint16_t SatelliteId(const SatelliteRecord& s) {
    return s.satExtra3;
}
uint16_t TransponderId(const TransponderRecord& t) {
    return t.tpExtra5;
}
uint16_t ProgramId(const ProgramRecord& p) {
    return p.serviceId;
}

// Entries the smallest group record (model 0x400005) holds.
constexpr int kGroupEntryLimit = 3400;

// Mirror of the database by identity rather than position: vector positions match record
// positions, transponders and programs name their parent by id, and each group lists program ids
// in entry order. A delete that shifts indices in the database therefore needs only erasures here.
struct Model {
    struct Transponder {
        uint16_t id, satellite;
    };
    struct Program {
        uint16_t id, transponder;
    };
    std::vector<uint16_t> satellites;
    std::vector<Transponder> transponders;
    std::vector<Program> programs;
    std::vector<std::vector<uint16_t>> groups;
    int currentSatellite = 0, currentTransponder = 0, currentProgram = 0, currentGroup = 0;

    // Removes from every group each id no longer in programs and keeps the survivors' order; this
    // is the model's counterpart of the database dropping and renumbering group entries after a
    // delete.
    void DropDeadPrograms() {
        for (auto& group : groups) {
            std::erase_if(group, [&](uint16_t id) {
                return std::none_of(programs.begin(), programs.end(),
                                    [&](const Program& p) { return p.id == id; });
            });
        }
    }
    void DropProgramsOf(uint16_t transponder) {
        std::erase_if(programs, [&](const Program& p) { return p.transponder == transponder; });
    }
    // Programs are dropped while the transponder list still holds the ids; erasing the
    // transponders first would leave the loop nothing to match.
    void DropTranspondersOf(uint16_t satellite) {
        for (const Transponder& t : transponders) {
            if (t.satellite == satellite) DropProgramsOf(t.id);
        }
        std::erase_if(transponders, [&](const Transponder& t) { return t.satellite == satellite; });
    }
    // An empty table forces 0; otherwise only a cursor past the end is pulled back, e.g. cursor 7
    // with 5 records becomes 4. Cursors here start at 0 and are only ever set to non-negative
    // values, so no negative case arises.
    static void Clamp(int& cursor, size_t count) {
        if (count == 0) {
            cursor = 0;
        } else {
            cursor = std::min(cursor, static_cast<int>(count) - 1);
        }
    }
    // Run after every step so the model predicts clamped cursors, which Check then demands of the
    // database settings.
    void ClampCursors() {
        Clamp(currentSatellite, satellites.size());
        Clamp(currentTransponder, transponders.size());
        Clamp(currentProgram, programs.size());
        Clamp(currentGroup, groups.size());
    }
};

// Drives one database and its model in lockstep: each edit works out whether the real call should
// succeed, makes it, and updates the model only on success, stamping a fresh id into the new
// record's carried field.
class EditSequence {
public:
    // The seed includes the model code, so each instantiated model replays its own fixed sequence
    // of edits.
    explicit EditSequence(ModelCode code) : db_(EmptyDatabase(code)), rng_(0x50A1C + code) {}

    ChannelDatabase& db() { return *db_; }
    const Model& model() const { return model_; }

    // Each limit is the smaller of the capacity the database reports and the matching kMax
    // constant.
    int SatelliteLimit() const {
        return std::min<int>(int(db_->capacity.maxSatellites), kMaxSatellites);
    }
    int GroupLimit() const { return std::min<int>(int(db_->capacity.maxGroups), kMaxGroups); }
    int ProgramLimit() const { return std::min<int>(int(db_->capacity.maxPrograms), kMaxPrograms); }
    int TransponderLimit() const {
        return std::min<int>(int(db_->capacity.maxTransponders), kMaxTransponders);
    }

    // Success is expected exactly while the model is under the limit. The new record sits at the
    // old count (read before push_back), and the model makes it the current satellite, so the add
    // must move the settings cursor to it. The return value ends the fill loop in the test.
    bool AddSatellite() {
        const bool expected = int(model_.satellites.size()) < SatelliteLimit();
        const bool added =
            sonvik::AddSatellite(*db_, Bytes("Satellite name of 24 chr"), CodePage()).ok();
        EXPECT_EQ(added, expected);
        if (added) {
            db_->satellites[model_.satellites.size()].satExtra3 = ++nextSatellite_;
            model_.currentSatellite = int(model_.satellites.size());
            model_.satellites.push_back(nextSatellite_);
        }
        return added;
    }

    // New groups start empty in the model; the fill loop stops when this returns false at
    // GroupLimit.
    bool AddGroup() {
        const bool expected = int(model_.groups.size()) < GroupLimit();
        const bool added = sonvik::AddGroup(*db_, Bytes("Favourites")).ok();
        EXPECT_EQ(added, expected);
        if (added) model_.groups.emplace_back();
        return added;
    }

    // The twelve cases are equally likely, so appending transponders and adding programs, with two
    // cases each, run twice as often; cases 7 and 11 give one chance in four to the rarer group
    // add or group delete.
    void Step() {
        switch (Pick(0, 11)) {
            case 0:
                AddSatellite();
                break;
            case 1:
            case 2:
                AppendTransponder();
                break;
            case 3:
                UpdateTransponder();
                break;
            case 4:
            case 5:
                AddProgram();
                break;
            case 6:
                AddToGroup();
                break;
            case 7:
                if (Pick(0, 3) == 0) {
                    AddGroup();
                } else {
                    RemoveFromGroup();
                }
                break;
            case 8:
                DeleteSatellite();
                break;
            case 9:
                DeleteTransponder();
                break;
            case 10:
                DeleteProgram();
                break;
            case 11:
                if (Pick(0, 3) == 0) {
                    DeleteGroup();
                } else {
                    MoveCursors();
                }
                break;
        }
        // Clamping follows every case, refused ones included, so the model's cursors always fit
        // what the step left.
        model_.ClampCursors();
    }

    // Every count, reference, group entry and cursor as the model predicts.
    void Check(const std::string& where) const {
        // The trace labels failures with the step. An ASSERT here returns only from Check, which
        // is why the test loop asks HasFatalFailure afterwards.
        SCOPED_TRACE(where);
        const ChannelDatabase& db = *db_;
        const ReceiverSettings& s = db.settings;
        ASSERT_EQ(db.satelliteCount, int(model_.satellites.size()));
        ASSERT_EQ(db.transponderCount, int(model_.transponders.size()));
        ASSERT_EQ(db.programCount, int(model_.programs.size()));
        ASSERT_EQ(db.groupCount, int(model_.groups.size()));
        // Counts must match the model and stay within the limits, so refusals at capacity are
        // checked from both sides.
        ASSERT_LE(db.satelliteCount, SatelliteLimit());
        ASSERT_LE(db.transponderCount, TransponderLimit());
        ASSERT_LE(db.programCount, ProgramLimit());
        ASSERT_LE(db.groupCount, GroupLimit());

        for (size_t i = 0; i < model_.satellites.size(); ++i) {
            ASSERT_EQ(SatelliteId(db.satellites[i]), model_.satellites[i]) << "satellite " << i;
        }
        // Each stored satellite index must be in range and resolve to the satellite id the model
        // recorded, which catches references left unshifted after a satellite delete.
        for (size_t i = 0; i < model_.transponders.size(); ++i) {
            const TransponderRecord& t = db.transponders[i];
            ASSERT_EQ(TransponderId(t), model_.transponders[i].id) << "transponder " << i;
            ASSERT_LT(int(t.satelliteIndex()), db.satelliteCount) << "transponder " << i;
            ASSERT_EQ(SatelliteId(db.satellites[t.satelliteIndex()]),
                      model_.transponders[i].satellite)
                << "transponder " << i;
        }
        for (size_t i = 0; i < model_.programs.size(); ++i) {
            const ProgramRecord& p = db.programs[i];
            ASSERT_EQ(ProgramId(p), model_.programs[i].id) << "program " << i;
            ASSERT_LT(int(p.transponderIndex()), db.transponderCount) << "program " << i;
            ASSERT_EQ(TransponderId(db.transponders[p.transponderIndex()]),
                      model_.programs[i].transponder)
                << "program " << i;
        }
        // Entries are compared in order, so removing the wrong duplicate or reordering entries
        // fails even when the counts agree.
        for (size_t g = 0; g < model_.groups.size(); ++g) {
            const FavoriteGroup& group = db.groups[g];
            ASSERT_EQ(group.count, model_.groups[g].size()) << "group " << g;
            for (size_t e = 0; e < group.count; ++e) {
                ASSERT_LT(int(group.programIndices[e]), db.programCount) << "group " << g;
                ASSERT_EQ(ProgramId(db.programs[group.programIndices[e]]), model_.groups[g][e])
                    << "group " << g << " entry " << e;
            }
        }
        ASSERT_EQ(int(s.currentSatellite), model_.currentSatellite);
        ASSERT_EQ(int(s.currentTransponder), model_.currentTransponder);
        ASSERT_EQ(int(s.currentProgram), model_.currentProgram);
        ASSERT_EQ(int(s.currentGroup), model_.currentGroup);
    }

private:
    // Bounds are inclusive; a fresh distribution per call draws from rng_, so the whole run
    // depends only on the seed and the order of calls.
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    // An index mostly in use, sometimes just outside.
    int PickIndex(size_t count) { return Pick(-1, int(count)); }

    // Index -1 asks StoreTransponder to append. PickIndex may give -1 or the count, and then the
    // call must fail; the frequency and the other values are left out of the expectation.
    void AppendTransponder() {
        const int satellite = PickIndex(model_.satellites.size());
        const bool expected = satellite >= 0 && satellite < int(model_.satellites.size()) &&
                              int(model_.transponders.size()) < TransponderLimit();
        const bool added =
            StoreTransponder(*db_, Pick(0, 70000), Pick(0, 70000), Pick(0, 3), satellite, -1).ok();
        ASSERT_EQ(added, expected);
        if (!added) return;
        // The appended record sits at the old count, so its carried field gets the next id before
        // the model entry is pushed.
        db_->transponders[model_.transponders.size()].tpExtra5 = ++nextTransponder_;
        model_.transponders.push_back({nextTransponder_, model_.satellites[size_t(satellite)]});
    }

    // Success is expected only for an index in use; the satellite argument ranges over -1..500
    // either way and plays no part in the expectation.
    void UpdateTransponder() {
        int index = PickIndex(model_.transponders.size());
        if (index == -1) index = -2;  // -1 would append
        const bool expected = index >= 0 && index < int(model_.transponders.size());
        const int frequency = Pick(0, 65535);
        ASSERT_EQ(StoreTransponder(*db_, frequency, 27500, 1, Pick(-1, 500), index).ok(), expected);
        if (expected) {
            ASSERT_EQ(db_->transponders[size_t(index)].frequencyMhz, frequency);
        }
    }

    // What the pages do on "Add Program": append, then list it in the TV or
    // Radio list and in the all-programs list where those slots exist.
    void AddProgram() {
        // Nothing happens with no transponder to attach to or a full program table, so this edit
        // never exercises a refusal. The record at index k is written in place and programCount
        // raised directly, without an edit operation.
        if (model_.transponders.empty() || int(model_.programs.size()) >= ProgramLimit()) return;
        const size_t k = model_.programs.size();
        const int transponder = Pick(0, int(model_.transponders.size()) - 1);
        ProgramRecord& p = db_->programs[k];
        p.serviceWord = 0;
        p.setTransponderIndex(uint32_t(transponder));
        p.serviceId = ++nextProgram_;
        db_->programCount = int(k) + 1;
        model_.programs.push_back({nextProgram_, model_.transponders[size_t(transponder)].id});
        // Slot 0 or 1 is the TV or Radio list; AppendEntry skips slots that do not exist yet, and
        // the same goes for kAllProgramsSlot.
        AppendEntry(Pick(0, 1), k);
        AppendEntry(kAllProgramsSlot, k);
    }

    // A favourite may list a program more than once.
    void AddToGroup() {
        // Both picks are always in range, so every call adds an entry unless that group is at
        // kGroupEntryLimit.
        if (model_.groups.empty() || model_.programs.empty()) return;
        AppendEntry(Pick(0, int(model_.groups.size()) - 1),
                    size_t(Pick(0, int(model_.programs.size()) - 1)));
    }

    // Writes the database entry and the model id together or not at all: a missing slot or a full
    // group leaves both untouched. The database stores the program's index and the model its id,
    // so later renumbering shows only in the database.
    void AppendEntry(int slot, size_t program) {
        if (slot >= int(model_.groups.size())) return;
        FavoriteGroup& g = db_->groups[size_t(slot)];
        if (g.count >= kGroupEntryLimit) return;
        g.programIndices[g.count++] = uint16_t(program);
        model_.groups[size_t(slot)].push_back(model_.programs[program].id);
    }

    void RemoveFromGroup() {
        if (model_.groups.empty()) return;
        const int slot = Pick(0, int(model_.groups.size()) - 1);
        const FavoriteGroup& g = db_->groups[size_t(slot)];
        // Three times in four the program comes from the group's own entries, so the removal
        // usually hits; otherwise any index from -1 to the program count, possibly absent from the
        // group or out of range.
        const int program = (g.count > 0 && Pick(0, 3) > 0) ? g.programIndices[Pick(0, g.count - 1)]
                                                            : PickIndex(model_.programs.size());
        RemoveProgramFromGroup(*db_, slot, program, false);
        // Out-of-range programs change nothing in the model; in range, only the first matching
        // entry goes, e.g. group [5, 9, 5] losing id 5 becomes [9, 5], so the database must also
        // remove just one occurrence.
        if (program < 0 || program >= int(model_.programs.size())) return;
        auto& entries = model_.groups[size_t(slot)];
        const auto first =
            std::find(entries.begin(), entries.end(), model_.programs[size_t(program)].id);
        if (first != entries.end()) entries.erase(first);
    }

    // The call is made even for out-of-range indices, where no change is expected. A valid delete
    // cascades: the satellite's transponders, their programs, then group entries naming those
    // programs.
    void DeleteSatellite() {
        const int index = PickIndex(model_.satellites.size());
        sonvik::DeleteSatellite(*db_, index);
        if (index < 0 || index >= int(model_.satellites.size())) return;
        const uint16_t id = model_.satellites[size_t(index)];
        model_.satellites.erase(model_.satellites.begin() + index);
        model_.DropTranspondersOf(id);
        model_.DropDeadPrograms();
    }

    void DeleteTransponder() {
        const int index = PickIndex(model_.transponders.size());
        sonvik::DeleteTransponder(*db_, index);
        if (index < 0 || index >= int(model_.transponders.size())) return;
        const uint16_t id = model_.transponders[size_t(index)].id;
        model_.transponders.erase(model_.transponders.begin() + index);
        model_.DropProgramsOf(id);
        model_.DropDeadPrograms();
    }

    // Surviving group entries keep their ids in the model, while the database must lower the
    // indices above the deleted program.
    void DeleteProgram() {
        const int index = PickIndex(model_.programs.size());
        sonvik::DeleteProgram(*db_, index);
        if (index < 0 || index >= int(model_.programs.size())) return;
        model_.programs.erase(model_.programs.begin() + index);
        model_.DropDeadPrograms();
    }

    void DeleteGroup() {
        const int index = PickIndex(model_.groups.size());
        sonvik::DeleteGroup(*db_, index);
        if (index < 0 || index >= int(model_.groups.size())) return;
        model_.groups.erase(model_.groups.begin() + index);
    }

    // The pages move the cursors to whatever the user selects.
    void MoveCursors() {
        ReceiverSettings& s = db_->settings;
        auto pick = [&](size_t count) { return count == 0 ? 0 : Pick(0, int(count) - 1); };
        model_.currentSatellite = pick(model_.satellites.size());
        model_.currentTransponder = pick(model_.transponders.size());
        model_.currentProgram = pick(model_.programs.size());
        model_.currentGroup = pick(model_.groups.size());
        s.currentSatellite = uint16_t(model_.currentSatellite);
        s.currentTransponder = uint16_t(model_.currentTransponder);
        s.currentProgram = uint16_t(model_.currentProgram);
        s.currentGroup = uint8_t(model_.currentGroup);
    }

    std::unique_ptr<ChannelDatabase> db_;
    std::mt19937 rng_;
    Model model_;
    // Counters are pre-incremented, so the first id of each kind is 1.
    uint16_t nextSatellite_ = 0, nextTransponder_ = 0, nextProgram_ = 0;
};

class EditPropertyTest : public ::testing::TestWithParam<ModelCode> {};

// Each step is followed by a full Check; a fatal failure inside Check ends the test at once, since
// the assertion itself returned only from Check.
TEST_P(EditPropertyTest, RandomEditsKeepEveryInvariant) {
    EditSequence run(GetParam());

    // Start at the model's limits, so that refusals and the deletes below
    // them are both exercised.
    while (run.AddSatellite()) {
    }
    while (run.AddGroup()) {
    }
    // The fill loops must stop exactly at the limits, confirming the refusal boundary before
    // random edits begin.
    ASSERT_EQ(run.db().satelliteCount, run.SatelliteLimit());
    ASSERT_EQ(run.db().groupCount, run.GroupLimit());
    run.Check("after filling");

    for (int step = 0; step < 3000; ++step) {
        run.Step();
        run.Check("step " + std::to_string(step));
        if (::testing::Test::HasFatalFailure()) return;
    }

    // What the edits left must still build into an image and load back.
    std::vector<uint8_t> image(kWorkBufferSize, 0);
    const BuildResult built = BuildImage(run.db(), image, CodePage());
    ASSERT_TRUE(built.status.ok()) << built.status.message();
    auto reloaded = MakeChannelDatabase();
    // The reload reads only the built length of the zero-filled work buffer.
    ASSERT_TRUE(LoadImage(*reloaded, std::span(image.data(), built.length), CodePage()).ok());
    EXPECT_EQ(reloaded->programCount, run.db().programCount);
    // After the round trip, programs are compared only by count, groups entry by entry through
    // GroupEntries.
    for (int g = 0; g < run.db().groupCount; ++g) {
        EXPECT_EQ(::sonvik::testing::GroupEntries(*reloaded, g),
                  ::sonvik::testing::GroupEntries(run.db(), g));
    }
}

// One instance per known model code, named by ModelTestName so a failure shows which model it came
// from.
INSTANTIATE_TEST_SUITE_P(Models, EditPropertyTest,
                         ::testing::ValuesIn(kKnownModelCodes.begin(), kKnownModelCodes.end()),
                         [](const auto& row) {
                             return ::sonvik::testing::ModelTestName(row.param);
                         });

}  // namespace
}  // namespace sonvik
