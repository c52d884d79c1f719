// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// The "Group/Channel" page logic: lists, "Info.", adding and deleting programs.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/pages/PageFakes.h"
#include "ui/logic/FieldExchange.h"
#include "ui/logic/PageModel.h"

namespace sonvik::testing {
namespace {

// The set-up makes nine programs: P0 to P6 on the Hotbird transponder, and R0 and R1 in the Radio
// list; "Fav" holds P2 and P4, and "Sport" holds P1.
class ChannelPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        b.StandardLists();
        const int sat0 = b.Satellite("Astra");
        sat1 = b.Satellite("Hotbird");
        b.Transponder(sat0, 11494);
        tp1 = b.Transponder(sat1, 10719);
        for (const char* name : {"P0", "P1", "P2", "P3", "P4", "P5", "P6"}) b.Program(name, tp1);
        r0 = b.Program("R0", 0, kRadioListSlot);
        r1 = b.Program("R1", 0, kRadioListSlot);
        fav = b.Group("Fav", {2, 4});
        b.Group("Sport", {1});
        rig = std::make_unique<PageRig>(*b.doc);
        // Pages start empty until Refresh fills combos and lists from the database.
        rig->channelPage.Refresh();
    }
    const ChannelDatabase& db() const { return *b.db; }
    // Set-up after the pages were made: the history starts again from it.
    template <typename F>
    void Change(F&& change) {
        b.Change(std::forward<F>(change));
        rig->doc.ResetHistory();
    }
    // Selecting a row does not notify the page by itself, so the handler is called as the widget
    // would.
    void SelectChannel(int row) {
        rig->channelList.SelectRow(row);
        rig->channelPage.OnChannelItemChanged();
    }
    void SelectFavorite(int row) {
        rig->favoriteList.SelectRow(row);
        rig->channelPage.OnFavoriteItemChanged();
    }

    DbBuilder b;
    // Indices handed back by the builder, used by tests that refer to those records.
    int sat1 = 0, tp1 = 0, r0 = 0, r1 = 0, fav = 0;
    std::unique_ptr<PageRig> rig;
};

TEST_F(ChannelPageTest, RefreshFillsBothCombosAndLists) {
    EXPECT_EQ(rig->channelCombo.items, (std::vector<std::string>{"TV", "Radio"}));
    EXPECT_EQ(rig->favoriteCombo.items, (std::vector<std::string>{"Fav", "Sport"}));
    // The first favourite group, not the TV or Radio list, becomes the current group.
    EXPECT_EQ(rig->channelPage.curGroup, fav);
    EXPECT_EQ(rig->channelList.Texts().front(), "[P0]");
    EXPECT_EQ(rig->channelPage.channelRows.size(), 7u);
    EXPECT_EQ(rig->favoriteList.Texts(), (std::vector<std::string>{"[P2]", "[P4]"}));
}

// The "Info." group starts with its numeric fields 0: "UPDATE" before any
// program is shown reports nothing to write, not an empty field.
TEST(ChannelPageInitial, InfoStartsShowingItsInitialValues) {
    DbBuilder b;
    b.StandardLists();
    PageRig r(*b.doc);
    for (const FakeEdit* pid : {&r.video, &r.audio, &r.pcr, &r.sid, &r.ttext, &r.pmt}) {
        EXPECT_EQ(pid->text, "0");
    }
    EXPECT_EQ(r.age.current, -1);
    r.channelPage.Refresh();
    r.channelPage.ApplyProgramInfo();
    EXPECT_TRUE(r.messages.shown.empty());
    EXPECT_EQ(r.host.status, kStatusStaleProgram);
}

// The expected first favourite slot for a given name of the first added group.
struct DataSlotCase {
    const char* slot3Name;
    int firstFavorite;
};
void PrintTo(const DataSlotCase& c, std::ostream* os) {
    *os << '"' << c.slot3Name << '"';
}
class DataSlot : public ::testing::TestWithParam<DataSlotCase> {};

// The first group added takes slot 3; a name starting with "Data", matched with case, hides it, so
// favourites start at 4. The combo then holds one group instead of two, hence 5 minus the slot.
TEST_P(DataSlot, OnlyANameBeginningWithDataHidesSlot3) {
    DbBuilder b;
    b.StandardLists();
    b.Group(GetParam().slot3Name);
    b.Group("Fav");
    PageRig r(*b.doc);
    r.channelPage.Refresh();
    EXPECT_EQ(r.channelPage.firstFavoriteGroup, GetParam().firstFavorite);
    EXPECT_EQ(r.channelPage.curGroup, GetParam().firstFavorite);
    EXPECT_EQ(r.favoriteCombo.Count(), 5 - GetParam().firstFavorite);
}

