// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolBar>

#include "shell/Document.h"
#include "shell/MainView.h"
#include "shell/MainWindow.h"
#include "shell/Sheet.h"
#include "tests/shell/ShellFixture.h"
#include "ui/logic/CommandIds.h"

namespace sonvik::testing {
namespace {

using WindowTest = ShellTest;

// "&File/&Open..." style paths of every menu item with its id and keys.
QStringList MenuItems(QMenuBar* bar) {
    // Each line reads "menu/item id" plus the item's first key, if any, and separators are
    // "menu/-". Every top-level action is taken to carry a drop-down menu.
    QStringList items;
    for (QAction* top : bar->actions()) {
        for (QAction* item : top->menu()->actions()) {
            if (item->isSeparator()) {
                items.append(top->text() + "/-");
                continue;
            }
            QString line = top->text() + "/" + item->text() + " " +
                           QString::number(item->property(cmd::kProperty).toInt());
            if (!item->shortcut().isEmpty()) line += " " + item->shortcut().toString();
            items.append(line);
        }
    }
    return items;
}

// The whole list is compared as one value, so any added, removed, renamed or reordered item, or a
// changed id or key, fails the test.
TEST_F(WindowTest, MenuCarriesEveryItemWithItsId) {
    ASSERT_TRUE(Start());
    // Only each item's first key appears here; the extra undo and redo keys are checked below.
    EXPECT_EQ(MenuItems(frame().menuBar()), (QStringList{"&File/&Open... 57601 Ctrl+O",
                                                         "&File/&Save 57603 Ctrl+S",
                                                         "&File/Save &As... 57604",
                                                         "&File/-",
                                                         "&File/&Convert To Model... 32801",
                                                         "&File/Apply O&rder From... 32802",
                                                         "&File/&Import From... 32850",
                                                         "&File/&Export... 32803",
                                                         "&File/Import CSV... 32842",
                                                         "&File/Co&mpare With... 32860",
                                                         "&File/-",
                                                         "&File/&Print... 57607 Ctrl+P",
                                                         "&File/Print Pre&view... 57609",
                                                         "&File/Print Set&up... 57606",
                                                         "&File/-",
                                                         "&File/Recent File 57616",
                                                         "&File/-",
                                                         "&File/E&xit 57665",
                                                         "&Edit/&Undo 57643 Ctrl+Z",
                                                         "&Edit/&Redo 57644 Ctrl+Y",
                                                         "&Edit/-",
                                                         "&Edit/Edit Programs... 32840",
                                                         "&Edit/Replace in Names... 32841 Ctrl+H",
                                                         "&Edit/-",
                                                         "&Edit/C&hanges Since Saved 32861",
                                                         "&View/&Toolbar 59392",
                                                         "&View/&Status Bar 59393",
                                                         "&View/Details 32829",
                                                         "Send/Receive/Send To STB 32783",
                                                         "Send/Receive/Receive From STB 32784",
                                                         "&Tools/Port Setting 32782",
                                                         "&Tools/&Settings... 32800",
                                                         "&Tools/-",
                                                         "&Tools/Find Duplicates... 32830",
                                                         "&Tools/Update Transponders... 32831",
                                                         "&Help/Sonvik2 &Help 57670 F1",
                                                         "&Help/&About Sonvik2... 57664"}));
    // With no file opened yet, the first recent-file command is disabled.
    EXPECT_FALSE(frame().action(cmd::kFileMru1)->isEnabled());
    EXPECT_TRUE(frame().action(cmd::kFileOpen)->isEnabled());
    // Nothing to undo or redo yet.
    EXPECT_FALSE(frame().action(cmd::kEditUndo)->isEnabled());
    EXPECT_FALSE(frame().action(cmd::kEditRedo)->isEnabled());
    QStringList keys;
    for (int id : {cmd::kEditUndo, cmd::kEditRedo}) {
        // shortcuts() lists every key of an action, while the menu list shows only the first,
        // Ctrl+Z and Ctrl+Y.
        for (const QKeySequence& key : frame().action(id)->shortcuts()) keys.append(key.toString());
    }
    EXPECT_EQ(keys, (QStringList{"Ctrl+Z", "Alt+Backspace", "Ctrl+Y", "Ctrl+Shift+Z"}));
}

TEST_F(WindowTest, ToolbarButtonsInOrderWithTheirTipsAndPrompts) {
    ASSERT_TRUE(Start());
    QToolBar* bar = frame().toolBar();
    // The toolbar carries the same id as the View item that toggles it.
    EXPECT_EQ(bar->property(cmd::kProperty).toInt(), 59392);
    EXPECT_TRUE(bar->isMovable());
    QStringList buttons;
    for (QAction* action : bar->actions()) {
        if (action->isSeparator()) {
            buttons.append("-");
            continue;
        }
        // Every button must have an icon that renders at 16x16.
        EXPECT_FALSE(action->icon().pixmap(16, 16).isNull());
        buttons.append(QString::number(action->property(cmd::kProperty).toInt()) + " " +
                       action->statusTip());
    }
    // Nothing after an id means the button has no status tip.
    EXPECT_EQ(buttons,
              (QStringList{"57601 Open an existing document", "57603 Save the active document", "-",
                           "57643 ", "57644 ", "-", "32784 ", "32783 ", "-",
                           "57664 Display program information, version number and "
                           "copyright"}));
    EXPECT_EQ(frame().action(cmd::kFileOpen)->toolTip(), "Open");
    EXPECT_EQ(frame().action(cmd::kFileSave)->toolTip(), "Save");
    EXPECT_EQ(frame().action(cmd::kAppAbout)->toolTip(), "About");
}

TEST_F(WindowTest, AcceleratorsAndStatusBarPanes) {
    ASSERT_TRUE(Start());
    const struct {
        int id;
        QStringList keys;
    } accelerators[] = {{57600, {"Ctrl+N"}}, {cmd::kFind, {"Ctrl+F"}}};
    for (const auto& accelerator : accelerators) {
        QAction* action = frame().action(accelerator.id);
        ASSERT_NE(action, nullptr) << accelerator.id;
        QStringList keys;
        for (const QKeySequence& key : action->shortcuts()) keys.append(key.toString());
        EXPECT_EQ(keys, accelerator.keys) << accelerator.id;
        EXPECT_TRUE(frame().actions().contains(action)) << accelerator.id;
    }
    // Cut, Copy, Paste and the pane keys had nothing to do, so they are gone
    // and a focused text field has them to itself.
    for (int id : {57635, 57634, 57637, 57680, 57681}) EXPECT_EQ(frame().action(id), nullptr) << id;
    QStatusBar* bar = frame().statusBar();
    // Like the toolbar, the status bar carries its View item's id.
    EXPECT_EQ(bar->property(cmd::kProperty).toInt(), 59393);
    QStringList panes;
    for (QLabel* label : bar->findChildren<QLabel*>()) panes.append(label->text());
    // The panes are compared in the order findChildren returns the labels.
    EXPECT_EQ(panes, (QStringList{"Ready", "CAP", "NUM", "SCRL"}));
}

TEST_F(WindowTest, ViewItemsToggleTheirBarsAndCheckMarks) {
    ASSERT_TRUE(Start());
    for (int id : {cmd::kViewToolbar, cmd::kViewStatusBar}) {
        // The cast gives both branches of the conditional operator the common type QWidget*.
        QWidget* bar = id == cmd::kViewToolbar ? static_cast<QWidget*>(frame().toolBar())
                                               : frame().statusBar();
        QAction* item = frame().action(id);
        ASSERT_TRUE(item->isCheckable());
        EXPECT_TRUE(item->isChecked());
        item->trigger();
        // Each trigger must flip the bar's visibility and the item's check mark together, and a
        // second trigger restores both.
        EXPECT_FALSE(bar->isVisible()) << id;
        EXPECT_FALSE(item->isChecked()) << id;
        item->trigger();
        EXPECT_TRUE(bar->isVisible()) << id;
        EXPECT_TRUE(item->isChecked()) << id;
    }
}

TEST_F(WindowTest, SheetIsRebuiltAfterEveryLoadWithTheFirstPageInFront) {
    const QString a = MakeFile("a.ird", 2);
    // The third argument becomes the database's active model, which is checked after the load.
    const QString b = MakeFile("b.ird", 3, 0x600009);
    ASSERT_TRUE(Start({a}));
    Sheet* first = frame().view()->sheet();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->parentWidget(), frame().view()->placeholder());
    EXPECT_EQ(first->size(), frame().view()->placeholder()->size());
    // Page 1 is brought to the front and the log is cleared, so what follows shows only what the
    // load does.
    first->setCurrentIndex(1);
    PageLog().clear();

