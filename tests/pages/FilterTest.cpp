// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// Find as you type and several selected rows: every command reaches the
// record of the row the user chose, whatever the filter hides.
#include <gtest/gtest.h>

#include "tests/pages/PageFakes.h"
#include "ui/logic/ListRows.h"
#include "ui/logic/PageModel.h"

namespace sonvik::testing {
namespace {

// Tests how filtering and multiple selection work with the page logic. ListRows is tested alone
// for case-insensitive matching of UTF-8 names, for bringing back a hidden current row, and for
// reordering. The fixture builds four satellites, transponders, five programs and the group "Fav".
// Its tests check that the channel, favourite, satellite and transponder row maps turn each shown
// row back into its record index. That is how update, copy, delete and remove reach the record the
// user chose. The last tests cover several selected rows and their one-step delete, copy, remove
// and reload.
constexpr int kTv = ChannelPageLogic::kChannelList;
constexpr int kFav = ChannelPageLogic::kFavoriteList;

TEST(ListRowsTest, KeepsTheEntriesWhoseNameContainsTheTextInAnyCase) {
    // Rows made with true show each name in brackets, as Cell(1, 0) shows.
    ListRows rows(true);
    rows.Assign({7, 8, 9, 10}, {"\xC3\x84rzte TV", "News", "\xC3\xA4rzte", "SPORT"});
    // SetFilter returns the current row after filtering, and -1 here since none was given. "ÄR"
    // matches "Ärzte TV" and "ärzte" in either case.
    EXPECT_EQ(rows.SetFilter("\xC3\x84R", -1), -1);  // "ÄR" finds "Ärzte" and "ärzte"
    EXPECT_EQ(rows.rows, (std::vector<int>{7, 9}));
    EXPECT_EQ(rows.Cell(1, 0), "[\xC3\xA4rzte]");
    // Shown row 1 is entry 2, record 9. Entry 1 ("News") is hidden, so it has no row.
    EXPECT_EQ(rows.EntryOf(1), 2);
    EXPECT_EQ(rows.RowOfEntry(1), -1);
    rows.SetFilter("", -1);
    EXPECT_EQ(rows.rows, (std::vector<int>{7, 8, 9, 10}));
}

TEST(ListRowsTest, ACurrentRowTheFilterHidesComesBackWithIt) {
    ListRows rows(false);
    rows.Assign({0, 1, 2}, {"11000", "11500", "12000"});
    EXPECT_EQ(rows.SetFilter("15", 2), -1);  // row 2 ("12000") hidden
    // The row hidden by "15" is still remembered as current, and a filter that shows it again
    // returns its row, 2.
    EXPECT_EQ(rows.SetFilter("1", -1), 2);   // back at its row
}

TEST(ListRowsTest, AReorderCarriesEachNameWithItsItemRepeatsIncluded) {
    ListRows rows(true);
    rows.Assign({5, 6, 5, 7}, {"five", "six", "five again", "seven"});
    const std::vector<int> place = rows.Reorder({7, 5, 5, 6});
    // place[i] is the new position of old row i: old row 0 (first 5) goes to 1, old row 2 (second
    // 5) to 2, and 7 to 0. Repeated items keep their order, so "five again" stays with the second
    // 5.
    EXPECT_EQ(place, (std::vector<int>{1, 3, 2, 0}));
    EXPECT_EQ(rows.Cell(2, 0), "[five again]");
    // A list that is not the same items with the same repeats is refused with an empty result.
    EXPECT_TRUE(rows.Reorder({7, 5, 6, 6}).empty());  // not the same entries
}

// TV list: "Sport 1", "News", "sport 2", "Movies", "SPORTS HD"; "Fav" holds
// News, sport 2 and Movies.
class FilterTest : public ::testing::Test {
protected:
    void SetUp() override {
        b.StandardLists();
        b.Satellite("Astra");
        b.Satellite("Hotbird");
        b.Satellite("Eutelsat");
        b.Satellite("Hot Bird 2");
        b.Transponder(0, 11000);
        // Satellite 0 gets one transponder and satellite 3 ("Hot Bird 2") gets three; the programs
        // all sit on transponder 0.
        b.Transponder(3, 11500);
        b.Transponder(3, 12150);
        b.Transponder(3, 11151);
        for (const char* name : {"Sport 1", "News", "sport 2", "Movies", "SPORTS HD"}) {
            b.Program(name, 0);
        }
        // "Fav" holds programs 1, 2 and 3: News, sport 2 and Movies.
        fav = b.Group("Fav", {1, 2, 3});
        rig = std::make_unique<PageRig>(*b.doc);
        rig->satellitePage.Refresh();
        rig->channelPage.Refresh();
    }
    std::string NameOfProgram(int program) const {
        return NameOf(b.db->programs[static_cast<size_t>(program)].name, kProgramNameLength);
    }
    std::vector<int> Entries(int slot) const {
        const FavoriteGroup& g = b.db->groups[static_cast<size_t>(slot)];
        return {g.programIndices, g.programIndices + g.count};
    }
    void Select(int list, const std::vector<int>& rows, int current) {
        (list == kFav ? rig->favoriteList : rig->channelList).SelectRows(rows, current);
        rig->channelPage.ActivateList(list);
    }