INSTANTIATE_TEST_SUITE_P(Names, DataSlot,
                         ::testing::Values(DataSlotCase{"DataSvc", 4}, DataSlotCase{"Data", 4},
                                           DataSlotCase{"Dat", 3}, DataSlotCase{"data", 3},
                                           DataSlotCase{"Movies", 3}),
                         [](const auto& param) { return std::string(param.param.slot3Name); });

struct PlacementCase {
    const char* name;
    int type;
    uint16_t videoPid;
    int listSlot;
};
void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << c.name;
}
// Reuses the nine-program fixture with one placement rule per parameter.
class Placement : public ChannelPageTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(Placement, NewProgramsGoToTheTvOrRadioListAndAlwaysToAllPrograms) {
    const PlacementCase& c = GetParam();
    // Switching to Radio first shows that adding returns the combo to the TV list.
    rig->channelCombo.SetCurrentIndex(1);
    rig->channelPage.OnChannelComboChanged();
    const int n = db().programCount;
    // Only one of the TV and Radio lists grows, checked through their summed counts.
    const uint16_t tvBefore = db().groups[kTvListSlot].count;
    const uint16_t radioBefore = db().groups[kRadioListSlot].count;
    // The queued callback plays the dialog: it fills the fields and returns true as if OK was
    // pressed.
    rig->dialogs.programs.push_back([&](ProgramInfoDialogLogic& d) {
        d.chosenTransponder = tp1;
        d.serviceType = c.type;
        d.videoPid = c.videoPid;
        d.name = "New";
        d.cas = true;
        return true;
    });
    rig->channelPage.PromptAddProgram();

