// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// The program lists offscreen: several rows dragged in the TV list, the find
// field, Ctrl+A then "Delete Program", the popup over a selection, and "Details".
#include <gtest/gtest.h>

#include <algorithm>

#include <QAccessible>
#include <QCursor>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSplitter>
#include <QTableView>

#include "tests/pages/PagesQtFixture.h"
#include "ui/logic/CommandIds.h"
#include "ui/logic/PageModel.h"
#include "ui/qt/TextWidths.h"

namespace sonvik::testing {
namespace {

using ListsQtTest = PagesQtTest;

// The program indices of a group slot, in list order.
std::vector<int> Group(const DocumentCore& doc, int slot) {
    const FavoriteGroup& g = doc.database().groups[static_cast<size_t>(slot)];
    return {g.programIndices, g.programIndices + g.count};
}

// Checks every row of the view, so the result is in ascending row order, whatever the order the
// rows were clicked in.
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
    // A plain click followed by a Ctrl+click selects rows 0 and 1 together.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, RowCenter(list, 0));
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, RowCenter(list, 1));
    ASSERT_EQ(SelectedRows(list), (std::vector<int>{0, 1}));

    // Pressed on a selected row, the drag takes the whole selection along.
    const QPoint from = RowCenter(list, 1);
    const QPoint to = RowCenter(list, 4);
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    // The first move goes past the start drag distance so the press turns into a drag. The second
    // move brings the pointer over row 4.
    QTest::mouseMove(viewport, from + QPoint(0, QApplication::startDragDistance() + 2));
    QTest::mouseMove(viewport, to);
    ASSERT_TRUE(channelPage->logic().dragging);
    EXPECT_EQ(channelPage->logic().dragList, ChannelPageLogic::kChannelList);
    // The drag image follows the pointer in global coordinates, offset by 10 right and 14 down.
    EXPECT_EQ(channelPage->dragImage()->pos(), viewport->mapToGlobal(to) + QPoint(10, 14));
    // During the drag an override cursor is pushed. The check after the release expects none to
    // remain.
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
    EXPECT_TRUE(IsDropTarget(list, 4));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);

    EXPECT_FALSE(channelPage->logic().dragging);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // A and B are dropped before E. Only the TV slot is reordered, and the all-programs slot keeps
    // its order.
    EXPECT_EQ(Texts(list), (QStringList{"[C]", "[D]", "[A]", "[B]", "[E]"}));
    EXPECT_EQ(Group(doc, kTvListSlot), (std::vector<int>{2, 3, 0, 1, 4}));
    EXPECT_EQ(Group(doc, kAllProgramsSlot), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(SelectedRows(list), (std::vector<int>{2, 3}));
    EXPECT_EQ(doc.history().StepCount(), 1);
}

TEST_F(ListsQtTest, TheFindFieldHidesRowsAndCommandsActOnTheChosenRow) {
    auto* list = Child<QListView>(*channelPage, "channelList");
    auto* filter = Child<QLineEdit>(*channelPage, "channelFilter");
    // A row is clicked first so the channel list is the one the "Info." group follows.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowCenter(list, 0));
    // Ctrl+F reaches the find field of the list the "Info." group follows.
    ASSERT_TRUE(channelPage->RunCommand(cmd::kFind));
    ASSERT_TRUE(filter->hasFocus());
    QTest::keyClicks(filter, "d");
    EXPECT_EQ(Texts(list), QStringList{"[D]"});

    // A drag among hidden rows is refused with a reason.
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, RowCenter(list, 0));
    // The press and a move past the drag distance would start a drag on the filtered list. It must
    // be refused, and no cursor may be left pushed.
    QTest::mouseMove(list->viewport(),
                     RowCenter(list, 0) + QPoint(0, QApplication::startDragDistance() + 8));
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, RowCenter(list, 0));
    EXPECT_FALSE(channelPage->logic().dragging);
    EXPECT_EQ(host.status, kStatusMoveFiltered);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // The one row shown is program D, whatever its place in the whole list.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowCenter(list, 0));
    // The name field shows the program of the shown row, D. Deleting through the page therefore
    // removes D itself and not whatever the row's index would be in the unfiltered list.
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
    // Clicking a row first gives the list the focus, so the Ctrl+A that follows selects inside it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowCenter(list, 2));
    QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(SelectedRows(list), (std::vector<int>{0, 1, 2, 3, 4}));
    ASSERT_TRUE(channelPage->RunCommand(cmd::kDeleteProgram));
    EXPECT_EQ(doc.database().programCount, 0);
    EXPECT_EQ(Rows(list), 0);
    // The favourite list also ends up empty once every program it referred to has been deleted.
    EXPECT_EQ(Rows(Child<QListView>(*channelPage, "favoriteList")), 0);
    EXPECT_EQ(doc.history().StepCount(), 1);
    // Deleting all five is a single step, so one Undo brings back the program count.
    ASSERT_TRUE(doc.Undo());
    EXPECT_EQ(doc.database().programCount, 5);
}

