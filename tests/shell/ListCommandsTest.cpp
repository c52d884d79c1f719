// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// View -> "Details", Tools -> "Find Duplicates..." and the pages' lists growing
// with the main window, over the real pages.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "database/EditOps.h"
#include "shell/EditingPages.h"
#include "shell/ListCommands.h"
#include "shell/MainWindow.h"
#include "shell/Sheet.h"
#include "shell/ShellDialogs.h"
#include "shell/Document.h"
#include "shell/MainView.h"
#include "tests/shell/ShellFixture.h"
#include "ui/logic/CommandIds.h"
#include "ui/qt/ChannelPage.h"

namespace sonvik::testing {
namespace {

// Fixture and tests for View -> "Details", Tools -> "Find Duplicates..." and list resizing, run
// against the real editing pages. SetUp runs the base SetUp first, which installs the recording
// page factory, and only then calls InstallEditingPages, so the real pages come last.
// ChannelPageOfSheet finds the channel page under the main view. AddDuplicates writes a duplicate
// set into the open database. The Find Duplicates dialog is modal, so its test arms a zero-delay
// timer before sending the command; the timer's lambda then drives the dialog while OnCommand is
// still blocked inside it.
class ListCommandsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        InstallEditingPages();
    }

    // Takes the first ChannelPage among the view's children, or null when there is none, as when
    // no file is open and no sheet exists.
    ChannelPage* ChannelPageOfSheet() const {
        const auto pages = frame().view()->findChildren<ChannelPage*>();
        return pages.isEmpty() ? nullptr : pages.front();
    }

    // Three programs of one service on one transponder: a set of duplicates.
    void AddDuplicates() {
        // One Apply builds the whole setup. The lambda returns false at the first failing call,
        // and true only after all groups, the transponder and the programs are added.
        doc().core().Apply("setup", [](ChannelDatabase& db) {
            for (const char* list : {"TV", "Radio", "All"}) {
                const std::string name(list);
                if (!AddGroup(db, std::vector<uint8_t>(name.begin(), name.end())).ok()) {
                    return false;
                }
            }
            if (!StoreTransponder(db, 11494, 27500, 1, 0, -1).ok()) return false;
            // All three programs share service type 1, service id 100 and the one stored
            // transponder, so they form exactly one duplicate set of three.
            for (const char* name : {"X", "Y", "Z"}) {
                NewProgram program;
                program.name.assign(name, name + 1);
                program.serviceType = 1;
                program.serviceId = 100;
                if (!AddProgram(db, program).ok()) return false;
            }
            return true;
        });
        // Clears the history so that the setup is not an undo step. Undo then reverses only the
        // deletion made by the test.
        doc().core().ResetHistory();
        // Reloads the pages so they show the programs added behind their back.
        doc().ReloadPages();
    }
};

TEST_F(ListCommandsTest, DetailsIsACheckItemKeptInTheSettings) {
    ASSERT_TRUE(Start({MakeFile("two.ird", 2)}));
    ChannelPage* page = ChannelPageOfSheet();
    ASSERT_NE(page, nullptr);
    QAction* details = frame().action(cmd::kViewDetails);
    ASSERT_TRUE(details->isCheckable());
    EXPECT_FALSE(details->isChecked());
    // Before the toggle, the channel list is a plain list view.
    EXPECT_NE(qobject_cast<QListView*>(page->listView(ChannelPageLogic::kChannelList)), nullptr);

    details->trigger();
    EXPECT_TRUE(details->isChecked());
    EXPECT_TRUE(ListCommands::DetailsShown());
    // With Details checked, both the channel list and the favourite list become table views.
    EXPECT_NE(qobject_cast<QTableView*>(page->listView(ChannelPageLogic::kChannelList)), nullptr);
    EXPECT_NE(qobject_cast<QTableView*>(page->listView(ChannelPageLogic::kFavoriteList)), nullptr);

    details->trigger();
    EXPECT_FALSE(details->isChecked());
    EXPECT_FALSE(ListCommands::DetailsShown());
    EXPECT_NE(qobject_cast<QListView*>(page->listView(ChannelPageLogic::kFavoriteList)), nullptr);
}

