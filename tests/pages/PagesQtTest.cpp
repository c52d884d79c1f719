// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// The Qt pages and entry dialogs offscreen: clicks, keys and a drag reach the
// page logic through the real widgets.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "tests/pages/PageFakes.h"
#include "tests/pages/PagesQtFixture.h"
#include "text/CodePageTextCodec.h"
#include "ui/logic/CommandIds.h"
#include "ui/qt/ChannelPage.h"
#include "ui/qt/EntryDialogs.h"
#include "ui/qt/SatellitePage.h"

namespace sonvik::testing {
namespace {

// Walks every child widget of both pages. An item view, combo box, line edit or button with a
// non-empty object name not starting with "qt_" counts as one of the form's controls. Each such
// control must carry a non-empty accessible name and a positive "controlId" property. Then it
// checks the command ids of the three popup menus in order, and those of the ordering submenu.
TEST_F(PagesQtTest, EveryControlHasItsIdAndTheNameOfItsLabel) {
    for (QWidget* page :
         {static_cast<QWidget*>(satellitePage.get()), static_cast<QWidget*>(channelPage.get())}) {
        int controls = 0;
        for (QWidget* w : page->findChildren<QWidget*>()) {
            // Labels, group boxes and other plain widgets are not controls here, so they need
            // neither an id nor an accessible name.
            const bool control = qobject_cast<QAbstractItemView*>(w) ||
                                 qobject_cast<QComboBox*>(w) || qobject_cast<QLineEdit*>(w) ||
                                 qobject_cast<QAbstractButton*>(w);
            // Only the form's own controls, not the parts Qt builds inside them.
            if (!control || w->objectName().isEmpty() || w->objectName().startsWith("qt_"))
                continue;
            ++controls;
            EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
            EXPECT_GT(w->property("controlId").toInt(), 0) << w->objectName().toStdString();
        }
        // At least 12 counted controls per page, so a page whose controls lost their object names
        // fails instead of passing with nothing checked.
        EXPECT_GE(controls, 12);
    }
    EXPECT_EQ(Child<QLineEdit>(*satellitePage, "lnbHighEdit")->accessibleName(), "LNB Freq. High");
    EXPECT_EQ(Child<QCheckBox>(*satellitePage, "toneCheck")->accessibleName(), "22 kHz");
    EXPECT_EQ(Child<QTreeWidget>(*satellitePage, "satelliteList")->accessibleName(), "Satellite");
    // The ids of satMenu, tpMenu and popMenu go into one list in that order. An action without a
    // "commandId" property gives an invalid QVariant, whose toInt() is 0; that is where the zeros
    // come from.
    std::vector<int> ids;
    for (QMenu* menu :
         {satellitePage->satMenu(), satellitePage->tpMenu(), channelPage->popMenu()}) {
        for (QAction* a : menu->actions()) ids.push_back(a->property("commandId").toInt());
    }
    // "PopMenu" keeps its two items first, then "Edit Programs..."; the
    // ordering items follow (0: a separator, or the "Sort" submenu).
    EXPECT_EQ(ids, (std::vector<int>{32778, 32777, 32772, 32773, 32774, 32785, 32786, 32840, 0,
                                     32820, 32821, 32822, 32823, 32824, 0, 0}));
    std::vector<int> sortIds;
    // The last action of popMenu owns the submenu. Its three actions are checked on their own,
    // since the list above only sees the submenu's entry.
    for (QAction* a : channelPage->popMenu()->actions().back()->menu()->actions()) {
        sortIds.push_back(a->property("commandId").toInt());
    }
    EXPECT_EQ(sortIds, (std::vector<int>{32825, 32826, 32827}));
}

// In the fixture data satellite 0 has two transponders, and satellite 1, named "Astra", has one at
// 12000. Clicking row 1 through the real viewport must reach the page logic as a selection change.
TEST_F(PagesQtTest, ClickingASatelliteShowsItsTranspondersAndDegreeSign) {
    auto* sats = Child<QTreeWidget>(*satellitePage, "satelliteList");
    auto* tps = Child<QTreeWidget>(*satellitePage, "transponderList");
    // The literal is split because "\xB0E" in one piece would be read as a longer hex escape, with
    // E as a hex digit.
    EXPECT_EQ(sats->topLevelItem(0)->text(0), QString::fromUtf8("[13.0\xC2\xB0"
                                                                "E]"));
    EXPECT_EQ(tps->topLevelItemCount(), 2);
    // RowCenter gives the centre of the row in viewport coordinates, so the click lands on that
    // row and not on a header or an empty area.
    QTest::mouseClick(sats->viewport(), Qt::LeftButton, {}, RowCenter(sats, 1));
    EXPECT_EQ(satellitePage->logic().curSatellite, 1);
    ASSERT_EQ(tps->topLevelItemCount(), 1);
    EXPECT_EQ(tps->topLevelItem(0)->text(0), "12000");
    EXPECT_EQ(Child<QLineEdit>(*satellitePage, "nameEdit")->text(), "Astra");
}

// "12x" is typed key by key into the LNB high field, then "Update" is clicked. The page must show
// the positive-integer message, give the focus back to that field and store nothing.
TEST_F(PagesQtTest, UpdateRejectsLettersAndFocusesTheField) {
    auto* high = Child<QLineEdit>(*satellitePage, "lnbHighEdit");
    high->clear();
    QTest::keyClicks(high, "12x");
    QTest::mouseClick(Child<QPushButton>(*satellitePage, "updateButton"), Qt::LeftButton);
    EXPECT_EQ(messages.shown, (std::vector<std::string>{"Please enter a positive integer."}));
    EXPECT_EQ(satellitePage->focusWidget(), high);
    // The satellite keeps its previous 10600, so the rejected text never reached the database.
    EXPECT_EQ(doc.database().satellites[0].lnbFreqHigh, 10600);
}

TEST_F(PagesQtTest, KeyboardReachesTheTransponderCommands) {
    auto* tps = Child<QTreeWidget>(*satellitePage, "transponderList");
    tps->setFocus();
    QTest::mouseClick(tps->viewport(), Qt::LeftButton, {}, RowCenter(tps, 1));
    // Enter edits the selected row.
    dialogs.transponders.push_back([](TransponderInfoDialogLogic& d) {
        EXPECT_EQ(d.frequency, 11500);
        d.frequency = 11600;
        return true;
    });
    QTest::keyClick(tps, Qt::Key_Return);
    EXPECT_EQ(doc.database().transponders[2].frequencyMhz, 11600);

    // The context-menu key opens "TpMenu"; "Delete Transponder" acts on the selected row.
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(), QPoint());
    QApplication::sendEvent(tps, &request);
    EXPECT_TRUE(satellitePage->tpMenu()->isVisible());
    // Action 1 of tpMenu is "Delete Transponder". Hiding the menu afterwards leaves no popup open
    // for the checks that follow.
    satellitePage->tpMenu()->actions()[1]->trigger();
    satellitePage->tpMenu()->hide();
    // Three transponders minus the deleted one leaves 2. The history holds two steps: the edit and
    // the delete.
    EXPECT_EQ(doc.database().transponderCount, 2);
    EXPECT_EQ(tps->topLevelItemCount(), 1);
    EXPECT_EQ(doc.history().StepCount(), 2);
    // The Delete key deletes nothing.
    QTest::mouseClick(tps->viewport(), Qt::LeftButton, {}, RowCenter(tps, 0));
    // With a row selected, Delete must stay unbound on this list, so the count remains 2.
    QTest::keyClick(tps, Qt::Key_Delete);
    EXPECT_EQ(doc.database().transponderCount, 2);
}

TEST_F(PagesQtTest, DraggingAFavouriteRowReordersTheGroup) {
    auto* list = Child<QListView>(*channelPage, "favoriteList");
    QWidget* viewport = list->viewport();
    const QPoint from = RowCenter(list, 1);
    const QPoint to = RowCenter(list, 3);
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    // The first move goes past QApplication::startDragDistance (plus 2 pixels of margin), so the
    // press turns into a drag. Only the second move reaches the target row.
    QTest::mouseMove(viewport, from + QPoint(0, QApplication::startDragDistance() + 2));
    QTest::mouseMove(viewport, to);
    ASSERT_TRUE(channelPage->logic().dragging);
    ASSERT_NE(channelPage->dragImage(), nullptr);
    EXPECT_TRUE(channelPage->dragImage()->isVisible());
    // The floating drag image follows the pointer at a fixed offset of (10, 14) from its global
    // position.
    EXPECT_EQ(channelPage->dragImage()->pos(), viewport->mapToGlobal(to) + QPoint(10, 14));
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
    // The drop row is the row under the pointer, and IsDropTarget checks that the row is drawn as
    // the target.
    EXPECT_EQ(channelPage->logic().dropRow, 3);
    EXPECT_TRUE(IsDropTarget(list, 3));
    // Outside the list: the forbidden pointer, no highlight.
    QTest::mouseMove(viewport, QPoint(-40, -40));
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    EXPECT_FALSE(IsDropTarget(list, 3));
    QTest::mouseMove(viewport, to);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);

