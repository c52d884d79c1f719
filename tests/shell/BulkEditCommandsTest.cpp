// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// Edit -> "Replace in Names..." over the real window, offscreen: Ctrl+H opens
// it, the count follows the typing, and the replacement is one undo step.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "database/EditOps.h"
#include "shell/Document.h"
#include "shell/EditingPages.h"
#include "shell/MainView.h"
#include "shell/MainWindow.h"
#include "shell/ShellDialogs.h"
#include "tests/shell/ShellFixture.h"
#include "ui/logic/CommandIds.h"
#include "ui/qt/ChannelPage.h"

namespace sonvik::testing {
namespace {

// Fixture for the Replace in Names and Import CSV tests. It starts the shell on a generated file,
// adds three TV, Radio and All lists, one transponder and three programs in one setup edit, and
// then clears the undo history. Each test therefore begins with no undo steps, and undoing
// everything returns to this state.
class BulkEditCommandsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        InstallEditingPages();
        // The second argument of MakeFile is the satellite count that the tests of the other file
        // read back from the database.
        ASSERT_TRUE(Start({MakeFile("two.ird", 2)}));
        // Three programs, two of them "... HD", in the TV list.
        doc().core().Apply("setup", [](ChannelDatabase& db) {
            // The lists are added in this fixed order. Any failed step returns from the lambda, so
            // the steps after it are skipped and the later row checks fail.
            for (const char* list : {"TV", "Radio", "All"}) {
                const std::string name(list);
                if (!AddGroup(db, std::vector<uint8_t>(name.begin(), name.end())).ok()) return;
            }
            // A transponder is stored before the programs are added. A failure here also ends the
            // setup early.
            if (!StoreTransponder(db, 11494, 27500, 1, 0, -1).ok()) return;
            for (const std::string name : {"Sport HD", "News HD", "Kino"}) {
                NewProgram program;
                program.name.assign(name.begin(), name.end());
                program.serviceType = 1;
                if (!AddProgram(db, program).ok()) return;
            }
        });
        // Without this reset the setup would be an undo step. The second test's StepCount of 0 and
        // the first test's "not modified after undo" both depend on it.
        doc().core().ResetHistory();
        // The pages were built before the setup edit, so they are reloaded to show the three
        // programs.
        doc().ReloadPages();
    }
    // Reads column 0 of the channel list on the first ChannelPage, for example "[Sport HD]". It
    // assumes at least one such page exists.
    QStringList TvRows() const {
        QStringList rows;
        const auto pages = frame().view()->findChildren<ChannelPage*>();
        QAbstractItemView* list = pages.front()->listView(ChannelPageLogic::kChannelList);
        for (int r = 0; r < list->model()->rowCount(); ++r) {
            rows << list->model()->index(r, 0).data().toString();
        }
        return rows;
    }
};

TEST_F(BulkEditCommandsTest, CtrlHCountsAsTheUserTypesAndReplacesAsOneStep) {
    // The key goes to the active window; waiting for it runs the timers.
    frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame()));
    QStringList counts;
    bool enabledEmpty = true;
    // The dialog runs modally, so this zero timer fires inside its event loop once it is open.
    // Clicking Replace All ends the dialog, which lets the Ctrl+H key click below return. An
    // ASSERT failing in here leaves only the lambda.
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        auto* find = dialog->findChild<QLineEdit*>("findEdit");
        auto* label = dialog->findChild<QLabel*>("countLabel");
        auto* replaceAll = dialog->findChild<QPushButton*>("replaceAllButton");
        EXPECT_EQ(dialog->focusWidget(), find);
        counts << label->text();
        // Replace All must be disabled while the find field is empty.
        enabledEmpty = replaceAll->isEnabled();
        // " H" matches "Sport HD" and "News HD", giving 2. Adding "DX" makes " HDX", which matches
        // nothing, giving 0. Backspace leaves " HD", giving 2 again. The replace field stays
        // empty, so " HD" is removed.
        QTest::keyClicks(find, " H");
        counts << label->text();
        QTest::keyClicks(find, "DX");
        counts << label->text();
        QTest::keyClick(find, Qt::Key_Backspace);
        counts << label->text();
        QTest::mouseClick(replaceAll, Qt::LeftButton);
    });
    // The shortcut is sent to whichever widget has focus, or to the frame itself, so it reaches
    // the window's shortcut handling.
    QTest::keyClick(frame().focusWidget() ? frame().focusWidget() : &frame(), Qt::Key_H,
                    Qt::ControlModifier);

    EXPECT_EQ(counts, (QStringList{"Enter the text to find.", "2 names will change",
                                   "0 names will change", "2 names will change"}));
    EXPECT_FALSE(enabledEmpty);
    EXPECT_EQ(TvRows(), (QStringList{"[Sport]", "[News]", "[Kino]"}));
    EXPECT_EQ(frame().statusBar()->currentMessage(), "2 names replaced.");
    // The undo action's text names the whole replacement as a single step.
    EXPECT_EQ(frame().action(cmd::kEditUndo)->text(), "&Undo Replace in Names");
    frame().action(cmd::kEditUndo)->trigger();
    EXPECT_EQ(TvRows(), (QStringList{"[Sport HD]", "[News HD]", "[Kino]"}));
    // One undo returns to the state left by ResetHistory, so the document reads as unmodified.
    EXPECT_FALSE(doc().IsModified());
}

