// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// "Replace in Names...": the count follows the controls as they change, and
// "Replace All" is one step or a refusal that changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/pages/PageFakes.h"
#include "text/Encoding.h"
#include "ui/logic/ReplaceNamesDialogLogic.h"

namespace sonvik::testing {
namespace {

// Fixture with the CP949 code page, one satellite "Astra HD", three programs and a group "Kids
// HD". The history is reset, so only the test's own replacements count as steps. The fake controls
// are handed to the logic through Controls.
class ReplaceNamesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(text::CodePageByName("CP949", codePage).ok());
        b.StandardLists();
        const int tp = b.Transponder(b.Satellite("Astra HD"), 11494);
        for (const char* name : {"Sport HD", "News hd", "Kino"}) b.Program(name, tp);
        b.Group("Kids HD");
        b.doc->ResetHistory();
        logic = std::make_unique<ReplaceNamesDialogLogic>(*b.doc, codePage);
        ASSERT_TRUE(logic->loaded().ok());
        logic->Show(controls);
    }
    // Types the text one character at a time, calling OnChanged after each, as a user typing
    // would.
    void Type(const std::string& text) {
        find.text.clear();
        for (char c : text) {
            find.text += c;
            logic->OnChanged(controls);
        }
    }

    CodePage codePage;
    DbBuilder b;
    std::unique_ptr<ReplaceNamesDialogLogic> logic;
    FocusTracker focus;
    FakeEdit find{focus, "Find"}, replace{focus, "Replace with"};
    FakeCheck programs{focus, "Programs"}, satellites{focus, "Satellites"},
        groups{focus, "Favourite groups"}, matchCase{focus, "Match case"};
    FakeLabel count;
    ReplaceNamesDialogLogic::Controls controls{&find,   &replace,   &programs, &satellites,
                                               &groups, &matchCase, &count};
};

TEST_F(ReplaceNamesTest, TheCountFollowsEveryChange) {
    EXPECT_TRUE(programs.checked && satellites.checked && groups.checked);
    EXPECT_TRUE(matchCase.checked);
    EXPECT_EQ(count.text, "Enter the text to find.");
    EXPECT_FALSE(logic->CanReplace());

    // Each step changes one control, calls OnChanged and checks the count. With match case, " H"
    // hits Sport HD, Astra HD and Kids HD: 3. Without it, News hd joins: 4. Leaving out groups
    // gives 3, and leaving out satellites gives 2.
    const struct {
        std::function<void()> change;
        std::string shown;
    } steps[] = {
        {[&] { Type(" H"); }, "3 names will change"},
        {[&] { Type(" HD"); }, "3 names will change"},
        {[&] { matchCase.checked = false; }, "4 names will change"},
        {[&] { groups.checked = false; }, "3 names will change"},
        {[&] { satellites.checked = false; }, "2 names will change"},
        {[&] { Type(" HDX"); }, "0 names will change"},
        {[&] { Type(""); }, "Enter the text to find."},
    };
    for (const auto& step : steps) {
        step.change();
        logic->OnChanged(controls);
        EXPECT_EQ(count.text, step.shown);
    }
}

TEST_F(ReplaceNamesTest, ReplaceAllIsOneStepAndARefusalChangesNothing) {
    Type(" HD");
    replace.text = " High Definition";
    logic->OnChanged(controls);
    // " High Definition" does not fit three of the names, so the whole replacement is refused with
    // no step recorded.
    const Status refused = logic->ReplaceAll();
    EXPECT_FALSE(refused.ok());
    EXPECT_EQ(refused.message().substr(0, refused.message().find('\n')),
              "Replace refused: no name was changed, as 3 of them cannot take the replacement:");
    EXPECT_EQ(b.doc->history().StepCount(), 0u);

    // An empty replacement without match case drops " HD" and " hd" from all four names in one
    // step named kStepReplaceInNames.
    replace.text = "";
    matchCase.checked = false;
    logic->OnChanged(controls);
    ASSERT_TRUE(logic->ReplaceAll().changed());
    EXPECT_EQ(NameOf(b.db->programs[0].name, 16), "Sport");
    EXPECT_EQ(NameOf(b.db->programs[1].name, 16), "News");
    EXPECT_EQ(NameOf(b.db->satellites[0].name, 21), "Astra");
    EXPECT_EQ(NameOf(b.db->groups[3].name, 10), "Kids");
    EXPECT_EQ(b.doc->history().StepCount(), 1u);
    EXPECT_EQ(b.doc->history().UndoName(), kStepReplaceInNames);
    // The count reads the names as they are now.
    logic->OnChanged(controls);
    EXPECT_EQ(count.text, "0 names will change");
}

}  // namespace
}  // namespace sonvik::testing