    EXPECT_FALSE(channelPage->logic().dragging);
    EXPECT_FALSE(channelPage->dragImage()->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // [B] is taken from row 1 and put in front of the original row 3 ([D]), which gives A C B D E.
    // The current row follows [B] to row 2, and the whole move is one history step.
    EXPECT_EQ(Texts(list), (QStringList{"[A]", "[C]", "[B]", "[D]", "[E]"}));
    // Group 3 is the favourite group shown in the list. Its program index array must follow the
    // new row order.
    const FavoriteGroup& g = doc.database().groups[3];
    EXPECT_EQ((std::vector<int>{g.programIndices, g.programIndices + g.count}),
              (std::vector<int>{0, 2, 1, 3, 4}));
    EXPECT_EQ(list->currentIndex().row(), 2);
    EXPECT_EQ(doc.history().StepCount(), 1);
}

// The satellite page's lists hold one selected row: a right-click on another
// row moves it there, and the popup acts on that row.
TEST_F(PagesQtTest, RightClickOnAnotherTransponderActsOnIt) {
    // Row 0 is selected first, then RightClick on row 1. The selection must move to row 1 before
    // the menu acts, so the delete removes row 1 and leaves the 11000 row.
    auto* tps = Child<QTreeWidget>(*satellitePage, "transponderList");
    QTest::mouseClick(tps->viewport(), Qt::LeftButton, {}, RowCenter(tps, 0));
    RightClick(tps, 1);
    ASSERT_TRUE(satellitePage->tpMenu()->isVisible());
    EXPECT_EQ(tps->selectedItems(), QList<QTreeWidgetItem*>{tps->topLevelItem(1)});
    satellitePage->tpMenu()->actions()[1]->trigger();  // "Delete Transponder"
    satellitePage->tpMenu()->hide();
    ASSERT_EQ(tps->topLevelItemCount(), 1);
    EXPECT_EQ(tps->topLevelItem(0)->text(0), "11000");
}

// Qt reports no selection change for a right-click on a row that was already
// selected, yet the popup must act on that list.
TEST_F(PagesQtTest, PopupOverASelectedRowActsOnThatListAndRow) {
    auto* channels = Child<QListView>(*channelPage, "channelList");
    auto* favorites = Child<QListView>(*channelPage, "favoriteList");
    QMenu* menu = channelPage->popMenu();
    // Action 1 of popMenu is the one held here as deleteProgram.
    QAction* deleteProgram = menu->actions()[1];

    // After these two clicks, favourites row 2 is still selected but the last click went to the
    // channel list. The right-click on that already selected row then brings no selection change,
    // yet the menu must act on favourites.
    QTest::mouseClick(favorites->viewport(), Qt::LeftButton, {}, RowCenter(favorites, 2));
    QTest::mouseClick(channels->viewport(), Qt::LeftButton, {}, RowCenter(channels, 0));
    ASSERT_TRUE(IsSelected(favorites, 2));
    RightClick(favorites, 2);
    deleteProgram->trigger();
    menu->hide();
    // The favourite entry left its group; the program stayed in the database.
    EXPECT_EQ(doc.database().programCount, 5);
    const FavoriteGroup& g = doc.database().groups[3];
    EXPECT_EQ((std::vector<int>{g.programIndices, g.programIndices + g.count}),
              (std::vector<int>{0, 1, 3, 4}));

    // The context-menu key over the TV/Radio list acts on its selected row.
    QTest::mouseClick(favorites->viewport(), Qt::LeftButton, {}, RowCenter(favorites, 0));
    ASSERT_TRUE(IsSelected(channels, 0));
    channels->setFocus();
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(), QPoint());
    QApplication::sendEvent(channels, &key);
    deleteProgram->trigger();
    menu->hide();
    EXPECT_EQ(doc.database().programCount, 4);
    EXPECT_EQ(NameOf(doc.database().programs[0].name, kProgramNameLength), "B");
}

