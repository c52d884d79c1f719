// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// "Update Transponders...": the rows preset by the names' positions, the
// drop-down's order, a hand choice re-planned alone, "remove missing" and
// the update as one step.
#include <gtest/gtest.h>

#include <tuple>

#include "tests/pages/PageFakes.h"
#include "ui/logic/TransponderUpdateDialogLogic.h"

namespace sonvik::testing {
namespace {

using Logic = TransponderUpdateDialogLogic;
using Rows = std::vector<FakeList::Row>;

constexpr char kDegreeBytes[] = "\xA1\xC6";  // the degree sign in the code page

ListedSatellite Sat(int position, std::string name,
                    std::vector<std::tuple<int, int, int>> transponders) {
    ListedSatellite sat;
    sat.position = position;
    sat.name = std::move(name);
    for (const auto& [mhz, rate, pol] : transponders) {
        ListedTransponder t;
        t.frequencyMhz = static_cast<uint16_t>(mhz);
        t.symbolRate = static_cast<uint16_t>(rate);
        t.polarization = static_cast<uint8_t>(pol);
        sat.transponders.push_back(t);
    }
    return sat;
}

class TransponderUpdateLogicTest : public ::testing::Test {
protected:
    void SetUp() override {
        b.StandardLists();
        b.Satellite(std::string("Astra 19.2") + kDegreeBytes + "E");
        b.Transponder(0, 11494, 22000, 1);
        b.Transponder(0, 11744, 22000, 1);
        // The list has 11494 but not 12603, so this transponder is the one "remove missing"
        // concerns, and the program on it is the one its counts report.
        const int gone = b.Transponder(0, 12603, 22000, 0);
        b.Program("Ch A", gone);
        b.Satellite(std::string("Hotbird 13") + kDegreeBytes + "E");
        b.Transponder(1, 10992, 27500, 0);
        b.Satellite("Sirius");
        b.Transponder(2, 11000, 27500, 0);
        b.Satellite("Badr 26.0E");
        b.Transponder(3, 11000, 27500, 0);
        // Clears the building steps from history, so the apply test can expect exactly one step
        // after Apply.
        b.doc->ResetHistory();

        // ListSummary reports these counts as given: 6 satellites and 7 transponders, the
        // 3+1+1+1+1+0 held by the six listed satellites.
        list.satelliteElements = 6;
        list.satellites = {
            Sat(192, "19.2E Astra 1KR/1L/1M/1N",
                {{11494, 22000, 1}, {11745, 22000, 1}, {10758, 22000, 0}}),
            Sat(130, "13.0E Hot Bird", {{10992, 27500, 0}}),
            Sat(260, "26.0E C-band Badr", {{3700, 27500, 0}}),
            Sat(262, "26.2E Ka-band Badr", {{20000, 27500, 0}}),
            Sat(190, "19.0E Astra 2", {{11000, 27500, 1}}),
            Sat(-8, "0.8W Thor", {}),
        };
        list.transponders = 7;
    }

    // Renders the logic through a FakeList and returns each row as kColumnCount strings, the way
    // the dialog would show them.
    Rows ShownRows(const Logic& logic) {
        FakeList rows(focus, "rows", Logic::kColumnCount);
        rows.ShowRows(logic, logic.RowCount());
        return rows.rows;
    }

