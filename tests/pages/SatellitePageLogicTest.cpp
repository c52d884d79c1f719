// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// The "Satellite/Transponder" page logic driven through fake controls.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "database/SatelliteNames.h"
#include "tests/pages/PageFakes.h"
#include "ui/logic/FieldExchange.h"
#include "ui/logic/PageModel.h"

namespace sonvik::testing {
namespace {

// Fixture with three satellites. Three transponders are on the first, with polarizations 0, 2 and
// 3, and one is on Hotbird with polarization 1. PageRig builds both pages over fake controls.
class SatellitePageTest : public ::testing::Test {
protected:
    void SetUp() override {
        b.StandardLists();
        astra = b.Satellite(std::vector<uint8_t>{'1', '9', '.', '2', 0xA1, 0xC6, 'E'});
        hot = b.Satellite("Hotbird");
        last = b.Satellite("Thor");
        b.Transponder(astra, 11494, 22000, 0);
        b.Transponder(hot, 10719, 27500, 1);
        b.Transponder(astra, 11538, 22000, 2);
        b.Transponder(astra, 12603, 22000, 3);
        rig = std::make_unique<PageRig>(*b.doc);
    }
    const ChannelDatabase& db() const { return *b.db; }
    // Set-up after the pages were made: the history starts again from it.
    template <typename F>
    void Change(F&& change) {
        b.Change(std::forward<F>(change));
        rig->doc.ResetHistory();
    }