// Lists of thousands of rows: the row the page selects after a refill is in view.
TEST_F(PagesQtTest, ARowFarDownAFullListIsScrolledIntoView) {
    // This DbBuilder works on the fixture's document with the kModel5 model.
    DbBuilder b(doc, kModel5);
    // Change collects all the additions into one history step.
    b.Change([&](ChannelDatabase&) {  // one step, not thousands
        // The fixture already holds 5 programs, so filling from 5 reaches kMaxPrograms in all.
        for (int i = 5; i < kMaxPrograms; ++i) {
            b.Program(std::string("P").append(std::to_string(i)), 0);
        }
    });
    channelPage->Refresh();
    auto* channels = Child<QListView>(*channelPage, "channelList");
    ASSERT_EQ(Rows(channels), kMaxPrograms);
    // A row counts as in view when its visual rectangle is valid and overlaps the viewport's
    // rectangle.
    auto inView = [&](int row) {
        const QRect rect = channels->visualRect(channels->model()->index(row, 0));
        return rect.isValid() && channels->viewport()->rect().intersects(rect);
    };
    // "Delete Program" on a row past 3,000: the row that takes its place is shown.
    channelPage->logic().curChannelRow = 3500;
    channelPage->logic().FillChannelList(0);
    ASSERT_EQ(channels->currentIndex().row(), 3500);
    EXPECT_TRUE(inView(3500));
    // After the delete, the next program takes index 3500, and it must still be current and
    // visible.
    channelPage->DeleteSelectedProgram();
    ASSERT_EQ(channels->currentIndex().row(), 3500);
    EXPECT_TRUE(inView(3500));
    // Switching to the empty Radio list and back keeps the row and shows it.
    Child<QComboBox>(*channelPage, "channelCombo")->setCurrentIndex(1);
    channelPage->logic().curChannelRow = 3200;
    Child<QComboBox>(*channelPage, "channelCombo")->setCurrentIndex(0);
    EXPECT_EQ(channels->currentIndex().row(), 3200);
    EXPECT_TRUE(inView(3200));
}