    ASSERT_EQ(db().programCount, n + 1);
    EXPECT_EQ(db().programCount, n + 1);
    const FavoriteGroup& list = db().groups[static_cast<size_t>(c.listSlot)];
    // The new program gets index n, the old count, and goes at the end of its list.
    EXPECT_EQ(list.programIndices[list.count - 1], n);
    EXPECT_EQ(db().groups[kTvListSlot].count + db().groups[kRadioListSlot].count,
              tvBefore + radioBefore + 1);
    const FavoriteGroup& all = db().groups[kAllProgramsSlot];
    EXPECT_EQ(all.programIndices[all.count - 1], n);
    const ProgramRecord& p = db().programs[static_cast<size_t>(n)];
    // A checked CAS box is stored as 2.
    EXPECT_EQ(p.cas(), 2u);
    EXPECT_EQ(p.audioPidCount(), 1u);
    EXPECT_EQ(p.auxPid, kNullPid);
    // The satellite of the chosen transponder is marked in use.
    EXPECT_EQ(db().satellites[static_cast<size_t>(sat1)].inUse(), 1u);
    // Refresh afterwards: the TV list and the first favourite group again.
    EXPECT_EQ(rig->channelCombo.current, 0);
    EXPECT_EQ(rig->favoriteCombo.current, 0);
    // The whole addition is one undo step.
    EXPECT_EQ(rig->steps(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Types, Placement,
    ::testing::Values(PlacementCase{"Tv", kServiceTv, 0, kTvListSlot},
                      PlacementCase{"UnknownWithVideo", kServiceUnknown, 512, kTvListSlot},
                      PlacementCase{"UnknownWithoutVideo", kServiceUnknown, 0, kRadioListSlot},
                      PlacementCase{"RadioWithVideo", kServiceRadio, 512, kRadioListSlot}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(ChannelPageTest, AddProgramRefusesAtTheModelsLimits) {
    // With the program table full, the add is refused before the dialog opens, so the queued
    // callback stays unused.
    Change([](ChannelDatabase& d) { d.capacity.maxPrograms = uint32_t(d.programCount); });
    rig->dialogs.programs.push_back([](ProgramInfoDialogLogic&) { return true; });
    rig->channelPage.PromptAddProgram();
    EXPECT_EQ(rig->host.status,
              FormatText(kStatusProgramTableFull, {std::to_string(db().programCount)}));
    EXPECT_EQ(rig->dialogs.programs.size(), 1u);  // never opened
    rig->dialogs.programs.clear();

    // Model 0x400005 keeps 3400 entries per group: a full TV list refuses.
    Change([](ChannelDatabase& d) {
        d.capacity.maxPrograms = kMaxPrograms;
        d.activeModel = kModel400005;
        d.groups[kTvListSlot].count = 3400;
    });
    // Here the dialog does open; the TV list limit then refuses the TV program and writes nothing,
    // not even to the all-programs list.
    const int n = db().programCount;
    rig->dialogs.programs.push_back([&](ProgramInfoDialogLogic& d) {
        d.chosenTransponder = tp1;
        d.serviceType = kServiceTv;
        return true;
    });
    rig->channelPage.PromptAddProgram();
    EXPECT_EQ(db().programCount, n);
    EXPECT_EQ(db().groups[kAllProgramsSlot].count, n);
    EXPECT_EQ(rig->host.status, FormatText(kStatusProgramListFull, {"TV", "3400"}));
    EXPECT_EQ(rig->steps(), 0);
}

// A full list is refused before the dialog opens when no type could be
// added; with only one of TV and Radio full the dialog refuses that type.
TEST_F(ChannelPageTest, AddProgramRefusesFullListsBeforeTheDialogWhereItCan) {
    Change([](ChannelDatabase& d) {
        d.activeModel = kModel400005;
        d.groups[kAllProgramsSlot].count = 3400;
    });
    rig->dialogs.programs.push_back([](ProgramInfoDialogLogic&) { return true; });
    rig->channelPage.PromptAddProgram();
    EXPECT_EQ(rig->dialogs.programs.size(), 1u);  // never opened
    EXPECT_EQ(rig->host.status, FormatText(kStatusProgramListFull, {"All-programs", "3400"}));

    Change([](ChannelDatabase& d) {
        d.groups[kAllProgramsSlot].count = static_cast<uint16_t>(d.programCount);
        d.groups[kTvListSlot].count = 3400;
        d.groups[kRadioListSlot].count = 3400;
    });
    rig->host.status.clear();
    rig->channelPage.PromptAddProgram();
    EXPECT_EQ(rig->dialogs.programs.size(), 1u);
    EXPECT_EQ(rig->host.status, FormatText(kStatusProgramListFull, {"TV", "3400"}));

    Change([](ChannelDatabase& d) { d.groups[kRadioListSlot].count = 0; });
    // Replacing the queued callback shows that the dialog opened: it is used up by the call below.
    rig->dialogs.programs.front() = [](ProgramInfoDialogLogic& d) {
        EXPECT_EQ(d.listFull(kServiceTv, 0), FormatText(kStatusProgramListFull, {"TV", "3400"}));
        // An unknown type with no video PID goes to the Radio list, which now has room.
        EXPECT_EQ(d.listFull(kServiceUnknown, 0), "");  // the Radio list has room
        return false;
    };
    rig->channelPage.PromptAddProgram();
    EXPECT_TRUE(rig->dialogs.programs.empty());  // opened this time
}

// Selecting a program shows its transponder's satellite, and applying writes back what the fields
// show, not the stored values.
TEST_F(ChannelPageTest, ShowProgramFollowsProgramTransponderSatellite) {
    Change([](ChannelDatabase& d) {
        d.programs[3].setCas(3);
        d.programs[3].setAgeLimit(25);
        d.programs[3].videoPid = 160;
    });
    SelectChannel(3);
    EXPECT_EQ(rig->channelPage.activeList, 0);
    EXPECT_EQ(rig->satelliteLabel.text, "Hotbird");
    EXPECT_EQ(rig->progName.text, "P3");
    // A stored CAS value of 3 shows unchecked, and applying stores 1.
    EXPECT_FALSE(rig->cas.checked);
    // Age limit 25 is shown as -1, and applying stores 31.
    EXPECT_EQ(rig->age.current, -1);
    EXPECT_EQ(rig->type.current, 1);
    EXPECT_EQ(rig->video.text, "160");

    rig->channelPage.ApplyProgramInfo();
    EXPECT_EQ(db().programs[3].cas(), 1u);
    EXPECT_EQ(db().programs[3].ageLimit(), 31u);
    EXPECT_EQ(db().programs[3].serviceType(), 1u);
}

// Fields are taken in order until the first invalid one; here PCR is out of range, so name, video
// and audio are written while PCR and every field after it keep their stored values.
TEST_F(ChannelPageTest, UpdatePartialTakeOverKeepsLaterFields) {
    SelectChannel(2);
    rig->progName.text = "Renamed";
    rig->video.text = "100";
    rig->audio.text = "101";
    rig->pcr.text = "65536";  // rejected: PMT, Service ID, Age, LOCK, CAS, TText keep theirs
    rig->pmt.text = "103";
    rig->lock.checked = true;
    rig->channelPage.ApplyProgramInfo();
    EXPECT_EQ(rig->messages.shown,
              (std::vector<std::string>{"Please enter an integer between 0 and 65535."}));
    // Focus moves to the rejected field.
    EXPECT_EQ(rig->focus.focused, "PCR PID");
    const ProgramRecord& p = db().programs[2];
    EXPECT_EQ(NameOf(p.name, kProgramNameLength), "Renamed");
    EXPECT_EQ(p.videoPid, 100);
    EXPECT_EQ(p.audioPid(), 101);
    EXPECT_EQ(p.pcrPid, 0);
    EXPECT_EQ(p.pmtPid, 0);
    EXPECT_EQ(p.lock(), 0u);
    // The first row of each list that shows the program gets the new text.
    EXPECT_EQ(rig->channelList.rows[2][0], "[Renamed]");
    EXPECT_EQ(rig->favoriteList.rows[0][0], "[Renamed]");
    EXPECT_EQ(rig->steps(), 1);
}

// P1 is appended to the TV list a second time, so two rows show it; only the first row gets the
// new name.
TEST_F(ChannelPageTest, UpdateRenamesOnlyTheFirstRowShowingTheProgram) {
    b.Append(kTvListSlot, 1);
    rig->channelPage.Refresh();
    SelectChannel(1);
    rig->progName.text = "One";
    rig->channelPage.ApplyProgramInfo();
    EXPECT_EQ(rig->channelList.rows[1][0], "[One]");
    EXPECT_EQ(rig->channelList.rows.back()[0], "[P1]");
}

// The name edit shows the undisplayable bytes as '?'; since the name text was not changed, the
// stored bytes are kept instead of writing the '?'.
TEST_F(ChannelPageTest, UpdateKeepsTheBytesOfAnUntouchedNameTheCodePageCannotShow) {
    const uint8_t odd[4] = {'P', 0xB0, 0xB0, '1'};
    Change([&](ChannelDatabase& d) { std::memcpy(d.programs[1].name, odd, sizeof odd); });
    SelectChannel(1);
    ASSERT_EQ(rig->progName.text, "P?1");
    rig->video.text = "300";
    rig->channelPage.ApplyProgramInfo();
    EXPECT_EQ(std::vector<uint8_t>(db().programs[1].name, db().programs[1].name + 4),
              std::vector<uint8_t>(odd, odd + 4));
    EXPECT_EQ(db().programs[1].videoPid, 300);
}

// The two-byte character at the end does not fit whole, so it is dropped rather than split.
TEST_F(ChannelPageTest, ProgramNamesAreCutAtACharacterBoundary) {
    SelectChannel(1);
    rig->progName.text = std::string("ABCDEFGHIJKLMNO") + kGa;  // 17 bytes
    rig->channelPage.ApplyProgramInfo();
    EXPECT_EQ(NameOf(db().programs[1].name, kProgramNameLength), "ABCDEFGHIJKLMNO");
}

// After the deletion, row 0 shows P1 while the fields still show P0; applying writes nothing and
// reports a stale program instead of renaming P1.
TEST_F(ChannelPageTest, UpdateWritesNothingOnceTheRowNoLongerShowsTheProgram) {
    SelectChannel(0);
    rig->channelList.SelectRow(0);
    rig->channelPage.DeleteSelectedProgram();  // row 0 refilled, not reselected
    EXPECT_EQ(rig->progName.text, "P0");
    rig->progName.text = "Oops";
    rig->channelPage.ApplyProgramInfo();
    EXPECT_EQ(NameOf(db().programs[0].name, kProgramNameLength), "P1");
    EXPECT_EQ(rig->host.status, kStatusStaleProgram);

    // An empty Radio list after switching leaves nothing to write either.
    rig->channelCombo.SetCurrentIndex(1);
    rig->channelPage.OnChannelComboChanged();
    SelectChannel(0);
    EXPECT_EQ(rig->progName.text, "R0");
    EXPECT_EQ(rig->steps(), 1);  // the deletion only
    // The Radio list is emptied without selecting anything, so the switch below leaves no row to
    // apply to.
    Change([](ChannelDatabase& d) { d.groups[kRadioListSlot].count = 0; });
    rig->channelPage.OnChannelComboChanged();
    rig->progName.text = "Oops";
    rig->channelPage.ApplyProgramInfo();
    EXPECT_EQ(NameOf(db().programs[static_cast<size_t>(r0 - 1)].name, kProgramNameLength), "R0");
    EXPECT_EQ(rig->steps(), 0);  // nothing since the set-up
}

// Six extra Radio programs make sure row 5 exists in both lists.
TEST_F(ChannelPageTest, SwitchingTheTvRadioComboKeepsTheRowNumber) {
    for (int i = 0; i < 6; ++i) b.Program("R", 0, kRadioListSlot);
    rig->channelPage.Refresh();
    SelectChannel(5);
    rig->channelCombo.SetCurrentIndex(1);
    rig->channelPage.OnChannelComboChanged();
    EXPECT_EQ(rig->channelList.SelectedRow(), 5);
    EXPECT_EQ(rig->channelPage.curChannelRow, 5);
    EXPECT_EQ(rig->progName.text, "R");
}

// Deleting from a favourite list removes only the group entry; the program count stays 9.
TEST_F(ChannelPageTest, DeleteProgramFromTheFavouriteListLeavesTheDatabase) {
    SelectFavorite(1);
    rig->channelPage.DeleteSelectedProgram();
    EXPECT_EQ(db().programCount, 9);
    EXPECT_EQ(rig->favoriteList.Texts(), (std::vector<std::string>{"[P2]"}));
    EXPECT_EQ(rig->channelPage.curFavoriteRow, 0);  // clamped by the refill
    EXPECT_EQ(rig->steps(), 1);
}

// Deleting from the TV list removes the program from the database and from every group, and the
// row is clamped: deleting the last row, 6, leaves row 5 selected.
TEST_F(ChannelPageTest, DeleteProgramFromTheTvListLeavesEveryGroupAndClampsTheRow) {
    SelectChannel(6);
    rig->channelPage.DeleteSelectedProgram();
    EXPECT_EQ(db().programCount, 8);
    EXPECT_EQ(rig->channelPage.curChannelRow, 5);
    EXPECT_EQ(rig->channelList.SelectedRow(), 5);

    SelectChannel(4);
    rig->channelPage.DeleteSelectedProgram();  // P4 was in "Fav"
    EXPECT_EQ(rig->favoriteList.Texts(), (std::vector<std::string>{"[P2]"}));
    EXPECT_EQ(rig->steps(), 2);

    // With no row selected, the delete is ignored and the count stays 7.
    rig->channelList.selection.clear();
    rig->channelPage.DeleteSelectedProgram();  // no selected row: nothing
    EXPECT_EQ(db().programCount, 7);
}

// Without any favourite group, the favourite list stays empty after the refresh that follows a
// delete.
TEST_F(ChannelPageTest, WithNoFavouriteGroupsDeleteProgramLeavesTheFavouriteListEmpty) {
    DbBuilder small;
    small.StandardLists();
    small.Satellite("S");
    small.Transponder(0, 1);
    small.Program("A", 0);
    small.Program("B", 0);
    PageRig r(*small.doc);
    r.channelPage.Refresh();
    r.channelList.SelectRow(1);
    r.channelPage.OnChannelItemChanged();
    r.channelPage.DeleteSelectedProgram();
    EXPECT_TRUE(r.favoriteList.rows.empty());
    EXPECT_EQ(r.channelList.Texts(), (std::vector<std::string>{"[A]"}));
}

// Indices past the tables are shown as empty texts instead of being read.
TEST_F(ChannelPageTest, BrokenReferencesShowEmptyNames) {
    Change([&](ChannelDatabase& d) {
        d.groups[static_cast<size_t>(fav)].programIndices[1] = 3000;  // past the table
        d.programs[2].setTransponderIndex(4000 - 1);                  // past the table
    });
    rig->channelPage.Refresh();
    EXPECT_EQ(rig->favoriteList.Texts(), (std::vector<std::string>{"[P2]", "[]"}));
    SelectFavorite(0);
    EXPECT_EQ(rig->satelliteLabel.text, "");
    SelectFavorite(1);
    EXPECT_EQ(rig->progName.text, "");
    rig->progName.text = "X";
    // The program behind the selected favourite row does not exist, so applying writes nothing and
    // adds no undo step.
    rig->channelPage.ApplyProgramInfo();  // nothing shown, nothing written
    EXPECT_EQ(rig->steps(), 0);
}

// Deleting Hotbird removes the seven programs on its transponder, leaving R0 and R1. The TV list
// empties, and the page forgets the program it was showing.
TEST_F(ChannelPageTest, DeletingASatelliteRefreshesTheGroupPageAndForgetsTheShownProgram) {
    rig->satellitePage.Refresh();
    SelectChannel(0);
    rig->satList.SelectRow(sat1);
    rig->satellitePage.OnSatelliteItemChanged();
    rig->satellitePage.DeleteCurrentSatellite();
    EXPECT_EQ(db().programCount, 2);
    EXPECT_EQ(rig->channelList.rows.size(), 0u);
    EXPECT_EQ(rig->channelPage.shownProgram, -1);
}

}  // namespace
}  // namespace sonvik::testing