TEST_F(ListCommandsTest, FindDuplicatesDeletesTheTickedProgramsAsOneStep) {
    ASSERT_TRUE(Start({MakeFile("two.ird", 2)}));
    AddDuplicates();
    ASSERT_EQ(doc().database().programCount, 3);
    int rows = -1;
    QString setText, summary;
    // The lambda runs once the modal dialog's event loop is turning. An ASSERT that fails in it
    // only leaves the lambda, and the checks after OnCommand then fail, for example on rows still
    // being -1.
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        auto* tree = dialog->findChild<QTreeWidget*>();
        ASSERT_NE(tree, nullptr);
        ASSERT_EQ(tree->topLevelItemCount(), 1);
        // Each program of the set is one child row under the set's top-level item.
        rows = tree->topLevelItem(0)->childCount();
        setText = tree->topLevelItem(0)->text(0);
        // Keep "Z" as well: only "Y" goes.
        tree->topLevelItem(0)->child(2)->setCheckState(0, Qt::Unchecked);
        // The summary is read after the untick, so its count already says 1.
        summary = dialog->findChild<QLabel*>("summaryLabel")->text();
        QTest::mouseClick(dialog->findChild<QPushButton*>("deleteButton"), Qt::LeftButton);
    });
    frame().OnCommand(cmd::kFindDuplicates);
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(setText, "Set 1: 3 programs");
    EXPECT_EQ(summary,
              "1 set of duplicate programs. The ticked programs (1) are deleted; by default every "
              "program of a set but its first.");
    EXPECT_EQ(frame().statusBar()->currentMessage(), "1 duplicate program deleted.");
    // After Y is deleted, X and Z remain in that order, so Z is at index 1 and the channel page
    // shows rows 0 and 1.
    ASSERT_EQ(doc().database().programCount, 2);
    EXPECT_EQ(doc().database().programs[1].name[0], 'Z');
    EXPECT_EQ(ChannelPageOfSheet()->logic().channelRows, (std::vector<int>{0, 1}));
    // The deletion is recorded as one step named "Delete Duplicates"; undoing it brings the count
    // back to 3.
    EXPECT_EQ(frame().action(cmd::kEditUndo)->text(), "&Undo Delete Duplicates");
    frame().action(cmd::kEditUndo)->trigger();
    EXPECT_EQ(doc().database().programCount, 3);
}

TEST_F(ListCommandsTest, FindDuplicatesSaysWhenThereAreNone) {
    ASSERT_TRUE(Start({MakeFile("two.ird", 2)}));
    // Drains any texts shown so far, so the next check sees only what this command shows.
    ShellMessageBox::takeShownTexts();
    frame().OnCommand(cmd::kFindDuplicates);
    EXPECT_EQ(ShellMessageBox::takeShownTexts(), QStringList{"No duplicate programs were found."});
    // Finding nothing leaves the history empty.
    EXPECT_EQ(doc().core().history().StepCount(), 0);
}

TEST_F(ListCommandsTest, TheListsTakeTheRoomOfALargerWindow) {
    ASSERT_TRUE(Start({MakeFile("two.ird", 2)}));
    // Switches to page 1, the "Group/Channel" tab, so that the channel page is shown and laid out.
    frame().view()->sheet()->setCurrentIndex(1);
    QAbstractItemView* tv = ChannelPageOfSheet()->listView(ChannelPageLogic::kChannelList);
    QAbstractItemView* favorites = ChannelPageOfSheet()->listView(ChannelPageLogic::kFavoriteList);
    // InitialUpdate and the event loop let the layout settle before the sizes are measured.
    frame().InitialUpdate();
    QApplication::processEvents();
    const int widthBefore = tv->width() + favorites->width();
    const int heightBefore = favorites->height();
    // Adds 300 pixels of width and 200 of height. The checks below expect more than 250 of the
    // width to go to the two lists, and more than 100 of the height to go to the favourite list.
    frame().resize(frame().size() + QSize(300, 200));
    QApplication::processEvents();
    // The two lists share the added width between them.
    EXPECT_GT(tv->width() + favorites->width(), widthBefore + 250);
    EXPECT_GT(favorites->height(), heightBefore + 100);
}

}  // namespace
}  // namespace sonvik::testing