TEST_F(ListsQtTest, DetailsShowTheSameRowsAndSelectionAsATable) {
    auto* list = Child<QListView>(*channelPage, "favoriteList");
    auto* table = Child<QTableView>(*channelPage, "favoriteTable");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowCenter(list, 3));
    // "Details" swaps the list for a table. listView then returns the table, and the selected row
    // carries over.
    channelPage->SetDetails(true);
    ASSERT_TRUE(table->isVisible());
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(channelPage->listView(ChannelPageLogic::kFavoriteList), table);
    EXPECT_EQ(SelectedRows(table), std::vector<int>{3});
    // "No." is the first column shown; each column is as wide as its texts.
    const QHeaderView* header = table->horizontalHeader();
    // logicalIndex(0) is the column shown first. Its header must read "No.", whatever its logical
    // position.
    EXPECT_EQ(table->model()->headerData(header->logicalIndex(0), Qt::Horizontal).toString(),
              "No.");
    const QModelIndex name = table->model()->index(3, ChannelPageLogic::kColumnName);
    EXPECT_EQ(name.data().toString(), "[D]");
    // The number column is 1-based, so the row at index 3 shows "4".
    EXPECT_EQ(name.siblingAtColumn(ChannelPageLogic::kColumnNumber).data().toString(), "4");
    EXPECT_EQ(name.siblingAtColumn(ChannelPageLogic::kColumnFrequency).data().toString(), "11000");
    for (int c = 0; c < table->model()->columnCount(); ++c) {
        const QString text = table->model()->index(0, c).data().toString();
        // The width of each column must fit at least the text of its first row.
        EXPECT_GE(table->columnWidth(c), table->fontMetrics().horizontalAdvance(text)) << c;
    }
    // Ctrl+Down in the table moves the row as in the list.
    table->setFocus();
    // Ctrl+Down moves D (index 3) below E in the favourite group in slot 3, and the selection
    // follows it to row 4.
    QTest::keyClick(table, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(Group(doc, 3), (std::vector<int>{0, 1, 2, 4, 3}));
    EXPECT_EQ(SelectedRows(table), std::vector<int>{4});
    channelPage->SetDetails(false);
    EXPECT_TRUE(list->isVisible());
    // Leaving "Details" carries the table's selection back to the list.
    EXPECT_EQ(SelectedRows(list), std::vector<int>{4});
}

// The popup acts on what the user sees selected: a right-click (or the
// context-menu key) inside a selection keeps all of it, a right-click on
// another row selects that row alone.
struct PopupCase {
    // One case of the popup table. `command` is the cmd id of the popup action to trigger. An
    // empty `selectedAfter` skips the check on the selection.
    const char* name;
    int list;
    std::vector<int> selected;  // clicked in this order, all but the first with Ctrl
    int clicked;                // -1: the context-menu key
    int command;
    QStringList tvAfter, favoriteAfter;
    std::vector<int> selectedAfter;
};

void PrintTo(const PopupCase& c, std::ostream* os) {
    *os << c.name;
}

class PopupSelectionTest : public PagesQtTest, public ::testing::WithParamInterface<PopupCase> {};

