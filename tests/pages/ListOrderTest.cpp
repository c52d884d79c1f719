// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// Putting the TV/Radio list and the favourite list in order: moves, sorts and
// the drag over several selected rows, each one step of the history.
#include <gtest/gtest.h>

#include <numeric>
#include <ostream>
#include <string>

#include "tests/pages/PageFakes.h"
#include "ui/logic/PageModel.h"

namespace sonvik::testing {
namespace {

using Move = ChannelPageLogic::Move;

// Programs "A" to "E" in the TV list in that order; "Fav" holds them backwards.
class ListOrderTest : public ::testing::Test {
protected:
    // Builds five programs, A to E, on one transponder of satellite "S". "Fav" lists them
    // backwards and "One" holds only C. The page is created and refreshed only after the database
    // is complete, so its fake lists start from this content.
    void SetUp() override {
        b.StandardLists();
        b.Satellite("S");
        b.Transponder(0, 11000);
        for (const char* name : {"A", "B", "C", "D", "E"}) b.Program(name, 0);
        fav = b.Group("Fav", {4, 3, 2, 1, 0});
        b.Group("One", {2});
        rig = std::make_unique<PageRig>(*b.doc);
        rig->channelPage.Refresh();
    }
    // The group's programs as letters.
    std::string Order(int slot) const {
        // Turns each program index into a letter, so index 0 reads "A". This is meaningful only
        // while the group holds the first 26 programs, which every caller here keeps to.
        const FavoriteGroup& g = b.db->groups[static_cast<size_t>(slot)];
        std::string order;
        for (int i = 0; i < g.count; ++i) order += static_cast<char>('A' + g.programIndices[i]);
        return order;
    }
    static std::string Shown(const FakeList& list) {
        std::string shown;
        // Rows are shown in brackets, such as "[A]", so the first and last characters are dropped.
        // The whole list then reads as one string, such as "ABCDE".
        for (const std::string& text : list.Texts()) shown += text.substr(1, text.size() - 2);
        return shown;
    }
    FakeList& ListOf(int list) {
        // Any list number other than kFavoriteList gives the TV/Radio view.
        return list == ChannelPageLogic::kFavoriteList ? rig->favoriteList : rig->channelList;
    }
    // Selects the rows in the fake view first and only then activates that list. The page
    // therefore sees the selection and current row of the list it is told to act on.
    void Select(int list, const std::vector<int>& rows, int current) {
        ListOf(list).SelectRows(rows, current);
        rig->channelPage.ActivateList(list);
    }

    DbBuilder b;
    // The slot b.Group returned for "Fav". "One" was added right after it, and the Moves test
    // reaches it as fav + 1.
    int fav = 0;
    std::unique_ptr<PageRig> rig;
};

// One row of the Moves table. For "Move To Position..." the `move` field is not used, so those
// cases carry kTop as filler. `order` is the expected letters afterwards and `selectedAfter` the
// rows expected to be selected.
struct MoveCase {
    const char* name;
    int list;
    int group;  // favourite combo item: 0 "Fav", 1 "One" (a group of one)
    std::vector<int> rows;
    Move move;
    int position;  // from 1; 0: `move` instead of "Move To Position..."
    const char* order;
    std::vector<int> selectedAfter;
};

// gtest prints a parameter with this overload, so each case reports its name.
void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}
class Moves : public ListOrderTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(Moves, MoveTheSelectedRowsAsOneStepAndKeepThemSelected) {
    const MoveCase& c = GetParam();
    // Switching the favourite combo to "One" and telling the page makes the favourite list show
    // that group before anything is selected.
    if (c.group != 0) {
        rig->favoriteCombo.SetCurrentIndex(c.group);
        rig->channelPage.OnFavoriteComboChanged();
    }
    // The favourite list edits the group chosen in the combo, at fav + its combo index. The TV
    // list always edits kTvListSlot.
    const int slot = c.list == ChannelPageLogic::kFavoriteList ? fav + c.group : kTvListSlot;
    const std::string before = Order(slot);
    // The last selected row is made current. The check on progName below expects the "Info." group
    // to follow this row.
    Select(c.list, c.rows, c.rows.back());
    if (c.position > 0) {
        // The fake dialog answers with this callback. It checks that the dialog offers the list's
        // length and the first selected row as a 1-based position, then sets the requested
        // position and returns true, as pressing OK would.
        rig->dialogs.positions.push_back([&](PositionDialogLogic& d) {
            EXPECT_EQ(d.count, static_cast<int>(before.size()));
            EXPECT_EQ(d.position, c.rows.front() + 1);  // where the first one is now
            d.position = c.position;
            return true;
        });
        rig->channelPage.PromptMoveToPosition(c.list);
    } else {
        rig->channelPage.MoveSelected(c.list, c.move);
    }

