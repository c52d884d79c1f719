// The program lists offscreen: several rows dragged in the TV list, the find
// field, Ctrl+A then "Delete Program", and "Details".
#include <gtest/gtest.h>

#include <QCursor>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTableView>

#include "tests/pages/PagesQtFixture.h"
#include "ui/logic/CommandIds.h"
#include "ui/logic/PageModel.h"
#include "ui/qt/TextWidths.h"

namespace sonvik::testing {
namespace {

using ListsQtTest = PagesQtTest;

std::vector<int> Group(const DocumentCore& doc, int slot) {
    const FavoriteGroup& g = doc.database().groups[static_cast<size_t>(slot)];
    return {g.programIndices, g.programIndices + g.count};
}

std::vector<int> SelectedRows(const QAbstractItemView* view) {
    std::vector<int> rows;
    for (int r = 0; r < Rows(view); ++r) {
        if (IsSelected(view, r)) rows.push_back(r);
    }
    return rows;
}

TEST_F(ListsQtTest, DraggingTwoSelectedTvRowsMovesBothAsOneStep) {
    auto* list = Child<QListView>(*channelPage, "channelList");
    QWidget* viewport = list->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, RowCenter(list, 0));
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, RowCenter(list, 1));
    ASSERT_EQ(SelectedRows(list), (std::vector<int>{0, 1}));

    // Pressed on a selected row, the drag takes the whole selection along.
    const QPoint from = RowCenter(list, 1);
    const QPoint to = RowCenter(list, 4);
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    QTest::mouseMove(viewport, from + QPoint(0, QApplication::startDragDistance() + 2));
    QTest::mouseMove(viewport, to);
    ASSERT_TRUE(channelPage->logic().dragging);
    EXPECT_EQ(channelPage->logic().dragList, ChannelPageLogic::kChannelList);
    EXPECT_EQ(channelPage->dragImage()->pos(), viewport->mapToGlobal(to) + QPoint(10, 14));
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
    EXPECT_TRUE(IsDropTarget(list, 4));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);

    EXPECT_FALSE(channelPage->logic().dragging);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Texts(list), (QStringList{"[C]", "[D]", "[A]", "[B]", "[E]"}));
    EXPECT_EQ(Group(doc, kTvListSlot), (std::vector<int>{2, 3, 0, 1, 4}));
    EXPECT_EQ(Group(doc, kAllProgramsSlot), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(SelectedRows(list), (std::vector<int>{2, 3}));
    EXPECT_EQ(doc.history().StepCount(), 1);
}

TEST_F(ListsQtTest, TheFindFieldHidesRowsAndCommandsActOnTheChosenRow) {
    auto* list = Child<QListView>(*channelPage, "channelList");
    auto* filter = Child<QLineEdit>(*channelPage, "channelFilter");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowCenter(list, 0));
    // Ctrl+F reaches the find field of the list the "Info." group follows.
    ASSERT_TRUE(channelPage->RunCommand(cmd::kFind));
    ASSERT_TRUE(filter->hasFocus());
    QTest::keyClicks(filter, "d");
    EXPECT_EQ(Texts(list), QStringList{"[D]"});

    // A drag among hidden rows is refused with a reason.
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, RowCenter(list, 0));
    QTest::mouseMove(list->viewport(),
                     RowCenter(list, 0) + QPoint(0, QApplication::startDragDistance() + 8));
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, RowCenter(list, 0));
    EXPECT_FALSE(channelPage->logic().dragging);
    EXPECT_EQ(host.status, kStatusMoveFiltered);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // The one row shown is program D, whatever its place in the whole list.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowCenter(list, 0));
    EXPECT_EQ(Child<QLineEdit>(*channelPage, "nameEdit")->text(), "D");
    channelPage->DeleteSelectedProgram();
    EXPECT_EQ(Rows(list), 0);
    EXPECT_EQ(doc.database().programCount, 4);
    EXPECT_EQ(Group(doc, kTvListSlot), (std::vector<int>{0, 1, 2, 3}));  // D went, E renumbered

    // Esc clears the field: every row is back.
    filter->setFocus();
    QTest::keyClick(filter, Qt::Key_Escape);
    EXPECT_TRUE(filter->text().isEmpty());
    EXPECT_EQ(Texts(list), (QStringList{"[A]", "[B]", "[C]", "[E]"}));
}