TEST_F(BulkEditCommandsTest, ARefusedReplacementKeepsTheDialogOpenAndChangesNothing) {
    ShellMessageBox::takeShownTexts();
    bool stillOpen = false;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QLineEdit*>("findEdit")->setText("HD");
        // "Sport High Definition" is 5+1+4+1+10 = 21 bytes and "News High Definition" is 20. Both
        // exceed the 16-byte field, so both names are refused.
        dialog->findChild<QLineEdit*>("replaceEdit")->setText("High Definition");
        QTest::mouseClick(dialog->findChild<QPushButton*>("replaceAllButton"), Qt::LeftButton);
        // Visibility is read before Close is clicked, so it shows the state right after the
        // refused replacement.
        stillOpen = dialog->isVisible();
        QTest::mouseClick(dialog->findChild<QPushButton*>("closeButton"), Qt::LeftButton);
    });
    // OnCommand returns only after the timer's Close click has ended the modal dialog.
    frame().OnCommand(cmd::kReplaceInNames);
    EXPECT_TRUE(stillOpen);
    const QStringList shown = ShellMessageBox::takeShownTexts();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.front().startsWith(
        "Replace refused: no name was changed, as 2 of them cannot take the replacement:\n"
        "program 0 \"Sport HD\": the new name takes 21 bytes; the field holds 16"))
        << shown.front().toStdString();
    // A refused replacement records no undo step at all.
    EXPECT_EQ(doc().core().history().StepCount(), 0u);
}

TEST_F(BulkEditCommandsTest, ImportCsvReadsTheProgramsBackAsOneStep) {
    ShellMessageBox::takeShownTexts();
    const QString path = Path("programs.csv");
    // Judged by the expected rows, the first data row renames program 2 to "Kino Plus" and puts it
    // first in the TV list. The row "0,,", with empty cells, takes "Sport HD" out of that list.
    // Both rows count towards the "2 programs read" message.
    ASSERT_TRUE(WriteAll(path, "index,name,tvPosition\r\n2,Kino Plus,1\r\n0,,\r\n"));
    ShellFileDialog::setNextFileName(path);
    frame().OnCommand(cmd::kImportCsv);
    EXPECT_EQ(ShellFileDialog::lastTitle(), "Import CSV");
    EXPECT_EQ(TvRows(), (QStringList{"[Kino Plus]", "[News HD]"}));
    EXPECT_EQ(frame().statusBar()->currentMessage(),
              "2 programs read from " + QDir::toNativeSeparators(path) + ".");
    EXPECT_EQ(frame().action(cmd::kEditUndo)->text(), "&Undo Import CSV");
    // One undo restores every change the import made.
    frame().action(cmd::kEditUndo)->trigger();
    EXPECT_EQ(TvRows(), (QStringList{"[Sport HD]", "[News HD]", "[Kino]"}));

    // A refused file says why and changes nothing.
    const size_t steps = doc().core().history().StepCount();
    // The file's only problem is an unknown column, so the whole import is refused.
    ASSERT_TRUE(WriteAll(path, "index,colour\r\n0,red\r\n"));
    ShellFileDialog::setNextFileName(path);
    frame().OnCommand(cmd::kImportCsv);
    const QStringList shown = ShellMessageBox::takeShownTexts();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(
        shown.front().startsWith("Import CSV refused: nothing was changed. The file has "
                                 "this problem (1):\nline 1: unknown column \"colour\""))
        << shown.front().toStdString();
    // A refused import adds no undo step.
    EXPECT_EQ(doc().core().history().StepCount(), steps);
    EXPECT_EQ(TvRows(), (QStringList{"[Sport HD]", "[News HD]", "[Kino]"}));
}

}  // namespace
}  // namespace sonvik::testing
