// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// "Find Duplicates...": the sets, the default ticks and the deletion as one step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "tests/pages/PageFakes.h"
#include "ui/logic/DuplicatesDialogLogic.h"
#include "ui/logic/PageModel.h"

namespace sonvik::testing {
namespace {

// Six programs on three transponders of one satellite, laid out so that exactly two duplicate sets
// form. The history is reset at the end, so building the data counts as no step.
class DuplicatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        b.StandardLists();
        b.Satellite("Astra");
        b.Transponder(0, 11494, 22000, 1);
        // Transponders 0 and 1 differ only in symbol rate. A program on either one counts as on
        // the same frequency and polarization, which is how "One+" on transponder 1 joins "One"
        // and "One HD".
        b.Transponder(0, 11494, 27500, 1);  // the same frequency and polarization
        b.Transponder(0, 12000);
        // 0, 2 and 4 share the service (4 on the twin transponder); 1 and 3
        // share name and transponder; 5 stands alone.
        const struct {
            const char* name;
            int transponder;
            uint16_t sid;
        } programs[] = {{"One", 0, 100}, {"Two", 2, 7},    {"One HD", 0, 100},
                        {"Two", 2, 8},   {"One+", 1, 100}, {"Alone", 2, 9}};
        for (const auto& p : programs) {
            const int index = b.Program(p.name, p.transponder);
            // The builder adds a program without a service ID, so each ID is set afterwards
            // through a change on the record just created.
            b.Change([&](ChannelDatabase& d) { d.programs[size_t(index)].serviceId = p.sid; });
        }
        b.Group("Fav", {4, 3, 5});
        b.doc->ResetHistory();
    }

    DbBuilder b;
    FakeCodec codec;
};

TEST_F(DuplicatesTest, ListsEachSetWithAllButItsLowestProgramTicked) {
    DuplicatesDialogLogic logic(*b.db, codec);
    // Set 0 is service 100 on 11494 Hor and set 1 is the two programs named "Two" on transponder
    // 2; "Alone" joins neither.
    ASSERT_EQ(logic.SetCount(), 2);
    std::vector<std::string> rows;
    for (const DuplicatesDialogLogic::Row& row : logic.rows) {
        rows.push_back(std::to_string(row.set) + " " + std::to_string(row.program) + " " +
                       row.name + " | " + row.satellite + " | " + row.frequency + " | " +
                       row.serviceId + (row.ticked ? " x" : ""));
    }
    EXPECT_EQ(rows,
              (std::vector<std::string>{
                  "0 0 One | Astra | 11494 Hor | 100", "0 2 One HD | Astra | 11494 Hor | 100 x",
                  "0 4 One+ | Astra | 11494 Hor | 100 x", "1 1 Two | Astra | 12000 Ver | 7",
                  "1 3 Two | Astra | 12000 Ver | 8 x"}));
    // Ticked lists program indices highest first, here 4, 3, 2, so each deletion leaves the
    // indices still to delete where they were.
    EXPECT_EQ(logic.Ticked(), (std::vector<int>{4, 3, 2}));
}

// The same records as DeleteProgram of each ticked program, highest first,
// and one step that undoes whole.
TEST_F(DuplicatesTest, DeletesTheTickedProgramsAsOneStep) {
    DuplicatesDialogLogic logic(*b.db, codec);
    logic.rows[1].ticked = false;  // keep "One HD"
    logic.rows[0].ticked = true;   // drop "One" instead
    // After the swap, set 0 keeps program 2 and drops program 0, so the highest-first list reads
    // 4, 3, 0.
    ASSERT_EQ(logic.Ticked(), (std::vector<int>{4, 3, 0}));

    auto expected = std::make_unique<ChannelDatabase>();
    // Only the record part of the database is copied. DeleteProgram is then applied in the same
    // highest-first order, so the byte comparison below checks DeleteTicked against single
    // deletions.
    static_cast<DatabaseRecords&>(*expected) = *b.db;
    for (int program : logic.Ticked()) ASSERT_TRUE(DeleteProgram(*expected, program).ok());
    auto before = std::make_unique<DatabaseRecords>(*b.db);

    ASSERT_TRUE(logic.DeleteTicked(*b.doc));
    // Three of the six programs are deleted, so three remain.
    EXPECT_EQ(b.db->programCount, 3);
    EXPECT_TRUE(std::ranges::equal(RecordBytes(*b.db), RecordBytes(*expected)));
    EXPECT_EQ(b.doc->history().StepCount(), 1u);
    EXPECT_EQ(b.doc->history().UndoName(), kStepDeleteDuplicates);
    ASSERT_TRUE(b.doc->Undo());
    EXPECT_TRUE(std::ranges::equal(RecordBytes(*b.db), RecordBytes(*before)));
}

TEST_F(DuplicatesTest, NothingTickedDeletesNothing) {
    DuplicatesDialogLogic logic(*b.db, codec);
    for (DuplicatesDialogLogic::Row& row : logic.rows) row.ticked = false;
    EXPECT_FALSE(logic.DeleteTicked(*b.doc));
    EXPECT_EQ(b.db->programCount, 6);
    EXPECT_EQ(b.doc->history().StepCount(), 0u);
}

TEST_F(DuplicatesTest, ADatabaseWithoutDuplicatesHasNoSets) {
    b.Change([](ChannelDatabase& d) {
        // Six bytes copy "Three" with its terminating zero. With the new name and the two new
        // service IDs, no two programs share a name on a transponder or a service.
        std::memcpy(d.programs[3].name, "Three", 6);
        d.programs[2].serviceId = 101;
        d.programs[4].serviceId = 102;
    });
    DuplicatesDialogLogic logic(*b.db, codec);
    EXPECT_EQ(logic.SetCount(), 0);
    EXPECT_TRUE(logic.rows.empty());
}

}  // namespace
}  // namespace sonvik::testing