TEST_P(PopupSelectionTest, ThePopupActsOnTheSelectionItWasOpenedOver) {
    const PopupCase& c = GetParam();
    QAbstractItemView* view = channelPage->listView(c.list);
    // The first click is plain, and every later one adds a row with Ctrl.
    for (size_t i = 0; i < c.selected.size(); ++i) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton,
                          i == 0 ? Qt::KeyboardModifiers{} : Qt::ControlModifier,
                          RowCenter(view, c.selected[i]));
    }
    std::vector<int> selected = c.selected;
    // SelectedRows returns ascending rows, so the click order is sorted before comparing.
    std::sort(selected.begin(), selected.end());
    ASSERT_EQ(SelectedRows(view), selected);

    QMenu* menu = channelPage->popMenu();
    if (c.clicked >= 0) {
        RightClick(view, c.clicked);
    } else {
        view->setFocus();
        // A keyboard context-menu event goes to the focused view without a position, as the
        // context-menu key would send it.
        QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(), QPoint());
        QApplication::sendEvent(view, &key);
    }
    ASSERT_TRUE(menu->isVisible());
    // Triggers the action whose cmd property matches the case. Actions for other commands are left
    // alone.
    for (QAction* action : menu->actions()) {
        if (action->property(cmd::kProperty).toInt() == c.command) action->trigger();
    }
    menu->hide();

    EXPECT_EQ(Texts(channelPage->listView(ChannelPageLogic::kChannelList)), c.tvAfter);
    EXPECT_EQ(Texts(channelPage->listView(ChannelPageLogic::kFavoriteList)), c.favoriteAfter);
    if (!c.selectedAfter.empty()) {
        EXPECT_EQ(SelectedRows(view), c.selectedAfter);
    }
    // Whatever the command acts on, it must record exactly one step.
    EXPECT_EQ(doc.history().StepCount(), 1);
}

const QStringList kAll = {"[A]", "[B]", "[C]", "[D]", "[E]"};

// Worked cases. A right-click on row 2 inside B..D deletes all three, from both lists. A
// right-click on row 4 outside that selection deletes E alone. In the favourite list, a
// right-click inside C and D moves both to the top, so the selection becomes rows 0 and 1. A
// right-click on row 0 outside it moves A alone to the bottom. Deleting from the favourite list
// leaves the TV list complete (kAll).
INSTANTIATE_TEST_SUITE_P(
    Cases, PopupSelectionTest,
    ::testing::Values(PopupCase{"RightClickInsideTvSelectionDeletesAllOfIt",
                                ChannelPageLogic::kChannelList,
                                {1, 2, 3},
                                2,
                                cmd::kDeleteProgram,
                                {"[A]", "[E]"},
                                {"[A]", "[E]"},
                                {}},
                      PopupCase{"RightClickOnTheLastRowOfAGappedSelection",
                                ChannelPageLogic::kChannelList,
                                {0, 2, 4},
                                4,
                                cmd::kDeleteProgram,
                                {"[B]", "[D]"},
                                {"[B]", "[D]"},
                                {}},
                      PopupCase{"RightClickOutsideTvSelectionTakesThatRowAlone",
                                ChannelPageLogic::kChannelList,
                                {1, 2, 3},
                                4,
                                cmd::kDeleteProgram,
                                {"[A]", "[B]", "[C]", "[D]"},
                                {"[A]", "[B]", "[C]", "[D]"},
                                {}},
                      PopupCase{"ContextMenuKeyKeepsTheTvSelection",
                                ChannelPageLogic::kChannelList,
                                {1, 2, 3},
                                -1,
                                cmd::kDeleteProgram,
                                {"[A]", "[E]"},
                                {"[A]", "[E]"},
                                {}},
                      PopupCase{"RightClickInsideFavoriteSelectionMovesAllOfIt",
                                ChannelPageLogic::kFavoriteList,
                                {2, 3},
                                3,
                                cmd::kMoveToTop,
                                kAll,
                                {"[C]", "[D]", "[A]", "[B]", "[E]"},
                                {0, 1}},
                      PopupCase{"RightClickOutsideFavoriteSelectionMovesThatRowAlone",
                                ChannelPageLogic::kFavoriteList,
                                {2, 3},
                                0,
                                cmd::kMoveToBottom,
                                kAll,
                                {"[B]", "[C]", "[D]", "[E]", "[A]"},
                                {4}},
                      PopupCase{"RightClickInsideFavoriteSelectionRemovesAllOfIt",
                                ChannelPageLogic::kFavoriteList,
                                {1, 3},
                                1,
                                cmd::kDeleteProgram,
                                kAll,
                                {"[A]", "[C]", "[E]"},
                                {}}),
    [](const ::testing::TestParamInfo<PopupCase>& param) { return std::string(param.param.name); });