// Fixture for the ways a favourite-row drag can end without a drop. StartDrag begins a drag from
// row 1 toward row 3. ExpectNoDragLeft then checks that every trace of the drag is gone and
// nothing changed.
class DragCancelTest : public PagesQtTest {
protected:
    // The focus is put on the list first, so the focus test has a focus to take away.
    QListView* StartDrag() {
        auto* list = Child<QListView>(*channelPage, "favoriteList");
        const QPoint from = RowCenter(list, 1);
        list->setFocus();
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, from);
        QTest::mouseMove(list->viewport(), from + QPoint(0, QApplication::startDragDistance() + 2));
        QTest::mouseMove(list->viewport(), RowCenter(list, 3));
        EXPECT_TRUE(channelPage->logic().dragging);
        return list;
    }
    // After a cancel: no dragging state, hidden drag image, no override cursor, no highlighted
    // row, group 3 in its first order and an empty history.
    void ExpectNoDragLeft(QListView* list) {
        // A release that arrives late changes nothing either.
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, RowCenter(list, 3));
        EXPECT_FALSE(channelPage->logic().dragging);
        EXPECT_FALSE(channelPage->dragImage()->isVisible());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        for (int r = 0; r < Rows(list); ++r) EXPECT_FALSE(IsDropTarget(list, r)) << r;
        const FavoriteGroup& g = doc.database().groups[3];
        EXPECT_EQ((std::vector<int>{g.programIndices, g.programIndices + g.count}),
                  (std::vector<int>{0, 1, 2, 3, 4}));
        EXPECT_EQ(doc.history().StepCount(), 0);
    }
};

