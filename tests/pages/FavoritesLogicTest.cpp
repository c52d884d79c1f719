// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// Favourite groups: "- >", Add, Rename, Delete and the reordering drag.
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>

#include "tests/pages/PageFakes.h"
#include "ui/logic/PageModel.h"

namespace sonvik::testing {
namespace {

// Tests the channel page's favourite-group logic through a fake page rig: reordering a group by
// drag and by keys, copying programs in, the per-model entry limit, and renaming, adding and
// deleting groups. Each test starts from a database with one satellite, one transponder and six
// programs A–F. It also has three groups: "One" holding A–E, "Two" holding F, and an empty
// "Three". The rig is built on that database and the channel page is refreshed. Tests call the
// page's handlers as the widgets would. They then compare the group's stored entries, the page's
// row map, the fake widgets' contents and the number of recorded undo steps.
class FavoritesTest : public ::testing::Test {
protected:
    void SetUp() override {
        b.StandardLists();
        b.Satellite("S");
        b.Transponder(0, 11000);
        for (const char* name : {"A", "B", "C", "D", "E", "F"}) b.Program(name, 0);
        // The slot returned for "One" is kept because tests index the group table by it, and by
        // first + 1 for "Two".
        first = b.Group("One", {0, 1, 2, 3, 4});
        b.Group("Two", {5});
        b.Group("Three");
        // The rig must be made after the database is complete, and Refresh fills the lists and
        // combo that every test reads.
        rig = std::make_unique<PageRig>(*b.doc);
        rig->channelPage.Refresh();
    }
    const ChannelDatabase& db() const { return *b.db; }
    // Set-up after the pages were made: the history starts again from it.
    template <typename F>
    void Change(F&& change) {
        // Edits made after the rig exists go through the builder, then the history is reset so
        // steps() counts only what the test itself does.
        b.Change(std::forward<F>(change));
        rig->doc.ResetHistory();
    }
    std::vector<int> Entries(int slot) {
        // Copies the slot's first count program indices, so it can be compared directly with the
        // page's favoriteRows.
        const FavoriteGroup& g = db().groups[static_cast<size_t>(slot)];
        return {g.programIndices, g.programIndices + g.count};
    }
    void ChooseGroup(int item) {
        // Setting the index alone does not reach the page; the change handler is called as a
        // user's pick would call it.
        rig->favoriteCombo.SetCurrentIndex(item);
        rig->channelPage.OnFavoriteComboChanged();
    }
    void RenameTo(const std::string& name) {
        // Queues a scripted answer for the next name dialog: it puts the name in and accepts. An
        // unused answer stays in the queue, which RenameWithoutAFavouriteGroupIsRefused relies on.
        rig->dialogs.names.push_back([name](NameDialogLogic& d) {
            d.name = name;
            return true;
        });
    }

    DbBuilder b;
    int first = 0;
    std::unique_ptr<PageRig> rig;
};

struct DragCase {
    int dragRow;
    int dropRow;  // -1: below the last row
    // Letters of the group's programs after the drop, with 'A' for program 0.
    const char* expected;
};
// "Row1To3"; -1 is below the last row, "End".
std::string DragName(int from, int to) {
    // DragName(1, -1) gives "Row1ToEnd" and DragName(4, 0) gives "Row4To0"; it names both the
    // printed parameter and the test instance.
    return "Row" + std::to_string(from) + "To" + (to < 0 ? "End" : std::to_string(to));
}
void PrintTo(const DragCase& c, std::ostream* os) {
    *os << DragName(c.dragRow, c.dropRow);
}
class Drag : public FavoritesTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(Drag, KeepsRowMapGroupAndListInTheSameOrder) {
    const DragCase& c = GetParam();
    ChannelPageLogic& page = rig->channelPage;
    rig->favoriteList.SelectRow(c.dragRow);  // beginning a drag selects the row
    // The item-changed handler lets the page take up the newly selected row before the drag
    // begins.
    page.OnFavoriteItemChanged();
    page.BeginDrag(c.dragRow);
    // A pointer outside the list reports no drop target. Inside over a row it reports one, and
    // that row is highlighted alone.
    EXPECT_FALSE(page.TrackDrag(false, -1));
    EXPECT_TRUE(page.TrackDrag(true, c.dropRow));
    if (c.dropRow >= 0) {
        EXPECT_EQ(rig->favoriteList.highlighted, (std::set<int>{c.dropRow}));
    } else {
        EXPECT_EQ(rig->favoriteList.highlighted.size(),
                  5u);  // every row, as the pointer is on no row
    }
    // true means the drop happens inside the favourite list; afterwards dragging is off and every
    // highlight is cleared.
    page.Drop(true);
    EXPECT_FALSE(page.dragging);
    EXPECT_TRUE(rig->favoriteList.highlighted.empty());