    DbBuilder b;
    int astra = 0, hot = 0, last = 0;
    std::unique_ptr<PageRig> rig;
};

// After Refresh no list row is selected, yet satellite 0's data is shown. satelliteRows and
// transponderRows map list rows to table indices.
TEST_F(SatellitePageTest, RebuildShowsEverySatelliteWithItsDegreeSignAndSelectsNoRowZero) {
    rig->satellitePage.Refresh();
    EXPECT_EQ(rig->satList.Texts(), (std::vector<std::string>{std::string("[19.2") + kDegree + "E]",
                                                              "[Hotbird]", "[Thor]"}));
    EXPECT_EQ(rig->satellitePage.satelliteRows, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(rig->satList.SelectedRow(), -1);
    // Satellite 0 is shown all the same: its transponders in table order, any
    // polarization other than 0 and 1 as "Auto".
    EXPECT_EQ(rig->satellitePage.transponderRows, (std::vector<int>{0, 2, 3}));
    ASSERT_EQ(rig->tpList.rows.size(), 3u);
    EXPECT_EQ(rig->tpList.rows[0], (FakeList::Row{"11494", "22000", "Ver"}));
    EXPECT_EQ(rig->tpList.rows[1][2], "Auto");
    EXPECT_EQ(rig->tpList.rows[2][2], "Auto");
    EXPECT_EQ(rig->satName.text, std::string("19.2") + kDegree + "E");
    EXPECT_EQ(rig->high.text, "10600");
}

// The Sat. Info group starts with both frequencies 0 and no selection, so
// "Update" before any satellite is shown finds numbers, not empty fields.
TEST_F(SatellitePageTest, SatInfoStartsShowingItsInitialValues) {
    DbBuilder empty;
    empty.StandardLists();
    PageRig r(*empty.doc);
    EXPECT_EQ(r.high.text, "0");
    EXPECT_EQ(r.low.text, "0");
    // A combo current index of -1 means no entry is selected.
    EXPECT_EQ(r.lnbType.current, -1);
    r.satellitePage.Refresh();
    // With "0" in both fields and no satellite, Update shows no message and records no step.
    r.satellitePage.ApplySatelliteInfo();
    EXPECT_TRUE(r.messages.shown.empty());
    EXPECT_EQ(r.steps(), 0);
}

TEST_F(SatellitePageTest, NothingIsListedBeforeADatabaseIsLoaded) {
    Change([](ChannelDatabase& d) { d.databaseLoaded = 0; });
    rig->satellitePage.Refresh();
    EXPECT_TRUE(rig->satList.rows.empty());
}

// Thor had no transponders. The fixture's four take indices 0 to 3, so the 200 listed are 4 to
// 203, and the last shows 10000 + 199.
TEST_F(SatellitePageTest, OnlyTheFirst200TranspondersOfASatelliteAreListed) {
    for (int i = 0; i < 250; ++i) b.Transponder(last, 10000 + i);
    rig->satellitePage.FillTransponderList(last);
    ASSERT_EQ(rig->satellitePage.transponderRows.size(), 200u);
    EXPECT_EQ(rig->satellitePage.transponderRows.front(), 4);
    EXPECT_EQ(rig->satellitePage.transponderRows.back(), 203);
    EXPECT_EQ(rig->tpList.rows.back()[0], "10199");
}

// Thor is the last satellite. After its delete the page shows Hotbird, the new last, with its one
// transponder at table index 1.
TEST_F(SatellitePageTest, DeletingTheShownLastSatelliteMovesToTheNewLast) {
    rig->satellitePage.Refresh();
    rig->satList.SelectRow(last);
    rig->satellitePage.OnSatelliteItemChanged();
    rig->satellitePage.DeleteCurrentSatellite();
    EXPECT_EQ(rig->satellitePage.curSatellite, hot);
    EXPECT_EQ(rig->satList.SelectedRow(), hot);
    EXPECT_EQ(rig->satellitePage.transponderRows, (std::vector<int>{1}));
    EXPECT_EQ(rig->steps(), 1);
}

// Deleting the only satellite empties both lists and deletes its transponder too. The name field
// keeps showing "Solo".
TEST_F(SatellitePageTest, DeletingTheOnlySatelliteEmptiesBothListsAndKeepsItsValuesShown) {
    DbBuilder one;
    one.StandardLists();
    one.Satellite("Solo");
    one.Transponder(0, 12000);
    PageRig r(*one.doc);
    r.satellitePage.Refresh();
    r.satellitePage.DeleteCurrentSatellite();
    EXPECT_TRUE(r.satList.rows.empty());
    EXPECT_TRUE(r.tpList.rows.empty());
    EXPECT_EQ(r.satName.text, "Solo");
    EXPECT_EQ(one.db->transponderCount, 0);
    EXPECT_EQ(r.steps(), 1);
}

// Hotbird has one transponder, so the carried-over row 2 clamps to 0. The list itself shows no
// selected row.
TEST_F(SatellitePageTest, CurrentTransponderRowCarriesOverAndIsClamped) {
    rig->satellitePage.Refresh();
    rig->satellitePage.curTransponderRow = 2;
    rig->satList.SelectRow(hot);
    rig->satellitePage.OnSatelliteItemChanged();  // one transponder: row 2 clamps to 0
    EXPECT_EQ(rig->satellitePage.curTransponderRow, 0);
    EXPECT_EQ(rig->tpList.SelectedRow(), -1);
}

// The partial take-over of "Update": fields before the rejected one are
// stored, the rejected one and every later one keep their shown values.
struct RejectCase {
    const char* name;
    const char* high;
    const char* low;
    const char* message;
    const char* focus;
};

// Gives gtest the case name for its failure output.
void PrintTo(const RejectCase& c, std::ostream* os) {
    *os << c.name;
}

class UpdateRejects : public SatellitePageTest, public ::testing::WithParamInterface<RejectCase> {};

// Tone, DiSEqC and name come before the frequencies, so they are stored even when a frequency is
// rejected. That partial write is one step.
TEST_P(UpdateRejects, KeepTheRejectedFieldAndTheOnesAfterIt) {
    const RejectCase& c = GetParam();
    rig->satellitePage.Refresh();
    rig->tone.checked = true;
    rig->diseqc.SetCurrentIndex(4);
    rig->satName.text = "Renamed";
    rig->high.text = c.high;
    rig->low.text = c.low;
    rig->satellitePage.ApplySatelliteInfo();

    ASSERT_EQ(rig->messages.shown, (std::vector<std::string>{c.message}));
    EXPECT_EQ(rig->focus.focused, c.focus);
    const SatelliteRecord& sat = db().satellites[0];
    EXPECT_EQ(sat.tone22k(), 1u);
    EXPECT_EQ(sat.diseqcPort(), 4u);
    EXPECT_EQ(NameOf(sat.name, kSatelliteNameLength), "Renamed");
    EXPECT_EQ(rig->satList.rows[0][0], "[Renamed]");
    EXPECT_EQ(sat.lnbFreqLow, 9750);  // never reached, or rejected
    // The high value is only checked when it is the rejected field. In the low-field case the
    // trimmed " 11300\t" is stored.
    if (std::string(c.focus) == "LNB Freq. High") {
        EXPECT_EQ(sat.lnbFreqHigh, 10600);
    }
    EXPECT_EQ(rig->steps(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, UpdateRejects,
    ::testing::Values(
        RejectCase{"HighNotANumber", "10x00", "9750", kPositiveIntegerMessage, "LNB Freq. High"},
        RejectCase{"HighBlank", "", "9750", kPositiveIntegerMessage, "LNB Freq. High"},
        RejectCase{"HighNegative", "-1", "9750", kPositiveIntegerMessage, "LNB Freq. High"},
        // No silent wrap-around above 65535.
        RejectCase{"HighAbove65535", "70000", "9750",
                   "Please enter an integer between 0 and 65535.", "LNB Freq. High"},
        RejectCase{"LowAbove65535", " 11300\t", "99999999999999999999999",
                   "Please enter an integer between 0 and 65535.", "LNB Freq. Low"}),
    [](const auto& param) { return std::string(param.param.name); });

// Both ends of 0 to 65535 are stored, and the tab and space around the high value are ignored.
TEST_F(SatellitePageTest, UpdateAcceptsTheWholeRangeAndBlanks) {
    rig->satellitePage.Refresh();
    rig->high.text = "\t65535 ";
    rig->low.text = "0";
    rig->satellitePage.ApplySatelliteInfo();
    EXPECT_TRUE(rig->messages.shown.empty());
    EXPECT_EQ(db().satellites[0].lnbFreqHigh, 65535);
    EXPECT_EQ(db().satellites[0].lnbFreqLow, 0);
}

// A marker is written into the list row. If Update rewrote the row without a name change, the
// marker would vanish. A case-only rename is a change: the row is rewritten and one step is
// recorded.
TEST_F(SatellitePageTest, UpdateRewritesTheRowOnlyWhenTheNameBytesChange) {
    rig->satellitePage.Refresh();
    rig->satList.SelectRow(hot);
    rig->satellitePage.OnSatelliteItemChanged();
    rig->satList.rows[static_cast<size_t>(hot)][0] = "marker";
    rig->satellitePage.ApplySatelliteInfo();
    EXPECT_EQ(rig->satList.rows[static_cast<size_t>(hot)][0], "marker");
    EXPECT_EQ(rig->steps(), 0);  // nothing changed

    rig->satName.text = "HOTBIRD";  // case only: still a change
    rig->satellitePage.ApplySatelliteInfo();
    EXPECT_EQ(rig->satList.rows[static_cast<size_t>(hot)][0], "[HOTBIRD]");
    EXPECT_EQ(rig->steps(), 1);
}

// A name the code page cannot show exactly (here a double-byte pair the codec
// does not know, shown as "?") keeps its bytes when "Update" is pressed
// without touching the name.
TEST_F(SatellitePageTest, UpdateKeepsTheBytesOfAnUntouchedNameTheCodePageCannotShow) {
    // These name bytes show as "A?Z". An Update that leaves the name untouched stores the high
    // frequency but keeps the four original bytes. An edited name is stored as typed.
    const std::vector<uint8_t> odd{'A', 0xB0, 0xB0, 'Z'};
    const int s = b.Satellite(odd);
    rig->satellitePage.Refresh();
    rig->satList.SelectRow(s);
    rig->satellitePage.OnSatelliteItemChanged();
    ASSERT_EQ(rig->satName.text, "A?Z");
    rig->high.text = "11000";
    rig->satellitePage.ApplySatelliteInfo();
    const SatelliteRecord& sat = db().satellites[static_cast<size_t>(s)];
    EXPECT_EQ(std::vector<uint8_t>(sat.name, sat.name + 4), odd);
    EXPECT_EQ(sat.lnbFreqHigh, 11000);
    EXPECT_EQ(rig->satList.rows[static_cast<size_t>(s)][0], "[A?Z]");

    rig->satName.text = "A?Y";  // a real change is stored as typed
    rig->satellitePage.ApplySatelliteInfo();
    EXPECT_EQ(NameOf(sat.name, kSatelliteNameLength), "A?Y");
}

// LNB type 2 and DiSEqC port 7 match no combo entry, so both combos show -1. With the power combo
// also at -1, Update stores 3, 7 and 1, all bits set in each field.
TEST_F(SatellitePageTest, UnlistedComboValuesShowNoSelectionAndStoreAllOnes) {
    Change([](ChannelDatabase& d) {
        d.satellites[0].setLnbType(2);
        d.satellites[0].setDiseqcPort(7);
    });
    rig->satellitePage.Refresh();
    EXPECT_EQ(rig->lnbType.current, -1);
    EXPECT_EQ(rig->diseqc.current, -1);
    rig->power.SetCurrentIndex(-1);
    rig->satellitePage.ApplySatelliteInfo();
    EXPECT_EQ(db().satellites[0].lnbType(), 3u);
    EXPECT_EQ(db().satellites[0].diseqcPort(), 7u);
    EXPECT_EQ(db().satellites[0].lnbPower(), 1u);
}

// The 16-byte field takes the 15 ASCII bytes and a terminator, not half of the two-byte character.
// A 21-byte field takes 19 ASCII bytes plus the whole two-byte character, fills every byte with no
// terminator and drops "Z".
TEST_F(SatellitePageTest, LongNamesAreCutAtACharacterBoundaryWithinTheModelsField) {
    rig->satellitePage.Refresh();
    // 15 ASCII bytes and a double-byte character: 17 bytes, the field holds 16.
    rig->satName.text = std::string("ABCDEFGHIJKLMNO") + kGa;
    rig->satellitePage.ApplySatelliteInfo();
    EXPECT_EQ(NameOf(db().satellites[0].name, kSatelliteNameLength), "ABCDEFGHIJKLMNO");
    EXPECT_EQ(db().satellites[0].name[15], 0);

    Change([](ChannelDatabase& d) { d.capacity.satelliteNameLength = 21; });
    rig->dialogs.names.push_back([](NameDialogLogic& d) {
        d.name = std::string("ABCDEFGHIJKLMNOPQRS") + kGa + "Z";
        return true;
    });
    rig->satellitePage.PromptAddSatellite();
    const SatelliteRecord& added = db().satellites[3];
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(added.name), 21),
              std::string("ABCDEFGHIJKLMNOPQRS\xB0\xA1", 21));
}

// On a model that reads 0xBA as its degree sign, a name holding a character
// that begins with it is refused by Add Satellite and by "Update" alike, with
// the operation's own text; nothing is stored.
TEST_F(SatellitePageTest, ANameTheModelWouldReadAsADegreeSignIsRefused) {
    Change([](ChannelDatabase& d) {
        d.activeModel = kModel300005;
        d.capacity.satelliteNameLength = 21;
    });
    rig->satellitePage.Refresh();
    const std::string bu = "\xEB\xB6\x80";  // U+BD80: 0xBA 0xCE in the code page
    const std::vector<uint8_t> stored = {'A', 0xBA, 0xCE};
    // The expected refusal is the one CheckSatelliteName gives for the stored bytes, so both
    // commands must show that exact text.
    const std::string refusal =
        CheckSatelliteName(kModel300005, stored, rig->codec.codePage()).message();
    ASSERT_FALSE(refusal.empty());

    rig->dialogs.names.push_back([&](NameDialogLogic& d) {
        d.name = "A" + bu;
        return true;
    });
    rig->satellitePage.PromptAddSatellite();
    rig->satName.text = "A" + bu;
    rig->high.text = "9999";
    rig->satellitePage.ApplySatelliteInfo();

    // Both commands refuse with the same text. No satellite is added, and Update stores nothing,
    // not even the new high frequency.
    EXPECT_EQ(rig->messages.shown, (std::vector<std::string>{refusal, refusal}));
    EXPECT_EQ(db().satelliteCount, 3);
    EXPECT_EQ(NameOf(db().satellites[0].name, kSatelliteNameLength),
              "19.2\xA1\xC6"
              "E");
    EXPECT_EQ(db().satellites[0].lnbFreqHigh, 10600);
    EXPECT_EQ(rig->steps(), 0);
}

// An empty name still appends a row, shown as "[]", and the current satellite stays Hotbird.
TEST_F(SatellitePageTest, AddSatelliteAppendsARowAndKeepsTheCurrentOne) {
    rig->satellitePage.Refresh();
    rig->satList.SelectRow(hot);
    rig->satellitePage.OnSatelliteItemChanged();
    rig->dialogs.names.push_back([](NameDialogLogic& d) {
        EXPECT_EQ(d.name, "");
        d.name = "";
        return true;
    });
    rig->satellitePage.PromptAddSatellite();
    EXPECT_EQ(rig->satList.rows.back()[0], "[]");
    EXPECT_EQ(rig->satellitePage.curSatellite, hot);
    EXPECT_EQ(rig->steps(), 1);

    // A capacity of 4 makes the table full, so the next Add changes nothing and records no step.
    Change([](ChannelDatabase& d) { d.capacity.maxSatellites = 4; });  // full now
    rig->dialogs.names.push_back([](NameDialogLogic&) { return true; });
    rig->satellitePage.PromptAddSatellite();
    EXPECT_EQ(db().satelliteCount, 4);
    EXPECT_EQ(rig->steps(), 0);
}

// With no row selected, edit returns false and delete does nothing. Row 1 is transponder 2 (11538,
// polarization 2). An added transponder starts at frequency 0 and keeps row 1 current.
TEST_F(SatellitePageTest, TransponderCommands) {
    rig->satellitePage.Refresh();
    // Edit and delete need exactly one selected row.
    EXPECT_FALSE(rig->satellitePage.PromptTransponder(false));
    rig->satellitePage.DeleteSelectedTransponder();
    EXPECT_EQ(db().transponderCount, 4);

    rig->tpList.SelectRow(1);
    rig->dialogs.transponders.push_back([](TransponderInfoDialogLogic& d) {
        EXPECT_EQ(d.frequency, 11538);
        EXPECT_EQ(d.polarization, 2);
        EXPECT_EQ(d.satelliteName, std::string("19.2") + kDegree + "E");
        d.frequency = 11600;
        return true;
    });
    EXPECT_TRUE(rig->satellitePage.PromptTransponder(false));
    EXPECT_EQ(db().transponders[2].frequencyMhz, 11600);
    EXPECT_EQ(rig->satellitePage.curTransponderRow, 1);
    EXPECT_EQ(rig->tpList.SelectedRow(), 1);

    rig->dialogs.transponders.push_back([](TransponderInfoDialogLogic& d) {
        EXPECT_EQ(d.frequency, 0);
        d.frequency = 12000;
        return true;
    });
    EXPECT_TRUE(rig->satellitePage.PromptTransponder(true));
    EXPECT_EQ(rig->tpList.rows.back()[0], "12000");
    EXPECT_EQ(rig->satellitePage.curTransponderRow, 1);

    // Deleting transponder 0 shifts the later indices down by one. Satellite 0's rows become 1, 2
    // and 3, and three steps are recorded.
    rig->tpList.SelectRow(0);
    rig->satellitePage.DeleteSelectedTransponder();
    EXPECT_EQ(rig->satellitePage.transponderRows, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(rig->steps(), 3);
}

// The programs of a deleted transponder leave the database; the other page
// must not keep listing rows whose indices now name other programs.
TEST_F(SatellitePageTest, DeletingATransponderRefreshesTheGroupPage) {
    // One program on each of the first three transponders, in table order.
    b.Program("On 11494", 0);
    b.Program("On 10719", 1);
    b.Program("On 11538", 2);
    rig->satellitePage.Refresh();
    rig->channelPage.Refresh();
    ASSERT_EQ(rig->channelPage.channelRows, (std::vector<int>{0, 1, 2}));

    rig->tpList.SelectRow(0);  // transponder 0, carrying program 0
    // Deleting transponder 0 takes program 0 with it. The channel page must be refilled, or its
    // rows would name the wrong programs.
    rig->satellitePage.DeleteSelectedTransponder();
    ASSERT_EQ(db().programCount, 2);
    EXPECT_EQ(rig->channelPage.channelRows, (std::vector<int>{0, 1}));
    EXPECT_EQ(rig->channelList.Texts(), (std::vector<std::string>{"[On 10719]", "[On 11538]"}));
}

// With room for only 4 transponders, Add sets the table-full status and returns before taking the
// scripted answer, which stays in the queue.
TEST_F(SatellitePageTest, AddTransponderAtTheModelsLimitIsRefusedBeforeTheDialogOpens) {
    rig->satellitePage.Refresh();
    Change([](ChannelDatabase& d) { d.capacity.maxTransponders = 4; });
    rig->dialogs.transponders.push_back([](TransponderInfoDialogLogic&) { return true; });
    EXPECT_FALSE(rig->satellitePage.PromptTransponder(true));
    EXPECT_EQ(rig->dialogs.transponders.size(), 1u);  // never opened
    EXPECT_EQ(db().transponderCount, 4);
    EXPECT_EQ(rig->host.status, FormatText(kStatusTransponderTableFull, {"4"}));
    EXPECT_EQ(rig->steps(), 0);
}

// With no satellite, Add sets kStatusNoSatellite and never opens the dialog.
TEST_F(SatellitePageTest, AddTransponderWithoutASatelliteIsRefusedWithAStatusText) {
    DbBuilder empty;
    empty.StandardLists();
    PageRig r(*empty.doc);
    r.satellitePage.Refresh();
    r.dialogs.transponders.push_back([](TransponderInfoDialogLogic&) { return true; });
    EXPECT_FALSE(r.satellitePage.PromptTransponder(true));
    EXPECT_EQ(empty.db->transponderCount, 0);
    EXPECT_EQ(r.host.status, kStatusNoSatellite);
    EXPECT_EQ(r.dialogs.transponders.size(), 1u);  // never opened
}

// Transponder 1 now points at satellite 300, beyond the table. Filling the list for each satellite
// and showing satellite 350 must not index past the tables, and the name field keeps satellite 0's
// name.
TEST_F(SatellitePageTest, BrokenSatelliteReferencesNeverIndexTheTable) {
    Change([](ChannelDatabase& d) { d.transponders[1].setSatelliteIndex(300); });
    rig->satellitePage.Refresh();
    for (int s = 0; s < 3; ++s) rig->satellitePage.FillTransponderList(s);
    EXPECT_EQ(rig->satellitePage.transponderRows.size(), 0u);
    rig->satellitePage.ShowSatellite(350);  // out of range: ignored
    EXPECT_EQ(rig->satName.text, std::string("19.2") + kDegree + "E");
}

}  // namespace
}  // namespace sonvik::testing