// "- >" after a popup was opened over the selection copies all of it.
TEST_F(ListsQtTest, CopyAfterARightClickInsideTheSelectionCopiesAllOfIt) {
    auto* favorites = Child<QListView>(*channelPage, "favoriteList");
    // The favourite list is emptied first, so after the copy it holds only the copied rows.
    QTest::mouseClick(favorites->viewport(), Qt::LeftButton, {}, RowCenter(favorites, 0));
    QTest::keyClick(favorites, Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(channelPage->RunCommand(cmd::kDeleteProgram));
    ASSERT_EQ(Rows(favorites), 0);

    auto* channels = Child<QListView>(*channelPage, "channelList");
    QTest::mouseClick(channels->viewport(), Qt::LeftButton, {}, RowCenter(channels, 1));
    // A Shift+click from row 1 to row 3 selects B, C and D as a range.
    QTest::mouseClick(channels->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      RowCenter(channels, 3));
    RightClick(channels, 2);
    // The right-click inside the range keeps all three selected but makes row 2 current. The copy
    // button then takes the whole selection.
    channelPage->popMenu()->hide();
    EXPECT_EQ(SelectedRows(channels), (std::vector<int>{1, 2, 3}));
    // The "Info." group follows the row the popup was opened over.
    EXPECT_EQ(Child<QLineEdit>(*channelPage, "nameEdit")->text(), "C");
    QTest::mouseClick(Child<QPushButton>(*channelPage, "copyButton"), Qt::LeftButton);
    EXPECT_EQ(Texts(favorites), (QStringList{"[B]", "[C]", "[D]"}));
}

// The two lists divide the page's width equally at any width until the user
// moves the split; then they keep the proportion chosen.
TEST_F(ListsQtTest, TheTwoListsShareThePageWidth) {
    auto* tv = Child<QGroupBox>(*channelPage, "channelGroup");
    auto* favorites = Child<QGroupBox>(*channelPage, "favoriteGroup");
    auto* splitter = Child<QSplitter>(*channelPage, "listsSplitter");
    // qWait(0) lets pending events run, and activate() lays the page out at once, so the widths
    // can be read immediately after the resize.
    auto resize = [&](QWidget& page, int width) {
        page.resize(width, 560);
        QTest::qWait(0);
        page.layout()->activate();
    };
    // The left widget's share of the width that both widgets take up together.
    auto share = [&](const QWidget* left, const QWidget* right) {
        return static_cast<double>(left->width()) / (left->width() + right->width());
    };
    // Too narrow for halves: the favourite group's buttons keep their room.
    resize(*channelPage, 640);
    // At 640 the favourite group gets exactly its minimum size hint, and the TV group takes what
    // remains.
    EXPECT_EQ(favorites->width(), favorites->minimumSizeHint().width());
    EXPECT_GT(tv->width(), 0);
    for (int width : {1000, 1600}) {
        resize(*channelPage, width);
        EXPECT_NEAR(tv->width(), favorites->width(), 1) << width;
    }
    // Until the splitter is moved by hand, the share stays at exactly one half.
    EXPECT_EQ(channelPage->ListsShare(), 0.5);
    const int lists = tv->width() + favorites->width();

    QSignalSpy moved(channelPage.get(), &ChannelPage::listsShareMoved);
    QSplitterHandle* handle = splitter->handle(1);
    const QPoint grip = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, {}, grip);
    // Dragging the handle 300 pixels left takes 300 from the TV group's half. With lists = 1500,
    // for example, the share would become (750 - 300) / 1500 = 0.3.
    QTest::mouseMove(handle, grip - QPoint(300, 0));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, grip - QPoint(300, 0));
    EXPECT_GE(moved.count(), 1);
    const double chosen = channelPage->ListsShare();
    EXPECT_NEAR(chosen, share(tv, favorites), 0.002);
    EXPECT_NEAR(chosen, (lists / 2 - 300.0) / lists, 0.002);
    // At a narrower width the chosen proportion still holds, within 0.005.
    resize(*channelPage, 900);
    EXPECT_NEAR(share(tv, favorites), chosen, 0.005);

    // Another page given the share shows it at its own width.
    ChannelPage other(doc, services);
    // The share is given before the page is shown and laid out, and must still hold at its own
    // width of 1200.
    other.SetListsShare(chosen);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    resize(other, 1200);
    EXPECT_NEAR(
        share(Child<QGroupBox>(other, "channelGroup"), Child<QGroupBox>(other, "favoriteGroup")),
        chosen, 0.005);
}