TEST_F(DragCancelTest, EscapeEndsTheDragWithoutAChange) {
    QListView* list = StartDrag();
    QTest::keyClick(list, Qt::Key_Escape);
    ExpectNoDragLeft(list);
}

TEST_F(DragCancelTest, LosingTheFocusEndsTheDrag) {
    QListView* list = StartDrag();
    // Moving the focus to another control must end the drag as Escape does.
    Child<QLineEdit>(*channelPage, "nameEdit")->setFocus();
    ExpectNoDragLeft(list);
}

TEST_F(DragCancelTest, ARefillEndsTheDrag) {
    QListView* list = StartDrag();
    // Refilling the page rebuilds the list under the drag, so the drag must end.
    channelPage->Refresh();
    ExpectNoDragLeft(list);
}

TEST_F(DragCancelTest, AMoveWithoutTheButtonEndsTheDrag) {
    QListView* list = StartDrag();
    // The release went to a popup: the next move comes without the button.
    QMouseEvent move(QEvent::MouseMove, QPointF(RowCenter(list, 4)),
                     QPointF(list->viewport()->mapToGlobal(RowCenter(list, 4))), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // A move event with no button held is sent straight to the viewport. This is the only sign the
    // page gets that the button went up elsewhere.
    QApplication::sendEvent(list->viewport(), &move);
    ExpectNoDragLeft(list);
}

// Ctrl+Up on the selected row 4 ([E]) swaps it with row 3. The current row follows it, and the
// move is one history step.
TEST_F(PagesQtTest, CtrlUpMovesAFavouriteRowWithoutAMouse) {
    auto* list = Child<QListView>(*channelPage, "favoriteList");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowCenter(list, 4));
    QTest::keyClick(list, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(Text(list, 3), "[E]");
    EXPECT_EQ(list->currentIndex().row(), 3);
    EXPECT_EQ(doc.history().StepCount(), 1);
}

// "Copy" with nothing selected in the left list shows "Select Left". Clicking channel row 2 shows
// program C's name. Switching the combo to Radio empties the list.
TEST_F(PagesQtTest, CopyButtonAndTvRadioComboAreWired) {
    auto* channels = Child<QListView>(*channelPage, "channelList");
    QTest::mouseClick(Child<QPushButton>(*channelPage, "copyButton"), Qt::LeftButton);
    EXPECT_EQ(messages.shown, (std::vector<std::string>{"Select Left"}));
    QTest::mouseClick(channels->viewport(), Qt::LeftButton, {}, RowCenter(channels, 2));
    EXPECT_EQ(Child<QLineEdit>(*channelPage, "nameEdit")->text(), "C");
    auto* combo = Child<QComboBox>(*channelPage, "channelCombo");
    combo->setCurrentIndex(1);  // the empty Radio list
    EXPECT_EQ(Rows(channels), 0);
}

// A name is shown as it is stored, never read as markup.
TEST_F(PagesQtTest, TheSatelliteTextShowsANameWithMarkupAsPlainText) {
    const char markup[] = "<b>Bold</b>";
    // sizeof markup counts the terminating NUL, so the stored name ends right after the tag text.
    doc.Apply("Rename", [&](ChannelDatabase& d) {
        std::memcpy(d.satellites[0].name, markup, sizeof markup);
    });
    auto* channels = Child<QListView>(*channelPage, "channelList");
    // Going by the expected text, the program in channel row 1 is on satellite 0, so clicking it
    // shows the renamed satellite in the label.
    QTest::mouseClick(channels->viewport(), Qt::LeftButton, {}, RowCenter(channels, 1));
    auto* label = Child<QLabel>(*channelPage, "satelliteText");
    EXPECT_EQ(label->text(), markup);
    // Plain text format keeps QLabel from detecting the tags and rendering them as rich text.
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
}

// A second SatellitePage is built with QtDialogService in place of the scripted dialogs, so the
// real name dialog opens.
TEST_F(PagesQtTest, AddSatelliteRunsTheRealNameDialog) {
    QtDialogService realDialogs(satellitePage.get(), messages);
    PageServices real{&host, &messages, &realDialogs, &codec};
    SatellitePage page(doc, real);
    page.Refresh();
    bool answered = false;
    // A zero-delay timer can only fire once an event loop runs. Here that loop is the modal
    // dialog's own inside RunCommand, so the lambda finds the dialog as the active modal widget.
    // "answered" proves the lambda ran.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* name = dialog->findChild<QLineEdit*>("nameEdit");
        EXPECT_EQ(name->maxLength(), 16);
        QTest::keyClicks(name, "New sat");
        QTest::mouseClick(dialog->findChild<QPushButton*>("okButton"), Qt::LeftButton);
        answered = true;
    });
    page.RunCommand(cmd::kAddSatellite);
    EXPECT_TRUE(answered);
    // Two satellites plus the new one makes 3, and the typed name lands at index 2.
    EXPECT_EQ(doc.database().satelliteCount, 3);
    EXPECT_EQ(NameOf(doc.database().satellites[2].name, kSatelliteNameLength), "New sat");
}

