// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// "Edit Programs...": where the dialog starts for a selection that agrees or
// not, what OK stores, and the page's command as one step.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/pages/PageFakes.h"
#include "ui/logic/EditProgramsDialogLogic.h"
#include "ui/logic/PageModel.h"

namespace sonvik::testing {
namespace {

using CS = CheckState;

// One program's CAS, LOCK and age limit as stored in its record before the dialog opens.
struct Values {
    uint32_t cas, lock, age;
};

// A selection with the box states and age item the dialog must start with for it; name also gives
// the test instance its name.
struct StartCase {
    std::string name;
    std::vector<Values> programs;
    CS cas, lock;
    int ageItem;
};
// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

class EditProgramsStartTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(EditProgramsStartTest, ShowsTheSharedValueOrKeep) {
    DbBuilder b;
    b.StandardLists();
    const int tp = b.Transponder(b.Satellite("Astra"), 11494);
    std::vector<int> programs;
    for (const Values& v : GetParam().programs) {
        const int p = b.Program("P", tp);
        b.Change([&](ChannelDatabase& d) {
            ProgramRecord& r = d.programs[static_cast<size_t>(p)];
            r.setCas(v.cas);
            r.setLock(v.lock);
            r.setAgeLimit(v.age);
        });
        programs.push_back(p);
    }
    EditProgramsDialogLogic dialog(*b.db, programs);
    FocusTracker focus;
    FakeTriState cas{focus, "CAS"}, lock{focus, "LOCK"};
    FakeCombo age{focus, "Age Limit", AgeLimitKeepItems()};
    // Show sets each control to the value all selected programs share, and to the partial state or
    // "(keep)" where they differ.
    dialog.Show({&cas, &lock, &age});
    EXPECT_EQ(cas.state, GetParam().cas);
    EXPECT_EQ(lock.state, GetParam().lock);
    EXPECT_EQ(age.current, GetParam().ageItem);
    EXPECT_EQ(age.items.front(), "(keep)");

    // Nothing touched: OK stores nothing.
    dialog.TakeOver({&cas, &lock, &age});
    // A take-over with no control touched leaves nothing to store, even where a control started
    // partial or at "(keep)".
    const ProgramInfo changes = dialog.Changes();
    EXPECT_FALSE(changes.Get("cas") || changes.Get("lock") || changes.Get("ageLimit"));
}

// Age items sit one place behind "(keep)": age 18 starts at item 19, age 0 at item 1 and age 20 at
// item 21. Among these cases, only CAS value 2 starts the box checked.
INSTANTIATE_TEST_SUITE_P(
    Selections, EditProgramsStartTest,
    ::testing::Values(
        StartCase{"OneProgram", {{2, 1, 18}}, CS::kChecked, CS::kChecked, 19},
        StartCase{"AllAgree", {{2, 0, 0}, {2, 0, 0}, {2, 0, 0}}, CS::kChecked, CS::kUnchecked, 1},
        // The page shows 1 and 3 alike as "CAS" clear.
        StartCase{"NoneScrambled",
                  {{1, 1, 20}, {3, 1, 20}, {0, 1, 20}},
                  CS::kUnchecked,
                  CS::kChecked,
                  21},
        StartCase{"AllDiffer", {{2, 0, 7}, {1, 1, 8}}, CS::kPartial, CS::kPartial, 0},
        StartCase{"OnlyAgeDiffers", {{2, 1, 7}, {2, 1, 8}}, CS::kChecked, CS::kChecked, 0},
        // An age the drop-down has no item for starts at "(keep)" even when shared.
        StartCase{
            "SharedAgeWithoutItem", {{1, 0, 25}, {1, 0, 25}}, CS::kUnchecked, CS::kUnchecked, 0}),
    [](const auto& row) { return row.param.name; });

TEST(EditProgramsDialogLogic, OkStoresOnlyWhatTheUserChanged) {
    DbBuilder b;
    b.StandardLists();
    const int tp = b.Transponder(b.Satellite("Astra"), 11494);
    const int p0 = b.Program("A", tp), p1 = b.Program("B", tp);
    b.Change([&](ChannelDatabase& d) {
        d.programs[static_cast<size_t>(p0)].setAgeLimit(7);
        d.programs[static_cast<size_t>(p1)].setLock(1);
    });
    EditProgramsDialogLogic dialog(*b.db, {p0, p1});
    FocusTracker focus;
    FakeTriState cas{focus, "CAS"}, lock{focus, "LOCK"};
    FakeCombo age{focus, "Age Limit", AgeLimitKeepItems()};
    dialog.Show({&cas, &lock, &age});
    // Neither program has CAS value 2, so the box starts clear. LOCK is 1 in one program only, so
    // it starts partial.
    ASSERT_EQ(cas.state, CS::kUnchecked);
    ASSERT_EQ(lock.state, CS::kPartial);

    struct Step {
        CS cas, lock;
        int ageItem;
        std::optional<int64_t> storedCas, storedLock;  // the box: 1 checked, 0 clear
        std::optional<int64_t> storedAge;
    };
    // Each step is compared with the starting display, not with the step before: step two stores
    // no CAS although step one checked it. A partial box or item 0 stores nothing, and item 13
    // stores age 12.
    const Step steps[] = {
        {CS::kChecked, CS::kPartial, 0, 1, std::nullopt, std::nullopt},
        {CS::kUnchecked, CS::kChecked, 0, std::nullopt, 1, std::nullopt},
        {CS::kPartial, CS::kUnchecked, 13, std::nullopt, 0, 12},
        {CS::kUnchecked, CS::kPartial, 1, std::nullopt, std::nullopt, 0},
    };
    for (const Step& step : steps) {
        cas.state = step.cas;
        lock.state = step.lock;
        age.current = step.ageItem;
        dialog.TakeOver({&cas, &lock, &age});
        const ProgramInfo info = dialog.Changes();
        EXPECT_EQ(info.Get("cas"), step.storedCas);
        EXPECT_EQ(info.Get("lock"), step.storedLock);
        EXPECT_EQ(info.Get("ageLimit"), step.storedAge);
        // Fields the dialog has no control for never appear among the changes.
        EXPECT_FALSE(info.name || info.Get("videoPid") || info.Get("serviceId"));
    }
}

// Four programs on one transponder. "Fav" holds program 3 twice and program 1, and only program 2
// has CAS value 2.
class EditProgramsPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        b.StandardLists();
        const int tp = b.Transponder(b.Satellite("Astra"), 11494);
        for (const char* name : {"P0", "P1", "P2", "P3"}) b.Program(name, tp);
        b.Group("Fav", {3, 1, 3});
        b.Change([](ChannelDatabase& d) { d.programs[2].setCas(2); });
        rig = std::make_unique<PageRig>(*b.doc);
        rig->channelPage.Refresh();
    }
    // Copies the whole record part as bytes, to compare the state before and after undo.
    std::vector<uint8_t> State() const {
        const std::span<const uint8_t> bytes = RecordBytes(*b.db);
        return {bytes.begin(), bytes.end()};
    }