    DbBuilder b;
    FakeCodec codec;
    FocusTracker focus;
    TransponderList list;
};

// Columns after the entry are updated, unchanged, added, kept and removed. Astra: 11744 against
// 11745 is 1 updated, 11494 is 1 unchanged, 10758 is 1 added, 12603 is 1 kept. Badr's name gives
// 26.0E, but 11000 matches neither 3700 nor 20000, so it is not preset.
TEST_F(TransponderUpdateLogicTest, PresetByTheNamesWithTheCountsAndWhyNot) {
    const Logic logic(*b.db, codec, list);
    // Expected names use kDegree rather than the raw kDegreeBytes stored in the database, so the
    // rows show names after the codec has turned them into text.
    const std::string astra = std::string("Astra 19.2") + kDegree + "E";
    EXPECT_EQ(ShownRows(logic),
              (Rows{{astra, "19.2E Astra 1KR/1L/1M/1N", "1", "1", "1", "1", "0", ""},
                    {std::string("Hotbird 13") + kDegree + "E", "13.0E Hot Bird", "0", "1", "0",
                     "0", "0", ""},
                    {"Sirius", "(none)", "", "", "", "", "", "no position in the name"},
                    {"Badr 26.0E", "(none)", "", "", "", "", "",
                     "no transponder in common; choose by hand"}}));
    EXPECT_EQ(logic.ListSummary(),
              "Read 6 satellites, 7 transponders (0 skipped, 0 duplicates dropped)");
    // The one transponder is 12603, carrying "Ch A"; it would go only if "remove missing" were
    // ticked.
    EXPECT_EQ(logic.RemoveNote(), "(1 transponders with 1 programs)");
    // 6 transponders now plus Astra's one added gives the 7 afterwards; nothing is removed while
    // "remove missing" is off.
    EXPECT_EQ(logic.TotalsText(),
              "2 of 4 satellites updated: 1 transponders updated, 2 unchanged, 1 added, 1 kept, "
              "0 removed. Afterwards 7 transponders (this model holds at most 4000).");
    EXPECT_TRUE(logic.CanApply());
    EXPECT_EQ(logic.Refusal(), "");
}

TEST_F(TransponderUpdateLogicTest, TheDropDownLeadsWithTheEntriesNearTheNamesPosition) {
    const Logic logic(*b.db, codec, list);
    // Astra at 19.2: 19.0 and 19.2 first, then every other by position.
    EXPECT_EQ(logic.EntryItems(0),
              (std::vector<std::string>{"(none)", "19.0E Astra 2", "19.2E Astra 1KR/1L/1M/1N",
                                        "0.8W Thor", "13.0E Hot Bird", "26.0E C-band Badr",
                                        "26.2E Ka-band Badr"}));
    // ChosenItem is an index into EntryItems, where "(none)" is 0, so 2 is the 19.2E entry.
    EXPECT_EQ(logic.ChosenItem(0), 2);
    // No position in the name: by position alone.
    EXPECT_EQ(logic.EntryItems(2),
              (std::vector<std::string>{"(none)", "0.8W Thor", "13.0E Hot Bird", "19.0E Astra 2",
                                        "19.2E Astra 1KR/1L/1M/1N", "26.0E C-band Badr",
                                        "26.2E Ka-band Badr"}));
    EXPECT_EQ(logic.EntryItems(3)[1], "26.0E C-band Badr");
    EXPECT_EQ(logic.EntryItems(3)[2], "26.2E Ka-band Badr");
    // Badr's row has no preset, so its drop-down stands on "(none)" even though the 26.0E entries
    // lead.
    EXPECT_EQ(logic.ChosenItem(3), 0);
}

TEST_F(TransponderUpdateLogicTest, AHandChoiceReplansItsRowAndTheTotals) {
    Logic logic(*b.db, codec, list);
    // Choose takes a place in that row's EntryItems; for Badr place 2 is the 26.2E entry. That
    // gives 1 added (20000) and 1 kept (11000).
    logic.Choose(3, 2);  // Badr takes the Ka-band entry, whatever they share
    Rows rows = ShownRows(logic);
    EXPECT_EQ(rows[3],
              (FakeList::Row{"Badr 26.0E", "26.2E Ka-band Badr", "0", "0", "1", "1", "0", ""}));
    EXPECT_EQ(logic.ChosenItem(3), 2);
    // Astra's row still shows its earlier plan: a hand choice re-plans only its own row.
    EXPECT_EQ(rows[0][Logic::kUpdated], "1");

    // Place 0 is "(none)": the row is left out, and its counts are blank.
    logic.Choose(0, 0);
    rows = ShownRows(logic);
    EXPECT_EQ(rows[0], (FakeList::Row{std::string("Astra 19.2") + kDegree + "E", "(none)", "", "",
                                      "", "", "", "left out"}));
    // With Astra left out, 12603 and its program drop from the note. Only Badr's 11000, now
    // missing from its chosen entry, remains, and it carries no program.
    EXPECT_EQ(logic.RemoveNote(), "(1 transponders with 0 programs)");

    // An entry far down the list, by its place in the drop-down.
    logic.Choose(2, 1);
    // Sirius has no position in its name, so place 1 is the lowest position, Thor. Thor lists no
    // transponders, so Sirius' 11000 is kept.
    EXPECT_EQ(ShownRows(logic)[2][Logic::kEntry], "0.8W Thor");
    EXPECT_EQ(ShownRows(logic)[2][Logic::kKept], "1");
}

TEST_F(TransponderUpdateLogicTest, RemoveMissingShowsWhatGoesAndAppliesAsOneStep) {
    Logic logic(*b.db, codec, list);
    logic.Choose(3, 2);
    logic.SetRemoveMissing(true);
    // Ticking "remove missing" moves each kept transponder to removed: Astra's 12603 with its
    // program and Badr's 11000 without one.
    const Rows rows = ShownRows(logic);
    EXPECT_EQ(rows[0][Logic::kKept], "0");
    EXPECT_EQ(rows[0][Logic::kRemoved], "1 (1 programs)");
    EXPECT_EQ(rows[3][Logic::kRemoved], "1 (0 programs)");
    EXPECT_EQ(logic.RemoveNote(), "(2 transponders with 1 programs)");

    // Snapshot of the record bytes, compared after Undo to show the update is undone byte for
    // byte.
    const std::span<const uint8_t> bytes = RecordBytes(*b.db);
    const std::vector<uint8_t> before(bytes.begin(), bytes.end());
    const Status status = logic.Apply(*b.doc);
    ASSERT_TRUE(status.ok()) << status.message();
    EXPECT_EQ(logic.Report(),
              "3 satellites updated: 1 transponders updated, 2 added, 2 removed (1 programs).");
    EXPECT_EQ(b.doc->history().StepCount(), 1u);
    EXPECT_EQ(b.doc->history().UndoName(), kStepUpdateTransponders);
    // "Ch A" sat on 12603, so removing that transponder takes the only program with it.
    EXPECT_EQ(b.db->programCount, 0);
    // 6 - 2 removed + 2 added = 6.
    ASSERT_EQ(b.db->transponderCount, 6);
    // 12603 and Badr's 11000 gone; 11744 is 11745 now; 10758 and 20000 appended.
    EXPECT_EQ(b.db->transponders[1].frequencyMhz, 11745);
    // Added transponders go after the four survivors (11494, 11745, 10992, 11000). satelliteIndex
    // ties each to Astra (0) and Badr (3).
    EXPECT_EQ(b.db->transponders[4].frequencyMhz, 10758);
    EXPECT_EQ(b.db->transponders[4].satelliteIndex(), 0u);
    EXPECT_EQ(b.db->transponders[5].frequencyMhz, 20000);
    EXPECT_EQ(b.db->transponders[5].satelliteIndex(), 3u);

    ASSERT_TRUE(b.doc->Undo());
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), before);
}

TEST_F(TransponderUpdateLogicTest, OverTheModelOkIsRefusedWithTheCountAndTheLimit) {
    // A limit of 7 sits exactly at 6 existing plus Astra's 1 added.
    b.Change([](ChannelDatabase& d) { d.capacity.maxTransponders = 7; });
    Logic logic(*b.db, codec, list);
    EXPECT_TRUE(logic.CanApply());  // 6 + 1 added
    logic.Choose(3, 2);
    // Badr's choice adds 20000: 6 + 2 = 8 is over 7, so Apply is refused and Refusal gives the
    // count and the limit.
    EXPECT_FALSE(logic.CanApply());
    EXPECT_EQ(logic.Refusal(), "8 transponders; model 5 holds at most 7");
    logic.SetRemoveMissing(true);
    // Removing the two missing transponders brings 8 down to 6, within 7.
    EXPECT_TRUE(logic.CanApply());
    EXPECT_EQ(logic.Refusal(), "");
}

}  // namespace
}  // namespace sonvik::testing