    DbBuilder b;
    int fav = 0;
    std::unique_ptr<PageRig> rig;
};

TEST_F(FilterTest, TheRowMapFollowsTheShownRows) {
    rig->channelPage.SetFilter(kTv, "sport");
    EXPECT_EQ(rig->channelList.Texts(),
              (std::vector<std::string>{"[Sport 1]", "[sport 2]", "[SPORTS HD]"}));
    // The row map gives the program index of each shown row: Sport 1, sport 2 and SPORTS HD are
    // programs 0, 2 and 4.
    EXPECT_EQ(rig->channelPage.channelRows, (std::vector<int>{0, 2, 4}));
    // "Details": the number is the place in the whole list.
    EXPECT_EQ(rig->channelList.rows[1][ChannelPageLogic::kColumnNumber], "3");
    EXPECT_EQ(rig->channelList.rows[1][ChannelPageLogic::kColumnSatellite], "Astra");
    EXPECT_EQ(rig->channelList.rows[1][ChannelPageLogic::kColumnFrequency], "11000");
    EXPECT_EQ(rig->channelList.rows[1][ChannelPageLogic::kColumnPolarization], "Ver");
    EXPECT_EQ(rig->channelList.rows[1][ChannelPageLogic::kColumnCas], kCellNo);
    rig->channelPage.SetFilter(kTv, "");
    EXPECT_EQ(rig->channelList.RowCount(), 5);
}

TEST_F(FilterTest, TheSelectionStaysOnTheRowsStillShown) {
    Select(kTv, {1, 2, 4}, 2);  // News, sport 2, SPORTS HD
    rig->channelPage.SetFilter(kTv, "sport");
    // Of programs 1, 2 and 4, only 2 and 4 are still shown, now as rows 1 and 2; current program 2
    // moves to row 1.
    EXPECT_EQ(rig->channelList.SelectedRows(), (std::vector<int>{1, 2}));
    EXPECT_EQ(rig->channelList.CurrentRow(), 1);
    EXPECT_EQ(rig->channelPage.curChannelRow, 1);
    rig->channelPage.SetFilter(kTv, "");
    // Clearing the filter gives back the same programs at their full-list rows.
    EXPECT_EQ(rig->channelList.SelectedRows(), (std::vector<int>{2, 4}));
    EXPECT_EQ(rig->channelPage.curChannelRow, 2);
}

TEST_F(FilterTest, UpdateDeleteAndCopyActOnTheProgramOfTheChosenRow) {
    rig->channelPage.SetFilter(kTv, "sport");
    Select(kTv, {1}, 1);
    ASSERT_EQ(rig->progName.text, "sport 2");
    rig->progName.text = "Sport Two";
    // Shown row 1 is program 2, so the new name goes there. It also appears in the favourite list,
    // where that program is row 1.
    rig->channelPage.ApplyProgramInfo();
    EXPECT_EQ(NameOfProgram(2), "Sport Two");
    EXPECT_EQ(rig->channelList.rows[1][0], "[Sport Two]");
    EXPECT_EQ(rig->favoriteList.rows[1][0], "[Sport Two]");

    // Combo item 0 is "Fav", the target of the copy.
    rig->favoriteCombo.SetCurrentIndex(0);
    Select(kTv, {2}, 2);  // SPORTS HD
    rig->channelPage.CopyToFavoriteGroup();
    // Shown row 2 of the filtered list is program 4, so 4 is appended.
    EXPECT_EQ(Entries(fav), (std::vector<int>{1, 2, 3, 4}));

    Select(kTv, {0}, 0);  // Sport 1
    rig->channelPage.DeleteSelectedProgram();
    // Deleting program 0 shifts the later programs down one index.
    EXPECT_EQ(NameOfProgram(0), "News");
    EXPECT_EQ(rig->channelList.Texts(), (std::vector<std::string>{"[Sport Two]", "[SPORTS HD]"}));
    // Each command records one step.
    EXPECT_EQ(rig->steps(), 3u);
}

TEST_F(FilterTest, RemoveActsOnTheChosenFavouriteRows) {
    // Filter "o" keeps sport 2 and Movies (programs 2 and 3); "News" has no "o".
    rig->channelPage.SetFilter(kFav, "o");  // "sport 2", "Movies"
    ASSERT_EQ(rig->channelPage.favoriteRows, (std::vector<int>{2, 3}));
    Select(kFav, {1}, 1);
    rig->channelPage.DeleteSelectedProgram();
    // Shown row 1 is Movies, so program 3 leaves the group while the program itself stays.
    EXPECT_EQ(Entries(fav), (std::vector<int>{1, 2}));
    EXPECT_EQ(b.db->programCount, 5);
    EXPECT_EQ(rig->favoriteList.Texts(), (std::vector<std::string>{"[sport 2]"}));
}

// A row hidden while it is the one "UPDATE" writes: nothing is written into
// another program, and the row is current again once it shows.
TEST_F(FilterTest, UpdateWaitsForTheCurrentRowTheFilterHides) {
    Select(kTv, {3}, 3);  // Movies
    // Movies is hidden and News is the only row shown.
    rig->channelPage.SetFilter(kTv, "news");
    rig->progName.text = "Films";
    rig->channelPage.ApplyProgramInfo();
    // The update is refused with a status text instead of renaming News.
    EXPECT_EQ(rig->host.status, kStatusStaleProgram);
    EXPECT_EQ(NameOfProgram(1), "News");
    rig->channelPage.SetFilter(kTv, "");
    rig->channelPage.ApplyProgramInfo();
    // Once the row shows again, the same update reaches Movies.
    EXPECT_EQ(NameOfProgram(3), "Films");
}

TEST_F(FilterTest, SatellitesFilterByNameAndUpdateWritesTheChosenOne) {
    rig->satellitePage.SetSatelliteFilter("bird");
    EXPECT_EQ(rig->satList.Texts(), (std::vector<std::string>{"[Hotbird]", "[Hot Bird 2]"}));
    // "bird" matches Hotbird and Hot Bird 2, satellites 1 and 3.
    EXPECT_EQ(rig->satellitePage.satelliteRows, (std::vector<int>{1, 3}));
    rig->satList.SelectRow(1);
    rig->satellitePage.OnSatelliteItemChanged();
    EXPECT_EQ(rig->satellitePage.curSatellite, 3);
    // Shown row 1 is satellite 3, which owns the three transponders.
    EXPECT_EQ(rig->tpList.RowCount(), 3);
    rig->satName.text = "Hot Bird 13E";
    rig->high.text = "10700";
    rig->satellitePage.ApplySatelliteInfo();
    EXPECT_EQ(NameOf(b.db->satellites[3].name, kSatelliteNameLength), "Hot Bird 13E");
    EXPECT_EQ(b.db->satellites[3].lnbFreqHigh, 10700);
    // Satellite 1 keeps its value, so only the chosen satellite was written.
    EXPECT_EQ(b.db->satellites[1].lnbFreqHigh, 10600);
    EXPECT_EQ(rig->satList.rows[1][0], "[Hot Bird 13E]");
    rig->satellitePage.DeleteCurrentSatellite();
    EXPECT_EQ(b.db->satelliteCount, 3);
    // Deleting satellite 3 leaves three, and satellite 1 is untouched.
    EXPECT_EQ(NameOf(b.db->satellites[1].name, kSatelliteNameLength), "Hotbird");
}

TEST_F(FilterTest, TranspondersFilterByFrequencyAndActOnTheChosenOne) {
    rig->satList.SelectRow(3);
    rig->satellitePage.OnSatelliteItemChanged();
    rig->satellitePage.SetTransponderFilter("15");
    // All three frequencies contain "15". Transponders are shown without brackets.
    EXPECT_EQ(rig->tpList.Texts(), (std::vector<std::string>{"11500", "12150", "11151"}));
    rig->satellitePage.SetTransponderFilter("115");
    // "115" keeps 11500 and 11151, transponders 1 and 3.
    ASSERT_EQ(rig->satellitePage.transponderRows, (std::vector<int>{1, 3}));
    rig->tpList.SelectRow(1);  // 11151
    rig->dialogs.transponders.push_back([](TransponderInfoDialogLogic& d) {
        // The dialog opens on transponder 3 (11151), the record of shown row 1.
        EXPECT_EQ(d.frequency, 11151);
        d.frequency = 11152;
        return true;
    });
    EXPECT_TRUE(rig->satellitePage.PromptTransponder(false));
    EXPECT_EQ(b.db->transponders[3].frequencyMhz, 11152);
    // 11152 still contains "115", so the edited row stays shown.
    EXPECT_EQ(rig->tpList.Texts(), (std::vector<std::string>{"11500", "11152"}));
    rig->tpList.SelectRow(0);
    rig->satellitePage.DeleteSelectedTransponder();
    // Shown row 0 is transponder 1 (11500). Once it is deleted, 12150 moves down to index 1.
    EXPECT_EQ(b.db->transponderCount, 3);
    EXPECT_EQ(b.db->transponders[1].frequencyMhz, 12150);
}

// ---- several selected rows

TEST_F(FilterTest, TheInfoGroupFollowsTheCurrentRow) {
    Select(kTv, {0, 1, 3}, 1);
    // The info fields show the current row, News, not the first selected row.
    EXPECT_EQ(rig->progName.text, "News");
    EXPECT_EQ(rig->channelPage.curChannelRow, 1);
    // The current row left the selection: the "Info." group stays.
    rig->channelList.SelectRows({0, 3}, 1);
    rig->channelPage.OnChannelItemChanged();
    EXPECT_EQ(rig->progName.text, "News");
}

TEST_F(FilterTest, EverySelectedRowIsDeletedAsOneStep) {
    Select(kTv, {0, 1, 2, 3, 4}, 0);  // Ctrl+A
    rig->channelPage.DeleteSelectedProgram();
    EXPECT_EQ(b.db->programCount, 0);
    EXPECT_EQ(rig->channelList.RowCount(), 0);
    EXPECT_EQ(rig->favoriteList.RowCount(), 0);
    EXPECT_EQ(rig->steps(), 1u);
    // The whole delete is one step, and Undo restores the programs and the group's entries.
    EXPECT_EQ(rig->doc.history().UndoName(), kStepDeletePrograms);
    ASSERT_TRUE(rig->doc.Undo());
    EXPECT_EQ(b.db->programCount, 5);
    EXPECT_EQ(Entries(fav), (std::vector<int>{1, 2, 3}));
}

TEST_F(FilterTest, SelectedFilteredRowsAreDeletedAndTheFilterStays) {
    rig->channelPage.SetFilter(kTv, "sport");
    Select(kTv, {0, 2}, 2);  // Sport 1, SPORTS HD
    rig->channelPage.DeleteSelectedProgram();
    // Rows 0 and 2 of the filtered list are programs 0 and 4; programs 1–3 remain and move down to
    // 0–2.
    EXPECT_EQ(b.db->programCount, 3);
    EXPECT_EQ(NameOfProgram(0), "News");
    EXPECT_EQ(NameOfProgram(2), "Movies");
    EXPECT_EQ(rig->channelList.Texts(), (std::vector<std::string>{"[sport 2]"}));
    // Undo reloads the page: the filter stays, the rows come back.
    ASSERT_TRUE(rig->doc.Undo());
    // Undo does not refresh the page itself, so Reload is called, and the kept filter shows
    // programs 0, 2 and 4 again.
    rig->channelPage.Reload();
    EXPECT_EQ(rig->channelPage.channelRows, (std::vector<int>{0, 2, 4}));
}

TEST_F(FilterTest, CopyTakesEverySelectedRowInListOrder) {
    Select(kTv, {4, 0, 2}, 4);
    rig->channelPage.CopyToFavoriteGroup();  // sport 2 is there already
    // Programs 0, 2 and 4 are taken in list order, not selection order. 2 is already in the group,
    // so only 0 and 4 are appended, as one step.
    EXPECT_EQ(Entries(fav), (std::vector<int>{1, 2, 3, 0, 4}));
    EXPECT_EQ(rig->steps(), 1u);
}

TEST_F(FilterTest, RemoveTakesEverySelectedFavouriteRow) {
    Select(kFav, {0, 2}, 0);
    rig->channelPage.DeleteSelectedProgram();
    // Favourite rows 0 and 2 are programs 1 and 3; only 2 remains, and no program is deleted.
    EXPECT_EQ(Entries(fav), (std::vector<int>{2}));
    EXPECT_EQ(b.db->programCount, 5);
    EXPECT_EQ(rig->steps(), 1u);
}

TEST_F(FilterTest, ReloadKeepsSeveralSelectedRows) {
    Select(kFav, {0, 2}, 2);
    rig->channelPage.Reload();
    // Reload keeps the selected rows, the current row and the active list. The info fields show
    // row 2, Movies.
    EXPECT_EQ(rig->favoriteList.SelectedRows(), (std::vector<int>{0, 2}));
    EXPECT_EQ(rig->favoriteList.CurrentRow(), 2);
    EXPECT_EQ(rig->channelPage.activeList, kFav);
    EXPECT_EQ(rig->progName.text, "Movies");
}

}  // namespace
}  // namespace sonvik::testing