TEST_F(ListsQtTest, CtrlAThenDeleteProgramDeletesEveryRowAsOneStep) {
    auto* list = Child<QListView>(*channelPage, "channelList");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowCenter(list, 2));
    QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(SelectedRows(list), (std::vector<int>{0, 1, 2, 3, 4}));
    ASSERT_TRUE(channelPage->RunCommand(cmd::kDeleteProgram));
    EXPECT_EQ(doc.database().programCount, 0);
    EXPECT_EQ(Rows(list), 0);
    EXPECT_EQ(Rows(Child<QListView>(*channelPage, "favoriteList")), 0);
    EXPECT_EQ(doc.history().StepCount(), 1);
    ASSERT_TRUE(doc.Undo());
    EXPECT_EQ(doc.database().programCount, 5);
}

TEST_F(ListsQtTest, DetailsShowTheSameRowsAndSelectionAsATable) {
    auto* list = Child<QListView>(*channelPage, "favoriteList");
    auto* table = Child<QTableView>(*channelPage, "favoriteTable");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowCenter(list, 3));
    channelPage->SetDetails(true);
    ASSERT_TRUE(table->isVisible());
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(channelPage->listView(ChannelPageLogic::kFavoriteList), table);
    EXPECT_EQ(SelectedRows(table), std::vector<int>{3});
    // "No." is the first column shown; each column is as wide as its texts.
    const QHeaderView* header = table->horizontalHeader();
    EXPECT_EQ(table->model()->headerData(header->logicalIndex(0), Qt::Horizontal).toString(),
              "No.");
    const QModelIndex name = table->model()->index(3, ChannelPageLogic::kColumnName);
    EXPECT_EQ(name.data().toString(), "[D]");
    EXPECT_EQ(name.siblingAtColumn(ChannelPageLogic::kColumnNumber).data().toString(), "4");
    EXPECT_EQ(name.siblingAtColumn(ChannelPageLogic::kColumnFrequency).data().toString(), "11000");
    for (int c = 0; c < table->model()->columnCount(); ++c) {
        const QString text = table->model()->index(0, c).data().toString();
        EXPECT_GE(table->columnWidth(c), table->fontMetrics().horizontalAdvance(text)) << c;
    }
    // Ctrl+Down in the table moves the row as in the list.
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(Group(doc, 3), (std::vector<int>{0, 1, 2, 4, 3}));
    EXPECT_EQ(SelectedRows(table), std::vector<int>{4});
    channelPage->SetDetails(false);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(SelectedRows(list), std::vector<int>{4});
}

// Column widths are measured on the UTF-8 cells: they must add up as the
// QString the view shows would, broken sequences included.
TEST(TextWidthsTest, Utf8TextsMeasureAsTheirQStrings) {
    TextWidths widths(QApplication::font());
    for (const char* text : {"[Euro News 24]",
                             "\xC3\x87"
                             "a\xC4\x9F"
                             "r\xC4\xB1",
                             "\xCE\x95\xCE\xBB", "\xE6\x97\xA5\xE6\x9C\xAC",
                             "\xF0\x9F\x98\x80"
                             "x",
                             "a\xC3(b", "\xE6\x97", "\xFF\xC0\xAF", ""}) {
        EXPECT_EQ(widths.Width(std::string_view(text)), widths.Width(QString::fromUtf8(text)))
            << text;
    }
    EXPECT_GT(widths.Width(std::string_view("WW")), widths.Width(std::string_view("ii")));
}

}  // namespace
}  // namespace sonvik::testing