// Enter on several selected rows opens "Edit Programs..." over the real
// dialog: its tri-state boxes start partly checked where the programs differ.
TEST_F(PagesQtTest, EnterOnSeveralRowsEditsThemTogether) {
    // Programs 1 to 3 end up with mixed lock and CAS values but the same age limit, 12.
    doc.Apply("Mix", [](ChannelDatabase& d) {
        d.programs[1].setCas(2);
        d.programs[2].setLock(1);
        d.programs[2].setCas(2);
        d.programs[1].setAgeLimit(12);
        d.programs[2].setAgeLimit(12);
        d.programs[3].setAgeLimit(12);
    });
    // The history is reset so the single step checked at the end is the dialog's own.
    doc.ResetHistory();
    QtDialogService realDialogs(channelPage.get(), messages);
    PageServices real{&host, &messages, &realDialogs, &codec};
    ChannelPage page(doc, real);
    // The page is shown and waited on until exposed, so focus and key events behave as in a
    // visible window.
    page.resize(640, 560);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    page.Refresh();
    QAbstractItemView* channels = page.listView(ChannelPageLogic::kChannelList);
    QItemSelectionModel* selection = channels->selectionModel();
    // Rows 1 to 3 are selected whole. Row 3 is made current with NoUpdate, so the selection is
    // left as it is.
    for (int row : {1, 2, 3}) {
        selection->select(channels->model()->index(row, 0),
                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    selection->setCurrentIndex(channels->model()->index(3, 0), QItemSelectionModel::NoUpdate);

    QString cas, lock, age, summary;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // Maps a tri-state box to "partly", "checked" or "clear".
        auto state = [](QCheckBox* box) {
            return box->checkState() == Qt::PartiallyChecked ? QStringLiteral("partly")
                   : box->isChecked()                        ? QStringLiteral("checked")
                                                             : QStringLiteral("clear");
        };
        auto* casBox = dialog->findChild<QCheckBox*>("casCheck");
        auto* lockBox = dialog->findChild<QCheckBox*>("lockCheck");
        cas = state(casBox);
        lock = state(lockBox);
        age = dialog->findChild<QComboBox*>("ageCombo")->currentText();
        summary = dialog->findChild<QLabel*>("summaryLabel")->text();
        // Space takes a partly checked box to checked; "(keep)" keeps the age.
        QTest::keyClick(lockBox, Qt::Key_Space);
        QTest::mouseClick(dialog->findChild<QPushButton*>("okButton"), Qt::LeftButton);
    });
    channels->setFocus();
    QTest::keyClick(channels, Qt::Key_Return);

    EXPECT_EQ(cas, "partly");
    EXPECT_EQ(lock, "partly");
    EXPECT_EQ(age, "12");
    EXPECT_EQ(summary, "The changes go into the 3 selected programs.");
    const ChannelDatabase& db = doc.database();
    // Lock is now 1 on programs 1 to 3. CAS keeps its per-program values (2, 2, 1); programs 0 and
    // 4 are untouched.
    const uint32_t locks[] = {0, 1, 1, 1, 0};
    const uint32_t cases[] = {1, 2, 2, 1, 1};
    for (size_t p = 0; p < 5; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(db.programs[p].lock(), locks[p]);
        EXPECT_EQ(db.programs[p].cas(), cases[p]);
    }
    EXPECT_EQ(doc.history().StepCount(), 1u);
}

