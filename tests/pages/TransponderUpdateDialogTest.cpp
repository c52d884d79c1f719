// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// "Update Transponders..." offscreen: the rows preset by the names, a hand
// choice through the drop-down a click on the entry cell opens, and the
// counts, totals and OK following it.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "tests/pages/PagesQtFixture.h"
#include "ui/qt/TransponderUpdateDialog.h"

namespace sonvik::testing {
namespace {

using Logic = TransponderUpdateDialogLogic;

ListedSatellite Sat(int position, std::string name, int mhz, int pol) {
    ListedSatellite sat;
    sat.position = position;
    sat.name = std::move(name);
    ListedTransponder t;
    t.frequencyMhz = static_cast<uint16_t>(mhz);
    t.symbolRate = 27500;
    t.polarization = static_cast<uint8_t>(pol);
    sat.transponders.push_back(t);
    return sat;
}

TEST(TransponderUpdateDialogTest, PresetByNameAHandChoiceAndTheCounts) {
    App();
    DbBuilder b;
    b.StandardLists();
    b.Satellite(
        "Astra 19.2\xA1\xC6"
        "E");  // the degree sign in CP949
    b.Transponder(0, 11494, 22000, 1);
    b.Program("Ch A", b.Transponder(0, 12603, 22000, 0));
    b.Satellite("Badr 26.0E");
    b.Transponder(1, 11000, 27500, 0);
    TransponderList list;
    list.satellites = {Sat(192, "19.2E Astra 1KR/1L/1M/1N", 11495, 1),
                       Sat(260, "26.0E C-band Badr", 3700, 0),
                       Sat(262, "26.2E Ka-band Badr", 20000, 0)};
    list.satelliteElements = 3;
    list.transponders = 3;
    b.Change([](ChannelDatabase& d) { d.capacity.maxTransponders = 4; });

    const CodePageTextCodec codec;
    Logic logic(*b.db, codec, list);
    TransponderUpdateDialog dialog(logic);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTableView* table = dialog.table();
    const auto cell = [&](int row, int column) {
        return table->model()->index(row, column).data().toString();
    };
    const auto row = [&](int r) {
        QStringList cells;
        for (int c = 0; c < Logic::kColumnCount; ++c) cells << cell(r, c);
        return cells;
    };
    EXPECT_EQ(row(0), (QStringList{QStringLiteral("Astra 19.2°E"), "19.2E Astra 1KR/1L/1M/1N", "1",
                                   "0", "0", "1", "0", ""}));
    EXPECT_EQ(row(1), (QStringList{"Badr 26.0E", "(none)", "", "", "", "", "",
                                   "no transponder in common; choose by hand"}));
    EXPECT_TRUE(dialog.okButton()->isEnabled());
    EXPECT_FALSE(dialog.refusalLabel()->isVisible());
    EXPECT_EQ(dialog.removeNoteLabel()->text(), "(1 transponders with 1 programs)");

    // A click on Badr's entry opens its drop-down, the entries near 26.0E first.
    const QModelIndex entry = table->model()->index(1, Logic::kEntry);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(entry).center());
    QApplication::processEvents();
    auto* combo = table->findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    combo->hidePopup();
    EXPECT_EQ(combo->accessibleName(), "List entry for Badr 26.0E");
    ASSERT_EQ(combo->count(), 4);
    EXPECT_EQ(combo->itemText(1), "26.0E C-band Badr");
    EXPECT_EQ(combo->itemText(2), "26.2E Ka-band Badr");
    EXPECT_EQ(combo->currentIndex(), 0);
    combo->setCurrentIndex(2);
    emit combo->activated(2);
    QApplication::processEvents();

    EXPECT_EQ(row(1),
              (QStringList{"Badr 26.0E", "26.2E Ka-band Badr", "0", "0", "1", "1", "0", ""}));
    EXPECT_EQ(row(0)[Logic::kUpdated], "1");
    EXPECT_EQ(dialog.totalsLabel()->text(), QString::fromStdString(logic.TotalsText()));
    // 3 and the one added fill the 4 this model holds.
    EXPECT_TRUE(dialog.okButton()->isEnabled());

    // Back to Astra's 12603 MHz: kept until "remove" is ticked.
    dialog.removeMissingBox()->click();
    EXPECT_TRUE(logic.removeMissing());
    EXPECT_EQ(cell(0, Logic::kKept), "0");
    EXPECT_EQ(cell(0, Logic::kRemoved), "1 (1 programs)");
    EXPECT_EQ(dialog.removeNoteLabel()->text(), "(2 transponders with 1 programs)");
    EXPECT_TRUE(dialog.totalsLabel()->text().contains("Afterwards 2 transponders"));

    // Badr by hand to the C-band entry, Astra too: 3 + 2 added is over 4.
    dialog.removeMissingBox()->click();
    table->model()->setData(table->model()->index(0, Logic::kEntry), 2, Qt::EditRole);
    EXPECT_EQ(cell(0, Logic::kEntry), "26.0E C-band Badr");
    EXPECT_EQ(cell(0, Logic::kAdded), "1");
    table->model()->setData(entry, 1, Qt::EditRole);
    EXPECT_FALSE(dialog.okButton()->isEnabled());
    EXPECT_TRUE(dialog.refusalLabel()->isVisible());
    EXPECT_EQ(dialog.refusalLabel()->text(), "5 transponders; model 5 holds at most 4");
}

}  // namespace
}  // namespace sonvik::testing