    ASSERT_TRUE(app_->OpenDocumentFile(b));
    Sheet* second = frame().view()->sheet();
    ASSERT_NE(second, nullptr);
    // Exactly one sheet is left, so the old one is gone rather than hidden.
    EXPECT_EQ(frame().view()->findChildren<Sheet*>().size(), 1);
    // The new sheet starts on page 0 even though page 1 was in front before the load.
    EXPECT_EQ(second->currentIndex(), 0);
    EXPECT_EQ(second->tabText(0), "Satellite/Transponder");
    // After a load both pages are refreshed, page 0 first.
    EXPECT_EQ(PageLog(), (std::vector<std::string>{"refresh 0", "refresh 1"}));
    EXPECT_EQ(doc().database().activeModel, 0x600009u);

    // Opening the same file again rebuilds the sheet too.
    PageLog().clear();
    ASSERT_TRUE(app_->OpenDocumentFile(b));
    EXPECT_EQ(PageLog(), (std::vector<std::string>{"refresh 0", "refresh 1"}));
}

TEST_F(WindowTest, PageCommandsReachTheirPage) {
    ASSERT_TRUE(Start({MakeFile("a.ird", 1)}));
    PageLog().clear();
    // The first five ids must reach page 0 and the last two page 1, in the order they are sent.
    for (int id : {32778, 32777, 32772, 32773, 32774, 32785, 32786}) frame().OnCommand(id);
    EXPECT_EQ(PageLog(),
              (std::vector<std::string>{"command 0 32778", "command 0 32777", "command 0 32772",
                                        "command 0 32773", "command 0 32774", "command 1 32785",
                                        "command 1 32786"}));
}

// InitialUpdate shrinks a window larger than the form until the client area equals the form, but
// it leaves a smaller window at its size.
TEST_F(WindowTest, FrameShrinksToTheFormButNeverGrows) {
    ASSERT_TRUE(Start());
    auto* client = qobject_cast<QScrollArea*>(frame().centralWidget());
    ASSERT_NE(client, nullptr);
    const QSize form = frame().view()->FormSize();
    frame().resize(form.width() + 300, form.height() + 200);
    frame().InitialUpdate();
    EXPECT_EQ(client->size(), form);

    // Half the form's size in each direction, which is smaller than the form, so InitialUpdate
    // must not grow the window.
    const QSize small(form.width() / 2, form.height() / 2);
    frame().resize(small);
    const QSize before = frame().size();
    frame().InitialUpdate();
    EXPECT_EQ(frame().size(), before);
}

}  // namespace
}  // namespace sonvik::testing