// What assistive technology finds in a view: the name of each item, every
// one with its place on the screen.
QStringList AccessibleItems(QAbstractItemView* view) {
    QStringList names;
    // Only list items and table cells count. Children with other roles are skipped.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(view);
    for (int i = 0; iface != nullptr && i < iface->childCount(); ++i) {
        QAccessibleInterface* item = iface->child(i);
        if (item->role() != QAccessible::ListItem && item->role() != QAccessible::Cell) continue;
        // An empty rect would mean the item has no place on screen.
        EXPECT_FALSE(item->rect().isEmpty())
            << i << " " << item->text(QAccessible::Name).toStdString();
        names << item->text(QAccessible::Name);
    }
    return names;
}

// A row of the list is one item to a screen reader; "Details" shows its cells.
TEST_F(ListsQtTest, AListRowIsOneAccessibleItem) {
    auto* list = Child<QListView>(*channelPage, "channelList");
    auto* table = Child<QTableView>(*channelPage, "channelTable");
    EXPECT_EQ(AccessibleItems(list), Texts(list));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowCenter(list, 1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, RowCenter(list, 3));

    channelPage->SetDetails(true);
    // In the table, each cell of every row is its own item, so the count is rows times
    // kColumnCount.
    EXPECT_EQ(AccessibleItems(table).size(), Rows(table) * ChannelPageLogic::kColumnCount);
    EXPECT_EQ(SelectedRows(table), (std::vector<int>{1, 3}));
    // Whole rows selected, as a click on a row selects them.
    EXPECT_TRUE(table->selectionModel()->isRowSelected(3, QModelIndex()));
    // The number column comes first on screen even though its logical index is kept.
    EXPECT_EQ(table->horizontalHeader()->logicalIndex(0), ChannelPageLogic::kColumnNumber);

    channelPage->SetDetails(false);
    EXPECT_EQ(AccessibleItems(list), Texts(list));
    EXPECT_EQ(SelectedRows(list), (std::vector<int>{1, 3}));
    // The last Ctrl+click made row 3 current, and leaving "Details" keeps that as well.
    EXPECT_EQ(list->currentIndex().row(), 3);
}

// Column widths are measured on the UTF-8 cells: they must add up as the
// QString the view shows would, broken sequences included.
TEST(TextWidthsTest, Utf8TextsMeasureAsTheirQStrings) {
    TextWidths widths(QApplication::font());
    // Covers plain ASCII, multibyte sequences, a four-byte sequence, broken sequences and the
    // empty string. The UTF-8 measurement must equal the QString measurement for each of them.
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
    // Same length but different glyphs: the width follows the characters' advances, not their
    // count.
    EXPECT_GT(widths.Width(std::string_view("WW")), widths.Width(std::string_view("ii")));
}

}  // namespace
}  // namespace sonvik::testing
