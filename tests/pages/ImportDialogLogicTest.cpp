// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// File -> "Import From...": the rows the dialog shows and the import of what is
// ticked as one step, without widgets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/editing/ImportFixture.h"
#include "tests/pages/PageFakes.h"
#include "ui/logic/ImportDialogLogic.h"

namespace sonvik::testing {
namespace {

class ImportDialogLogicTest : public ::testing::Test {
protected:
    // Ours has "Astra" with one of its programs; the other has "Astra" with
    // two, "Thor" with one, a program whose transponder is not in use and a
    // favourite group.
    void SetUp() override {
        doc = Loaded({{"Astra 19.2\xA1\xC6"
                       "E"},
                      {{0, 11000}},
                      {{0, 1, "One"}},
                      StandardLists()},
                     kModel5);
        other = Database({{"Astra 19.2\xA1\xC6"
                           "E",
                           "Thor"},
                          {{0, 11000}, {1, 10700}},
                          {{0, 1, "One"}, {0, 2, "Two"}, {1, 3, "Three"}, {4, 9, "Lost"}},
                          {{"TV", {2, 1, 0}}, {"Radio", {}}, {"All", {0, 1, 2}}, {"Fav", {2, 0}}}},
                         kModel600005);
    }

    std::unique_ptr<DocumentCore> doc;
    std::unique_ptr<ChannelDatabase> other;
    FakeCodec codec;
};

TEST_F(ImportDialogLogicTest, ListsTheOthersSatellitesAllTickedWithTheirCounts) {
    const ImportDialogLogic logic(doc->database(), *other, codec);
    std::vector<std::string> rows;
    for (const ImportDialogLogic::Row& row : logic.rows) {
        rows.push_back(std::to_string(row.satellite) + " " + row.name + " " +
                       std::to_string(row.programs) + "/" + std::to_string(row.alreadyThere) +
                       (row.ticked ? " x" : ""));
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"0 Astra 19.2°E 2/1 x", "1 Thor 1/0 x"}));
    EXPECT_TRUE(logic.groups);
    const ImportChoice choice = logic.Choice();
    EXPECT_EQ(choice.satellites, (std::vector<int>{0, 1}));
    EXPECT_TRUE(choice.groups);
}

// Only what is ticked, as one step named "Import" that undoes whole.
TEST_F(ImportDialogLogicTest, ImportsTheTickedSatellitesAsOneStep) {
    ImportDialogLogic logic(doc->database(), *other, codec);
    logic.rows[1].ticked = false;
    logic.groups = false;
    const std::vector<uint8_t> before = Records(doc->database());

    ImportReport report;
    ASSERT_TRUE(logic.Import(*doc, report).changed());
    EXPECT_EQ(ImportReportText(report), ImportReportText({0, 0, 1, 1, 0, 0, 0}));
    EXPECT_EQ(Describe(doc->database()),
              (std::vector<std::string>{"sat Astra 19.2\xA1\xC6"
                                        "E",
                                        "tp 0 11000/0", "pg 0 1 One", "pg 0 2 Two", "list 0 TV: 1",
                                        "list 1 Radio:", "list 2 All: 1"}));
    EXPECT_EQ(doc->history().StepCount(), 1u);
    EXPECT_EQ(doc->history().UndoName(), kStepImport);
    ASSERT_TRUE(doc->Undo());
    EXPECT_EQ(Records(doc->database()), before);
}

TEST_F(ImportDialogLogicTest, NothingTickedImportsNothing) {
    ImportDialogLogic logic(doc->database(), *other, codec);
    for (ImportDialogLogic::Row& row : logic.rows) row.ticked = false;
    EXPECT_FALSE(logic.AnyTicked());
    ImportReport report;
    EXPECT_FALSE(logic.Import(*doc, report).changed());
    EXPECT_EQ(doc->history().StepCount(), 0u);
}

}  // namespace
}  // namespace sonvik::testing
