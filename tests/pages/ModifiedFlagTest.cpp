// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// Every page action that changes the database marks the document modified,
// and one that changes nothing leaves the flag alone.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>

#include "tests/pages/PageFakes.h"

namespace sonvik::testing {
namespace {

// Builds the database first and the pages after it, because PageRig resets the document's history.
// Every case then starts unmodified. The builder's own steps would count as edits if the pages
// came first. The lists are standard slots 0 to 2, then satellites S0 and S1, transponders 0 and 1
// on them, and programs A, B and C on transponder 0. Fav lands in slot 3 and holds programs 0, 1
// and 2.
struct Rig {
    Rig() {
        b.StandardLists();
        b.Satellite("S0");
        b.Satellite("S1");
        b.Transponder(0, 11000);
        b.Transponder(1, 12000);
        for (const char* name : {"A", "B", "C"}) b.Program(name, 0);
        b.Group("Fav", {0, 1, 2});
        pages = std::make_unique<PageRig>(*b.doc);
        pages->satellitePage.Refresh();
        pages->channelPage.Refresh();
    }
    DbBuilder b;
    std::unique_ptr<PageRig> pages;
};

// Name labels failures and, stripped to letters and digits, the test name. Changes is the expected
// modified flag after action has run on a fresh rig.
struct ActionCase {
    const char* name;
    std::function<void(PageRig&)> action;
    bool changes;
};

// Lets gtest print a case by its name rather than dumping the struct's bytes, which include a
// std::function.
void PrintTo(const ActionCase& c, std::ostream* os) {
    *os << c.name;
}

class ModifiedFlag : public ::testing::TestWithParam<ActionCase> {};

// A new Rig per case, so no case inherits another's history or selection.
TEST_P(ModifiedFlag, FollowsWhetherTheDatabaseChanged) {
    Rig rig;
    GetParam().action(*rig.pages);
    EXPECT_EQ(rig.pages->modified(), GetParam().changes) << GetParam().name;
}

// Selects the row and then calls the page's change handler, as the view's selection signal would,
// so the page takes up that program.
void SelectChannel(PageRig& r, int row) {
    r.channelList.SelectRow(row);
    r.channelPage.OnChannelItemChanged();
}
void SelectFavorite(PageRig& r, int row) {
    r.favoriteList.SelectRow(row);
    r.channelPage.OnFavoriteItemChanged();
}
// Fills in the name as if typed and accepts the dialog.
bool Answer(NameDialogLogic& d, const char* name) {
    d.name = name;
    return true;
}

INSTANTIATE_TEST_SUITE_P(
    Actions, ModifiedFlag,
    ::testing::Values(
        ActionCase{"delete satellite", [](PageRig& r) { r.satellitePage.DeleteCurrentSatellite(); }, true},
        ActionCase{"delete transponder",
                   [](PageRig& r) {
                       r.tpList.SelectRow(0);
                       r.satellitePage.DeleteSelectedTransponder();
                   },
                   true},
        ActionCase{"edit transponder",
                   [](PageRig& r) {
                       r.tpList.SelectRow(0);
                       // Queued before the prompt, which pops it. Symbol rate 1 differs from the
                       // 27500 the builder gave every transponder.
                       r.dialogs.transponders.push_back([](TransponderInfoDialogLogic& d) {
                           d.symbolRate = 1;
                           return true;
                       });
                       r.satellitePage.PromptTransponder(false);
                   },
                   true},
        ActionCase{"edit transponder without a change",
                   [](PageRig& r) {
                       r.tpList.SelectRow(0);
                       // Accepts the dialog without touching a field, so every value equals the
                       // stored one.
                       r.dialogs.transponders.push_back(
                           [](TransponderInfoDialogLogic&) { return true; });
                       r.satellitePage.PromptTransponder(false);
                   },
                   false},
        ActionCase{"Update with a new frequency",
                   [](PageRig& r) {
                       // The builder set the low LNB frequency to 9750, so 9751 is a real change.
                       r.low.text = "9751";
                       r.satellitePage.ApplySatelliteInfo();
                   },
                   true},
        ActionCase{"Update without a change", [](PageRig& r) { r.satellitePage.ApplySatelliteInfo(); },
                   false},
        ActionCase{"UPDATE with a new PID",
                   [](PageRig& r) {
                       SelectChannel(r, 1);
                       // Sets a new PMT PID of 77 on the loaded program before applying.
                       r.pmt.text = "77";
                       r.channelPage.ApplyProgramInfo();
                   },
                   true},
        ActionCase{"UPDATE without a change",
                   [](PageRig& r) {
                       SelectChannel(r, 1);
                       r.channelPage.ApplyProgramInfo();
                   },
                   false},
        ActionCase{"Add Program",
                   [](PageRig& r) {
                       r.dialogs.programs.push_back([](ProgramInfoDialogLogic& d) {
                           // Picks transponder 1 for the new program.
                           d.chosenTransponder = 1;
                           return true;
                       });
                       r.channelPage.PromptAddProgram();
                   },
                   true},
        ActionCase{"Delete Program (TV list)",
                   [](PageRig& r) {
                       SelectChannel(r, 1);
                       r.channelPage.DeleteSelectedProgram();
                   },
                   true},
        ActionCase{"Delete Program (favourite list)",
                   [](PageRig& r) {
                       SelectFavorite(r, 1);
                       r.channelPage.DeleteSelectedProgram();
                   },
                   true},
        ActionCase{"- > of a program already there",
                   [](PageRig& r) {
                       // Fav already holds all three programs, so copying any channel row adds
                       // nothing.
                       r.channelList.SelectRow(0);
                       r.channelPage.CopyToFavoriteGroup();
                   },
                   false},
        ActionCase{"Delete group", [](PageRig& r) { r.channelPage.DeleteCurrentGroup(); }, true},
        ActionCase{"Rename group",
                   [](PageRig& r) {
                       r.dialogs.names.push_back(
                           [](NameDialogLogic& d) { return Answer(d, "Films"); });
                       r.channelPage.PromptRenameGroup();
                   },
                   true},
        ActionCase{"drag onto another row",
                   [](PageRig& r) {
                       // Drags favourite row 2 onto row 0, then drops it, which reorders the
                       // group.
                       SelectFavorite(r, 2);
                       r.channelPage.BeginDrag(2);
                       r.channelPage.TrackDrag(true, 0);
                       r.channelPage.Drop(true);
                   },
                   true},
        ActionCase{"cancelled Add Satellite", [](PageRig& r) { r.satellitePage.PromptAddSatellite(); },
                   false}),
    [](const ::testing::TestParamInfo<ActionCase>& param) {
        // Keeps only letters and digits, with case preserved, since gtest names allow nothing
        // else. "- > of a program already there" becomes "ofaprogramalreadythere". "Update…" and
        // "UPDATE…" stay distinct because case is kept.
        std::string name;
        for (const char* c = param.param.name; *c != 0; ++c) {
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        }
        return name;
    });

}  // namespace
}  // namespace sonvik::testing