    EXPECT_EQ(Order(slot), c.order);
    EXPECT_EQ(Shown(ListOf(c.list)), c.order);
    EXPECT_EQ(ListOf(c.list).SelectedRows(), c.selectedAfter);
    // A move that leaves the order as it was, such as the first row moving up, must record no step
    // at all.
    const bool changed = before != c.order;
    ASSERT_EQ(rig->steps(), changed ? 1u : 0u);
    // The "Info." group follows the current row to its new place.
    const char moved = before[static_cast<size_t>(c.rows.back())];
    EXPECT_EQ(rig->progName.text, std::string(1, moved));
    // A changed order is one step, so a single Undo must restore the whole previous order.
    if (changed) {
        ASSERT_TRUE(rig->doc.Undo());
        EXPECT_EQ(Order(slot), before);
    }
}

constexpr int kTv = ChannelPageLogic::kChannelList;
constexpr int kFav = ChannelPageLogic::kFavoriteList;

// Worked cases. With A and B selected, Down moves both past C, giving "CABDE", and the selection
// becomes rows 1 and 2. With A and C selected, Up leaves A at the top and moves C past B, giving
// "ACBDE". Position 2 for A and E places them together from the second place: "BAECD". "Fav"
// starts as "EDCBA", so moving its row 4 (A) to the top gives "AEDCB". A group of one never
// changes, so it records no step.
INSTANTIATE_TEST_SUITE_P(
    Cases, Moves,
    ::testing::Values(
        MoveCase{"UpFromTheMiddle", kTv, 0, {2}, Move::kUp, 0, "ACBDE", {1}},
        MoveCase{"UpFromTheFirstRow", kTv, 0, {0}, Move::kUp, 0, "ABCDE", {0}},
        MoveCase{"DownFromTheLastRow", kTv, 0, {4}, Move::kDown, 0, "ABCDE", {4}},
        MoveCase{"TwoNeighboursDownTogether", kTv, 0, {0, 1}, Move::kDown, 0, "CABDE", {1, 2}},
        MoveCase{"ScatteredRowsUpPastTheFirst", kTv, 0, {0, 2}, Move::kUp, 0, "ACBDE", {0, 1}},
        MoveCase{"ScatteredRowsToTheTop", kTv, 0, {1, 3}, Move::kTop, 0, "BDACE", {0, 1}},
        MoveCase{"ScatteredRowsToTheBottom", kTv, 0, {1, 3}, Move::kBottom, 0, "ACEBD", {3, 4}},
        MoveCase{"TheWholeListToTheTop",
                 kTv,
                 0,
                 {0, 1, 2, 3, 4},
                 Move::kTop,
                 0,
                 "ABCDE",
                 {0, 1, 2, 3, 4}},
        MoveCase{"ToPositionThree", kTv, 0, {0}, Move::kTop, 3, "BCADE", {2}},
        MoveCase{"ScatteredRowsToPositionTwo", kTv, 0, {0, 4}, Move::kTop, 2, "BAECD", {1, 2}},
        MoveCase{"ToTheLastPosition", kTv, 0, {1}, Move::kTop, 5, "ACDEB", {4}},
        MoveCase{"FavouriteLastRowToTheTop", kFav, 0, {4}, Move::kTop, 0, "AEDCB", {0}},
        MoveCase{"FavouriteDown", kFav, 0, {1, 2}, Move::kDown, 0, "EBDCA", {2, 3}},
        MoveCase{"AGroupOfOneUp", kFav, 1, {0}, Move::kUp, 0, "C", {0}},
        MoveCase{"AGroupOfOneToTheBottom", kFav, 1, {0}, Move::kBottom, 0, "C", {0}}),
    [](const ::testing::TestParamInfo<MoveCase>& c) { return std::string(c.param.name); });

TEST_F(ListOrderTest, MovingWithNothingSelectedDoesNothing) {
    // With no row selected, neither call may change anything or open the position dialog.
    rig->channelPage.MoveSelected(kTv, Move::kTop);
    rig->channelPage.PromptMoveToPosition(kTv);
    EXPECT_TRUE(rig->dialogs.positions.empty());  // never asked
    EXPECT_EQ(rig->steps(), 0u);
}

TEST_F(ListOrderTest, ACancelledPositionDialogChangesNothing) {
    Select(kTv, {3}, 3);
    // A callback that returns false stands for Cancel. The order must stay as it was and no step
    // may be recorded.
    rig->dialogs.positions.push_back([](PositionDialogLogic&) { return false; });
    rig->channelPage.PromptMoveToPosition(kTv);
    EXPECT_EQ(Order(kTvListSlot), "ABCDE");
    EXPECT_EQ(rig->steps(), 0u);
}

// Under a filter the rows between the shown ones are hidden: a move or a drag
// would have to guess where among them the rows land.
TEST_F(ListOrderTest, MovesAndDragsAreRefusedWhileAFilterHidesRows) {
    // The filter matches without regard to case: "c" shows the program named "C".
    rig->channelPage.SetFilter(kTv, "c");
    ASSERT_EQ(Shown(rig->channelList), "C");
    Select(kTv, {0}, 0);
    rig->channelPage.MoveSelected(kTv, Move::kTop);
    EXPECT_EQ(rig->host.status, kStatusMoveFiltered);
    // The status is cleared after the refused move, so the next check proves that the refused drag
    // sets it again by itself.
    rig->host.status.clear();
    EXPECT_FALSE(rig->channelPage.BeginDrag(0, kTv));
    EXPECT_FALSE(rig->channelPage.dragging);
    EXPECT_EQ(rig->host.status, kStatusMoveFiltered);
    EXPECT_EQ(Order(kTvListSlot), "ABCDE");
    EXPECT_EQ(rig->steps(), 0u);
}

// The TV list reorders by drag exactly as the favourite list does; a drag
// that begins on one of several selected rows takes all of them along.
struct DragCase {
    // `selected` is the selection before the drag. `dragRow` is the row the drag starts on and is
    // also made current. `dropRow` is the row under the pointer at the drop.
    const char* name;
    int list;
    std::vector<int> selected;
    int dragRow;
    int dropRow;  // -1: below the last row
    const char* order;
};
void PrintTo(const DragCase& c, std::ostream* os) {
    *os << c.name;
}
class MultiDrag : public ListOrderTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(MultiDrag, DropsTheDraggedRowsBeforeTheRowUnderThePointer) {
    const DragCase& c = GetParam();
    ChannelPageLogic& page = rig->channelPage;
    // The selection is made with the drag row as the current row before the drag begins, as a
    // press on that row would leave it.
    Select(c.list, c.selected, c.dragRow);
    ASSERT_TRUE(page.BeginDrag(c.dragRow, c.list));
    // Every case expects TrackDrag to return true, including the drop onto a dragged row that
    // changes nothing.
    EXPECT_TRUE(page.TrackDrag(true, c.dropRow));
    page.Drop(true);
    EXPECT_FALSE(page.dragging);
    const int slot = c.list == kFav ? fav : kTvListSlot;
    EXPECT_EQ(Order(slot), c.order);
    EXPECT_EQ(Shown(ListOf(c.list)), c.order);
    // After the drop no row may stay marked as the drop target.
    EXPECT_TRUE(ListOf(c.list).highlighted.empty());
}

// Worked cases. Dragging B onto row 3 (D) drops it before D: "ACBDE". Dragging A and C below the
// last row gives "BDEAC". The selection is A and B, but a drag from E takes E alone, so it lands
// before A: "EABCD". "Fav" reads "EDCBA", and its rows 0 and 1 (E, D) dropped below the last give
// "CBAED".
INSTANTIATE_TEST_SUITE_P(
    Cases, MultiDrag,
    ::testing::Values(DragCase{"OneRowDown", kTv, {1}, 1, 3, "ACBDE"},
                      DragCase{"OneRowUp", kTv, {3}, 3, 1, "ADBCE"},
                      DragCase{"TwoRowsToTheTop", kTv, {1, 3}, 3, 0, "BDACE"},
                      DragCase{"TwoRowsBelowTheLast", kTv, {0, 2}, 0, -1, "BDEAC"},
                      // onto one of the dragged rows: nothing
                      DragCase{"OntoADraggedRow", kTv, {1, 3}, 1, 3, "ABCDE"},
                      // a drag from outside the selection: that row alone
                      DragCase{"FromOutsideTheSelection", kTv, {0, 1}, 4, 0, "EABCD"},
                      DragCase{"FavoritesBelowTheLast", kFav, {0, 1}, 1, -1, "CBAED"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(ListOrderTest, AMoveOfThousandsOfEntriesKeepsEveryEntry) {
    // Fills the TV list up to kMaxPrograms. Each added program is named "P" followed by its index.
    for (int p = 5; p < kMaxPrograms; ++p) {
        // Appended, not "P" + ...: GCC 12 misreads that at -O3 as an overlapping copy.
        std::string name = "P";
        b.Program(name.append(std::to_string(p)), 0);
    }
    // Building the extra programs recorded steps, so the history is reset before the step count is
    // checked at the end.
    rig->doc.ResetHistory();
    rig->channelPage.Refresh();
    ASSERT_EQ(rig->channelList.RowCount(), kMaxPrograms);
    Select(kTv, {kMaxPrograms - 1}, kMaxPrograms - 1);
    rig->channelPage.MoveSelected(kTv, Move::kTop);
    const FavoriteGroup& tv = b.db->groups[kTvListSlot];
    ASSERT_EQ(tv.count, kMaxPrograms);
    // Moving the last entry to the top shifts every other entry down by one. Index 0 moves to
    // position 1, and index kMaxPrograms - 2 ends up last.
    EXPECT_EQ(tv.programIndices[0], kMaxPrograms - 1);
    EXPECT_EQ(tv.programIndices[1], 0);
    EXPECT_EQ(tv.programIndices[kMaxPrograms - 1], kMaxPrograms - 2);
    // The top row now shows the program that was last, named after its index kMaxPrograms - 1.
    EXPECT_EQ(rig->channelList.rows[0][0], "[P3899]");
    EXPECT_EQ(rig->channelList.SelectedRows(), std::vector<int>{0});
    // Every row selected: the whole list moves nowhere.
    std::vector<int> all(kMaxPrograms);
    std::iota(all.begin(), all.end(), 0);
    Select(kTv, all, 0);
    // With every row selected, moving to the bottom leaves the order unchanged. The step count
    // therefore stays at the single step from the move to the top.
    rig->channelPage.MoveSelected(kTv, Move::kBottom);
    EXPECT_EQ(rig->steps(), 1u);
}

// ---- sorts

class SortTest : public ::testing::Test {
protected:
    // Two satellites with two transponders each. t11000h and t11000v share satellite 0 and 11000
    // and differ only in the last argument, which lets the satellite-and-frequency sort show its
    // last key. The programs are listed so that no sort key leaves them in index order.
    void SetUp() override {
        b.StandardLists();
        b.Satellite("S0");
        b.Satellite("S1");
        const int t12000 = b.Transponder(1, 12000);
        const int t11000h = b.Transponder(0, 11000, 27500, 1);
        const int t11500 = b.Transponder(1, 11500);
        const int t11000v = b.Transponder(0, 11000, 27500, 0);
        struct {
            const char* name;
            int transponder;
            uint16_t sid;
        } programs[] = {{"delta", t12000, 30},
                        {"Alpha", t11000h, 20},
                        {"charlie", t11500, 10},
                        {"Bravo", t11000v, 20},
                        {"alpha", t11000v, 5}};
        for (const auto& p : programs) {
            const int index = b.Program(p.name, p.transponder);
            // The service ID is set after the program exists, using the index b.Program returned
            // for it. "Alpha" and "Bravo" both get 20, so the ServiceId sort has a tie to keep
            // stable.
            b.Change([&](ChannelDatabase& d) { d.programs[size_t(index)].serviceId = p.sid; });
        }
        b.Group("Fav", {0, 1, 2, 3, 4});
        rig = std::make_unique<PageRig>(*b.doc);
        rig->channelPage.Refresh();
    }
    // The group's program indices in list order.
    std::vector<int> Entries(int slot) const {
        const FavoriteGroup& g = b.db->groups[static_cast<size_t>(slot)];
        return {g.programIndices, g.programIndices + g.count};
    }

    DbBuilder b;
    std::unique_ptr<PageRig> rig;
};

struct SortCase {
    SortBy by;
    std::vector<int> order;
};
// Gives each sort a readable name, used both for printing a case and for naming the test.
std::string SortName(SortBy by) {
    switch (by) {
        case SortBy::kName:
            return "Name";
        case SortBy::kSatelliteAndFrequency:
            return "SatelliteAndFrequency";
        case SortBy::kServiceId:
            return "ServiceId";
    }
    // Reached only for a value outside the three enumerators, which then gets an empty name.
    return {};
}
void PrintTo(const SortCase& c, std::ostream* os) {
    *os << SortName(c.by);
}
class Sorts : public SortTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(Sorts, SortTheShownSlotStableAsOneStep) {
    // The TV list and "Fav" both start as 0..4, so the same expected order holds for each. "Fav"
    // is read from slot 3.
    for (int list : {kTv, kFav}) {
        const int slot = list == kFav ? 3 : kTvListSlot;
        FakeList& view = list == kFav ? rig->favoriteList : rig->channelList;
        // The selected program ("delta") stays selected wherever it goes.
        view.SelectRows({0}, 0);
        rig->channelPage.ActivateList(list);
        // Counted per list, because the TV sort has already added a step by the time "Fav" is
        // sorted.
        const size_t steps = rig->steps();
        rig->channelPage.SortList(list, GetParam().by);
        EXPECT_EQ(Entries(slot), GetParam().order) << list;
        EXPECT_EQ(rig->steps(), steps + 1);
        // Where "delta" (index 0) lands in the expected order. For ServiceId, {4, 2, 1, 3, 0} puts
        // it at row 4, so row 4 must be the selected one.
        const auto at = std::find(GetParam().order.begin(), GetParam().order.end(), 0) -
                        GetParam().order.begin();
        EXPECT_EQ(view.SelectedRows(), std::vector<int>{static_cast<int>(at)});
        EXPECT_EQ(rig->progName.text, "delta");
    }
    // Sorting the TV list and "Fav" leaves Radio empty and the all-programs slot in its original
    // order.
    EXPECT_EQ(Entries(kRadioListSlot), std::vector<int>{});
    EXPECT_EQ(Entries(kAllProgramsSlot), (std::vector<int>{0, 1, 2, 3, 4}));
}

// Name: "Alpha" (1) and "alpha" (4) fold to equal keys and keep their order, then Bravo (3),
// charlie (2), delta (0). Satellite and frequency: Bravo (3) and alpha (4) share t11000v, whose
// last argument 0 puts it before t11000h. They keep their order, followed by Alpha (1) and then
// satellite 1's 11500 (2) and 12000 (0). ServiceId: 5, 10, 20, 20, 30, with Alpha before Bravo at
// 20.
INSTANTIATE_TEST_SUITE_P(By, Sorts,
                         ::testing::Values(
                             // case-folded names; "Alpha" before "alpha" as they stood
                             SortCase{SortBy::kName, {1, 4, 3, 2, 0}},
                             // satellite, then frequency, then polarization
                             SortCase{SortBy::kSatelliteAndFrequency, {3, 4, 1, 2, 0}},
                             SortCase{SortBy::kServiceId, {4, 2, 1, 3, 0}}),
                         [](const auto& param) { return SortName(param.param.by); });

// A sort needs no positions among hidden rows: it sorts the whole list, and
// the filter shows its rows in the new order.
TEST_F(SortTest, AFilteredListSortsEveryEntry) {
    // An upper-case filter still matches both "Alpha" and "alpha".
    rig->channelPage.SetFilter(kTv, "ALPHA");
    ASSERT_EQ(rig->channelList.Texts(), (std::vector<std::string>{"[Alpha]", "[alpha]"}));
    rig->channelPage.SortList(kTv, SortBy::kServiceId);
    EXPECT_EQ(Entries(kTvListSlot), (std::vector<int>{4, 2, 1, 3, 0}));
    EXPECT_EQ(rig->channelList.Texts(), (std::vector<std::string>{"[alpha]", "[Alpha]"}));
    // channelRows maps each shown row to its program index: "alpha" (4) now comes before "Alpha"
    // (1).
    EXPECT_EQ(rig->channelPage.channelRows, (std::vector<int>{4, 1}));
}

TEST_F(SortTest, ASortedListSortsAgainWithoutAStep) {
    // The second sort finds the list already in order and must add no step.
    rig->channelPage.SortList(kTv, SortBy::kServiceId);
    rig->channelPage.SortList(kTv, SortBy::kServiceId);
    EXPECT_EQ(rig->steps(), 1u);
}

}  // namespace
}  // namespace sonvik::testing