// App() makes sure a QApplication exists for a dialog built without a page fixture.
TEST(EntryDialogsQt, OkStaysOpenOnARejectedFieldAndClosesWhenAllPass) {
    App();
    FakeMessages messages;
    TransponderInfoDialogLogic logic;
    logic.satelliteName = "Astra";
    TransponderInfoDialog dialog(logic, messages);
    auto* frequency = dialog.findChild<QLineEdit*>("frequencyEdit");
    EXPECT_TRUE(dialog.findChild<QLineEdit*>("satelliteEdit")->isReadOnly());
    // 65536 is one above the 16-bit maximum. OK must show the range message, leave the dialog
    // unaccepted and give the focus back to the frequency field.
    frequency->setText("65536");
    QTest::mouseClick(dialog.findChild<QPushButton*>("okButton"), Qt::LeftButton);
    EXPECT_EQ(messages.shown,
              (std::vector<std::string>{"Please enter an integer between 0 and 65535."}));
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.focusWidget(), frequency);
    frequency->setText("65535");
    // 65535 is accepted along with combo index 2, and both values are written back into the logic
    // object.
    dialog.findChild<QComboBox*>("polarizationCombo")->setCurrentIndex(2);
    QTest::mouseClick(dialog.findChild<QPushButton*>("okButton"), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(logic.frequency, 65535);
    EXPECT_EQ(logic.polarization, 2);
}

// Transponder 0 (11000) is on satellite 1 and transponder 1 (12000) is on satellite 0.
TEST(EntryDialogsQt, ProgramDialogFollowsTheSatelliteBox) {
    App();
    DbBuilder b;
    b.Satellite("S0");
    b.Satellite("S1");
    b.Transponder(1, 11000);
    b.Transponder(0, 12000);
    CodePageTextCodec codec;
    FakeMessages messages;
    ProgramInfoDialogLogic logic(*b.db, codec);
    ProgramInfoDialog dialog(logic, messages);
    auto* satellites = dialog.findChild<QComboBox*>("satelliteCombo");
    auto* transponders = dialog.findChild<QComboBox*>("transponderCombo");
    // The box starts on satellite 1, the satellite of transponder 0, and lists that satellite's
    // transponders.
    EXPECT_EQ(satellites->currentIndex(), 1);
    EXPECT_EQ(transponders->itemText(0), "Freq : 11000 Mhz, Sym : 27500, Polor : Ver");
    // Switching to satellite 0 refills the transponder box with 12000 only. Pressing OK then
    // chooses table transponder 1.
    satellites->setCurrentIndex(0);
    EXPECT_EQ(transponders->itemText(0), "Freq : 12000 Mhz, Sym : 27500, Polor : Ver");
    QTest::mouseClick(dialog.findChild<QPushButton*>("okButton"), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(logic.chosenTransponder, 1);
}

}  // namespace
}  // namespace sonvik::testing

int main(int argc, char** argv) {
    // Offscreen also when ctest lists the tests, which runs without the test environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The QApplication is built before InitGoogleTest, and it must exist before any test builds a
    // widget.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