    DbBuilder b;
    std::unique_ptr<PageRig> rig;
};

TEST_F(EditProgramsPageTest, StoresIntoEverySelectedProgramAsOneStepUndoTakesBack) {
    const std::vector<uint8_t> before = State();
    rig->channelList.SelectRows({1, 2, 3}, 2);
    rig->channelPage.OnChannelItemChanged();
    ASSERT_EQ(rig->channelPage.shownProgram, 2);
    std::vector<int> offered;
    // Each queued script plays one showing of the dialog, and returning true is OK. With an empty
    // queue the dialog counts as cancelled.
    rig->dialogs.editPrograms.push_back([&](EditProgramsDialogLogic& dialog) {
        offered = dialog.programs();
        // Program 2 has CAS 2 and programs 1 and 3 do not, so CAS starts partial. Leaving it so
        // keeps each program's own value.
        EXPECT_EQ(dialog.cas, CS::kPartial);
        dialog.lock = CS::kChecked;
        // Item 19 is age 18, one place behind "(keep)".
        dialog.ageItem = 19;
        return true;
    });
    rig->channelPage.PromptEditPrograms();

    EXPECT_EQ(offered, (std::vector<int>{1, 2, 3}));
    for (int p = 0; p < 4; ++p) {
        SCOPED_TRACE(p);
        const ProgramRecord& r = b.db->programs[static_cast<size_t>(p)];
        EXPECT_EQ(r.lock(), p == 0 ? 0u : 1u);
        EXPECT_EQ(r.ageLimit(), p == 0 ? 0u : 18u);
        EXPECT_EQ(r.cas(), p == 2 ? 2u : 1u) << "CAS was kept";
    }
    EXPECT_EQ(rig->steps(), 1u);
    EXPECT_EQ(rig->doc.history().UndoName(), kStepEditPrograms);
    // The "Info." group shows what was stored for the program it shows.
    EXPECT_TRUE(rig->lock.checked);
    // The page's own age combo has no "(keep)" item, so age 18 shows there as item 18.
    EXPECT_EQ(rig->age.current, 18);

    ASSERT_TRUE(rig->doc.Undo());
    EXPECT_EQ(State(), before);
}

TEST_F(EditProgramsPageTest, TheFavouriteListsProgramsEachOnce) {
    rig->favoriteList.SelectRows({0, 1, 2}, 0);
    rig->channelPage.OnFavoriteItemChanged();
    std::vector<int> offered;
    rig->dialogs.editPrograms.push_back([&](EditProgramsDialogLogic& dialog) {
        offered = dialog.programs();
        dialog.cas = CS::kChecked;
        return true;
    });
    rig->channelPage.PromptEditPrograms();
    // Rows 0 and 2 both hold program 3. It is offered once, in the order of its first appearance.
    EXPECT_EQ(offered, (std::vector<int>{3, 1}));
    // A checked CAS box is stored as value 2, the value the page shows as checked.
    EXPECT_EQ(b.db->programs[1].cas(), 2u);
    EXPECT_EQ(b.db->programs[3].cas(), 2u);
    EXPECT_EQ(b.db->programs[0].cas(), 1u);
}

TEST_F(EditProgramsPageTest, NothingSelectedCancelOrNoChangeRecordNothing) {
    rig->channelList.SelectRows({}, -1);
    rig->channelPage.PromptEditPrograms();
    // With nothing selected, the page reports it in the status line and never opens the dialog, so
    // no script is used.
    EXPECT_EQ(rig->host.status, kStatusNoProgramSelected);
    EXPECT_TRUE(rig->dialogs.editPrograms.empty());

    rig->channelList.SelectRows({0, 1}, 0);
    rig->channelPage.OnChannelItemChanged();
    rig->channelPage.PromptEditPrograms();  // no script: cancelled
    rig->dialogs.editPrograms.push_back([](EditProgramsDialogLogic&) { return true; });
    // OK with every control as shown stores nothing. So neither this nor the cancel above records
    // a step or marks the document modified.
    rig->channelPage.PromptEditPrograms();
    EXPECT_EQ(rig->steps(), 0u);
    EXPECT_FALSE(rig->modified());
}

}  // namespace
}  // namespace sonvik::testing