    std::string order;
    // Turns program indices back into letters, so 0, 2, 1 reads "ACB".
    for (int p : page.favoriteRows) order += static_cast<char>('A' + p);
    EXPECT_EQ(order, c.expected);
    // The page's row map, the stored group and the shown cells must all agree after the drop.
    EXPECT_EQ(Entries(first), page.favoriteRows);
    std::vector<std::string> texts;
    for (char ch : order) texts.push_back(std::string("[") + ch + "]");
    EXPECT_EQ(rig->favoriteList.Texts(), texts);
    // A drop that leaves the order as it was records no undo step; any real move records exactly
    // one.
    EXPECT_EQ(rig->steps(), order == "ABCDE" ? 0 : 1);
}

// The dragged row is put before the drop row, and -1 appends it. Row 1 (B) onto row 3 (D) gives
// ACBDE, and row 4 (E) onto row 0 gives EABCD. Row 0 onto row 1, a row onto itself, and the last
// row to the end all leave ABCDE.
INSTANTIATE_TEST_SUITE_P(Cases, Drag,
                         ::testing::Values(DragCase{1, 3, "ACBDE"}, DragCase{3, 1, "ADBCE"},
                                           DragCase{2, 2, "ABCDE"}, DragCase{1, -1, "ACDEB"},
                                           DragCase{4, -1, "ABCDE"}, DragCase{0, 1, "ABCDE"},
                                           DragCase{4, 0, "EABCD"}),
                         [](const auto& param) {
                             return DragName(param.param.dragRow, param.param.dropRow);
                         });

struct KeyMoveCase {
    int row;
    int delta;
    const char* expected;
};
std::string KeyMoveName(const KeyMoveCase& c) {
    // KeyMoveName({2, -1, ...}) gives "Row2Up"; only the sign of delta is used.
    return "Row" + std::to_string(c.row) + (c.delta < 0 ? "Up" : "Down");
}
void PrintTo(const KeyMoveCase& c, std::ostream* os) {
    *os << KeyMoveName(c);
}
class KeyMove : public FavoritesTest, public ::testing::WithParamInterface<KeyMoveCase> {};

TEST_P(KeyMove, MovesTheSelectedRowOnePlace) {
    rig->favoriteList.SelectRow(GetParam().row);
    // Moves the selected row one place in the delta's direction. Row 2 up gives ACBDE and row 2
    // down gives ABDCE, while row 0 up and row 4 down leave the order unchanged.
    rig->channelPage.MoveSelectedFavorite(GetParam().delta);
    std::string order;
    for (int p : rig->channelPage.favoriteRows) order += static_cast<char>('A' + p);
    EXPECT_EQ(order, GetParam().expected);
    EXPECT_EQ(Entries(first), rig->channelPage.favoriteRows);
    // The list still has five rows: a move reorders the rows and never adds or drops one.
    EXPECT_EQ(rig->favoriteList.Texts().size(), 5u);
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyMove,
                         ::testing::Values(KeyMoveCase{2, -1, "ACBDE"}, KeyMoveCase{2, 1, "ABDCE"},
                                           KeyMoveCase{3, 1, "ABCED"}, KeyMoveCase{0, -1, "ABCDE"},
                                           KeyMoveCase{4, 1, "ABCDE"}),
                         [](const auto& param) { return KeyMoveName(param.param); });

TEST_F(FavoritesTest, DropsThatChangeNothing) {
    ChannelPageLogic& page = rig->channelPage;
    // Outside the favourite list.
    rig->favoriteList.SelectRow(1);
    // First case: the pointer leaves the list. TrackDrag reports no target and clears the row
    // highlighted a moment before, and Drop(false) changes nothing.
    page.BeginDrag(1);
    page.TrackDrag(true, 3);
    EXPECT_FALSE(page.TrackDrag(false, -1));
    EXPECT_TRUE(rig->favoriteList.highlighted.empty());
    page.Drop(false);
    // Without a single selected row.
    rig->favoriteList.selection.clear();
    page.BeginDrag(1);
    page.TrackDrag(true, 3);
    page.Drop(true);
    EXPECT_EQ(Entries(first), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(rig->steps(), 0);
}

TEST_F(FavoritesTest, CopyAddsAProgramOnceAndSelectsTheRowAgain) {
    // The favourite row that should be selected again after the copy is set up front.
    rig->channelPage.curFavoriteRow = 1;
    // Channel row 5 is program F, which "One" does not hold yet.
    rig->channelList.SelectRow(5);
    rig->channelPage.CopyToFavoriteGroup();
    // The second copy of F finds it already in the group, so F is added once and only one step is
    // recorded.
    rig->channelPage.CopyToFavoriteGroup();
    EXPECT_EQ(Entries(first), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(rig->favoriteList.rows.back()[0], "[F]");
    // The copy takes the selection back to favourite row 1 and makes the favourite list active.
    // The info fields then show that row's program, B.
    EXPECT_EQ(rig->favoriteList.SelectedRow(), 1);
    EXPECT_EQ(rig->channelPage.activeList, 1);
    EXPECT_EQ(rig->progName.text, "B");
    EXPECT_EQ(rig->steps(), 1);

    rig->channelList.selection.clear();
    rig->channelPage.CopyToFavoriteGroup();
    // With nothing selected in the channel list the copy is refused with a message, and the group
    // is left alone.
    EXPECT_EQ(rig->messages.shown, (std::vector<std::string>{"Select Left"}));
}

struct GroupLimitCase {
    ModelCode model;
    int limit;
};
std::string GroupLimitName(const GroupLimitCase& c) {
    char name[24];
    // Prints the model code in hexadecimal, so each instance gets a name that is a valid test
    // name.
    std::snprintf(name, sizeof name, "Model%X", c.model);
    return name;
}
void PrintTo(const GroupLimitCase& c, std::ostream* os) {
    *os << GroupLimitName(c) << ", " << c.limit << " entries";
}
class GroupLimit : public FavoritesTest, public ::testing::WithParamInterface<GroupLimitCase> {};

TEST_P(GroupLimit, CopyStopsAtTheModelsGroupSlots) {
    // g is a reference into the database, so the later reads of g.count see each change.
    const FavoriteGroup& g = db().groups[static_cast<size_t>(first)];
    Change([&](ChannelDatabase& d) {
        d.activeModel = GetParam().model;
        // Only the count is raised to the limit, so the group looks full for the active model
        // without listing real entries.
        d.groups[static_cast<size_t>(first)].count = static_cast<uint16_t>(GetParam().limit);
    });
    rig->channelList.SelectRow(5);
    rig->channelPage.CopyToFavoriteGroup();
    EXPECT_EQ(g.count, GetParam().limit);
    // A full group refuses the copy, keeps its count, records no step and shows the limit in the
    // status text.
    EXPECT_EQ(rig->host.status, FormatText(kStatusGroupFull, {std::to_string(GetParam().limit)}));
    EXPECT_EQ(rig->steps(), 0);
    Change([&](ChannelDatabase& d) {
        d.groups[static_cast<size_t>(first)].count = static_cast<uint16_t>(GetParam().limit - 1);
    });
    // One slot below the limit, the copy fits and brings the count up to exactly the limit.
    rig->channelPage.CopyToFavoriteGroup();
    EXPECT_EQ(g.count, GetParam().limit);
}

INSTANTIATE_TEST_SUITE_P(Models, GroupLimit,
                         ::testing::Values(GroupLimitCase{kModel400005, 3400},
                                           GroupLimitCase{kModel5, 3900},
                                           GroupLimitCase{kModel600009, 3900}),
                         [](const auto& param) { return GroupLimitName(param.param); });

struct RenameCase {
    const char* name;
    bool accepted;
    // accepted: the rename went through. changes: whether the stored name really changed.
    bool changes;  // the stored bytes differ afterwards: one step recorded
};
void PrintTo(const RenameCase& c, std::ostream* os) {
    *os << '"' << c.name << '"';
}
class Rename : public FavoritesTest, public ::testing::WithParamInterface<RenameCase> {};

TEST_P(Rename, RefusesANameAnotherSlotHas) {
    // Combo item 1 is group "Two", stored at slot first + 1.
    ChooseGroup(1);  // "Two"
    RenameTo(GetParam().name);
    rig->channelPage.PromptRenameGroup();
    // The dialog opens with the group's current name filled in.
    EXPECT_EQ(rig->dialogs.presetNames.back(), "Two");
    const std::string stored =
        NameOf(db().groups[static_cast<size_t>(first + 1)].name, kGroupNameLength);
    if (GetParam().accepted) {
        EXPECT_TRUE(rig->messages.shown.empty());
        // Only the first 10 bytes are compared, because longer names are cut, as "Movies and more"
        // is.
        EXPECT_EQ(stored.substr(0, 10), std::string(GetParam().name).substr(0, 10));
        EXPECT_EQ(rig->favoriteCombo.items[1], stored);
        EXPECT_EQ(rig->favoriteCombo.current, 1);
        // A name identical to the stored one is accepted but records no step.
        EXPECT_EQ(rig->steps(), GetParam().changes ? 1u : 0u);
    } else {
        // A refused name shows one message and leaves the stored name and the history untouched.
        EXPECT_EQ(rig->messages.shown, (std::vector<std::string>{"Name exists"}));
        EXPECT_EQ(stored, "Two");
        EXPECT_EQ(rig->steps(), 0);
    }
}

// "TV", "All" and "One" are refused as names another slot has. "tv" is accepted, so the comparison
// is case-sensitive.
INSTANTIATE_TEST_SUITE_P(Names, Rename,
                         ::testing::Values(RenameCase{"TV", false, false},
                                           RenameCase{"All", false, false},
                                           RenameCase{"One", false, false},
                                           // its own name: accepted, and nothing changed
                                           RenameCase{"Two", true, false},
                                           RenameCase{"tv", true, true},
                                           // cut to 10 bytes, then compared
                                           RenameCase{"Movies and more", true, true}),
                         [](const auto& param) {
                             std::string name;
                             for (const char* c = param.param.name; *c != 0; ++c) {
                                 // Spaces are dropped because test names may not contain them, so
                                 // "Movies and more" becomes "Moviesandmore".
                                 if (*c != ' ') name += *c;
                             }
                             return name;
                         });

TEST_F(FavoritesTest, RenameCutsBeforeADoubleByteCharacterAtTheField) {
    // The cut at the field's length would split the two-byte character, so the whole character is
    // dropped and "ABCDEFGHI" is stored.
    RenameTo(std::string("ABCDEFGHI") + kGa);  // 11 bytes
    rig->channelPage.PromptRenameGroup();
    EXPECT_EQ(NameOf(db().groups[static_cast<size_t>(first)].name, kGroupNameLength), "ABCDEFGHI");
}

TEST_F(FavoritesTest, RenameToTheUnchangedPresetKeepsBytesTheCodePageCannotShow) {
    // Bytes the preset text cannot show are put into "One"'s name, so the dialog presets "G?1".
    const uint8_t odd[4] = {'G', 0xB0, 0xB0, '1'};
    Change([&](ChannelDatabase& d) {
        std::memcpy(d.groups[static_cast<size_t>(first)].name, odd, sizeof odd);
    });
    // The answer accepts the preset as it stands, so the rename must keep the original four bytes
    // instead of storing "G?1", and must record no step.
    rig->dialogs.names.push_back([](NameDialogLogic&) { return true; });  // OK as preset
    rig->channelPage.PromptRenameGroup();
    ASSERT_EQ(rig->dialogs.presetNames.back(), "G?1");
    const uint8_t* name = db().groups[static_cast<size_t>(first)].name;
    EXPECT_EQ(std::vector<uint8_t>(name, name + 4), std::vector<uint8_t>(odd, odd + 4));
    EXPECT_EQ(rig->steps(), 0);
}

TEST_F(FavoritesTest, RenameWithoutAFavouriteGroupIsRefused) {
    // A database with only the standard lists, so it has no favourite group at all.
    DbBuilder bare;
    bare.StandardLists();
    PageRig r(*bare.doc);
    r.channelPage.Refresh();
    r.dialogs.names.push_back([](NameDialogLogic&) { return true; });
    r.channelPage.PromptRenameGroup();
    EXPECT_EQ(r.host.status, kStatusNoGroupToRename);
    // The dialog never opened: its queued answer is still waiting, and slot 3's name stays empty.
    EXPECT_EQ(r.dialogs.names.size(), 1u);
    EXPECT_EQ(bare.db->groups[3].name[0], 0);
}

TEST_F(FavoritesTest, AddAcceptsADuplicateNameAndShowsTheFirstGroupAgain) {
    // Adding is done while "Three" is chosen, to show that the combo then goes back to the first
    // group.
    ChooseGroup(2);
    RenameTo("One");
    rig->channelPage.PromptAddGroup();
    // A duplicate name is allowed when adding: the new group joins the combo's end as a second
    // "One".
    EXPECT_EQ(rig->favoriteCombo.items, (std::vector<std::string>{"One", "Two", "Three", "One"}));
    EXPECT_EQ(rig->favoriteCombo.current, 0);
    EXPECT_EQ(rig->channelPage.curGroup, first);
    EXPECT_EQ(rig->steps(), 1);

    // Capping maxGroups at the present count makes the next add exceed the table.
    Change([](ChannelDatabase& d) { d.capacity.maxGroups = static_cast<uint32_t>(d.groupCount); });
    RenameTo("Full");
    rig->channelPage.PromptAddGroup();
    // The refused add leaves four combo items and records no step.
    EXPECT_EQ(rig->favoriteCombo.Count(), 4);
    EXPECT_EQ(rig->steps(), 0);
    // The operation's refusal, in the status bar like the other full tables.
    const std::string groups = std::to_string(db().groupCount);
    EXPECT_EQ(rig->host.status,
              "the database already holds " + groups + " groups; model 5 holds at most " + groups);
}

struct DeleteGroupCase {
    int chosenItem;
    int currentAfter;  // combo item
    std::vector<std::string> remaining;
};
void PrintTo(const DeleteGroupCase& c, std::ostream* os) {
    *os << "item " << c.chosenItem;
}
class DeleteGroupRows : public FavoritesTest,
                        public ::testing::WithParamInterface<DeleteGroupCase> {};

TEST_P(DeleteGroupRows, ThePreviousGroupBecomesCurrent) {
    ChooseGroup(GetParam().chosenItem);
    rig->channelPage.DeleteCurrentGroup();
    // The chosen group is gone, and the ones after it move up one combo item.
    EXPECT_EQ(rig->favoriteCombo.items, GetParam().remaining);
    EXPECT_EQ(rig->favoriteCombo.current, GetParam().currentAfter);
    // curGroup tracks the combo: group slots follow item order from first.
    EXPECT_EQ(rig->channelPage.curGroup, first + GetParam().currentAfter);
    EXPECT_EQ(rig->steps(), 1);
}

// Deleting item 2 makes item 1 current, and deleting item 1 makes item 0 current. Deleting item 0,
// which has nothing before it, keeps item 0, which is now "Two".
INSTANTIATE_TEST_SUITE_P(Cases, DeleteGroupRows,
                         ::testing::Values(DeleteGroupCase{2, 1, {"One", "Two"}},
                                           DeleteGroupCase{0, 0, {"Two", "Three"}},
                                           DeleteGroupCase{1, 0, {"One", "Three"}}),
                         [](const auto& param) {
                             return "Item" + std::to_string(param.param.chosenItem);
                         });

TEST_F(FavoritesTest, DeleteNeverTouchesTheFixedLists) {
    DbBuilder bare;
    bare.StandardLists();
    PageRig r(*bare.doc);
    r.channelPage.Refresh();
    // After Refresh on a database with no favourite group, curGroup is 3. Slot 3 is not below
    // groupCount, so the delete does nothing.
    r.channelPage.DeleteCurrentGroup();  // curGroup 3 >= groupCount: nothing
    // Slot 0 is one of the standard lists, and the delete refuses it as well.
    r.channelPage.curGroup = 0;
    r.channelPage.DeleteCurrentGroup();
    EXPECT_EQ(bare.db->groupCount, 3);
    EXPECT_EQ(r.steps(), 0);
}

}  // namespace
}  // namespace sonvik::testing
