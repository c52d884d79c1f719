// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// The editor's real pages inside the shell's sheet: filled on load, page
// commands routed to them, their edits marking the document modified.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>

#include "shell/Document.h"
#include "shell/EditingPages.h"
#include "shell/Document.h"
#include "shell/MainView.h"
#include "shell/MainWindow.h"
#include "shell/Sheet.h"
#include "tests/shell/ShellFixture.h"
#include "ui/logic/CommandIds.h"
#include "ui/qt/ChannelPage.h"

namespace sonvik::testing {
namespace {

class EditingPagesTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        InstallEditingPages();
    }

    QTreeWidget* SatelliteList() const {
        for (auto* tree : frame().view()->sheet()->findChildren<QTreeWidget*>()) {
            if (tree->property("controlId").toInt() == 1003) return tree;
        }
        return nullptr;
    }
};

TEST_F(EditingPagesTest, LoadFillsThePagesAndDeletingMarksTheDocumentModified) {
    ASSERT_TRUE(Start({MakeFile("three.ird", 3)}));
    QTreeWidget* satellites = SatelliteList();
    ASSERT_NE(satellites, nullptr);
    ASSERT_EQ(satellites->topLevelItemCount(), 3);
    EXPECT_EQ(satellites->topLevelItem(1)->text(0), "[B]");
    EXPECT_FALSE(doc().IsModified());

    // "Delete Satellite" through the main window reaches the page.
    frame().OnCommand(cmd::kDeleteSatellite);
    EXPECT_EQ(doc().database().satelliteCount, 2);
    EXPECT_EQ(SatelliteList()->topLevelItemCount(), 2);
    EXPECT_TRUE(doc().IsModified());
}

TEST_F(EditingPagesTest, UndoBringsADeletedSatelliteBackAndTheDocumentUnmodified) {
    ASSERT_TRUE(Start({MakeFile("three.ird", 3)}));
    QTreeWidget* satellites = SatelliteList();
    satellites->setCurrentItem(satellites->topLevelItem(1));
    frame().OnCommand(cmd::kDeleteSatellite);
    ASSERT_EQ(SatelliteList()->topLevelItemCount(), 2);
    EXPECT_TRUE(doc().IsModified());
    EXPECT_EQ(frame().windowTitle(), "three.ird* - Sonvik2N");
    QAction* undo = frame().action(cmd::kEditUndo);
    QAction* redo = frame().action(cmd::kEditRedo);
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_EQ(undo->text(), "&Undo Delete Satellite");

    undo->trigger();
    satellites = SatelliteList();
    ASSERT_EQ(satellites->topLevelItemCount(), 3);
    EXPECT_EQ(satellites->topLevelItem(1)->text(0), "[B]");
    // The page still shows the satellite it showed, selected.
    ASSERT_EQ(satellites->selectedItems().size(), 1);
    EXPECT_EQ(satellites->selectedItems().front()->text(0), "[B]");
    EXPECT_FALSE(doc().IsModified());
    EXPECT_EQ(frame().windowTitle(), "three.ird - Sonvik2N");
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(redo->text(), "&Redo Delete Satellite");

    redo->trigger();
    EXPECT_EQ(SatelliteList()->topLevelItemCount(), 2);
    EXPECT_TRUE(doc().IsModified());
}

// Ctrl+Z in a focused text field undoes the typing there, not an edit of
// the database; elsewhere it takes the last step back.
TEST_F(EditingPagesTest, CtrlZInAFocusedNameFieldStaysInTheField) {
    ASSERT_TRUE(Start({MakeFile("three.ird", 3)}));
    frame().OnCommand(cmd::kDeleteSatellite);
    ASSERT_EQ(doc().database().satelliteCount, 2);
    frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame()));

    auto* name = frame().view()->sheet()->page(0)->findChild<QLineEdit*>("nameEdit");
    ASSERT_NE(name, nullptr);
    name->setFocus();
    const QString before = name->text();
    QTest::keyClicks(name, "xyz");
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(name->text(), before);
    EXPECT_EQ(doc().database().satelliteCount, 2);

    SatelliteList()->setFocus();
    QTest::keyClick(SatelliteList(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(doc().database().satelliteCount, 3);
}

// A code page chosen in Tools -> Settings reaches the open pages at once.
TEST_F(EditingPagesTest, TheOpenPagesShowAndStoreNamesInANewCodePage) {
    ASSERT_TRUE(Start({MakeFile("one.ird", 1)}));
    doc().core().Apply("Rename", [](ChannelDatabase& d) {
        d.satellites[0].name[0] = 0xB0;  // CP949 U+AC00, Latin-1 U+00B0 U+00A1
        d.satellites[0].name[1] = 0xA1;
    });
    frame().ApplyPlatformSettings();
    EXPECT_EQ(SatelliteList()->topLevelItem(0)->text(0), QString::fromUtf8("[\xEA\xB0\x80]"));

    ASSERT_TRUE(app_->settings().setCodePageName("LATIN1"));
    frame().ApplyPlatformSettings();
    EXPECT_EQ(SatelliteList()->topLevelItem(0)->text(0), QString::fromUtf8("[\xC2\xB0\xC2\xA1]"));

    QWidget* satellitePage = frame().view()->sheet()->page(0);
    auto* nameEdit = satellitePage->findChild<QLineEdit*>("nameEdit");
    ASSERT_NE(nameEdit, nullptr);
    nameEdit->setText(QString::fromUtf8("\xC3\xA9"));  // e acute: one byte in Latin-1
    satellitePage->findChild<QPushButton*>("updateButton")->click();
    const uint8_t* name = doc().database().satellites[0].name;
    EXPECT_EQ(name[0], 0xE9);
    EXPECT_EQ(name[1], 0x00);
}

// Of the system's own commands only "Add Satellite" has a status-bar prompt;
// it shows while the item is highlighted in the page's popup menu.
TEST_F(EditingPagesTest, AddSatelliteItemOfThePopupPromptsInTheStatusBar) {
    ASSERT_TRUE(Start({MakeFile("one.ird", 1)}));
    QStatusBar* bar = frame().statusBar();
    QStringList prompts;
    for (QMenu* menu : frame().view()->sheet()->findChildren<QMenu*>()) {
        menu->popup(frame().geometry().center());
        for (QAction* item : menu->actions()) {
            if (item->isSeparator() || item->menu() != nullptr) continue;
            bar->clearMessage();
            menu->setActiveAction(item);
            prompts.append(QString::number(item->property(cmd::kProperty).toInt()) + " " +
                           bar->currentMessage());
        }
        menu->hide();
    }
    prompts.sort();
    EXPECT_EQ(prompts.join('|').toStdString(),
              "32772 |32773 |32774 |32777 |32778 Add Satellite|32785 |32786 |32820 |32821 |32822 "
              "|32823 |32824 |32825 |32826 |32827 |32840 Set CAS, LOCK and Age Limit of every "
              "program selected in a list");
}

// The split between the two program lists outlives the pages: the next file
// opened and the next start show it where the user left it.
TEST_F(EditingPagesTest, TheListsSplitIsKeptWithTheWindow) {
    auto channelPage = [this] { return frame().view()->sheet()->findChild<ChannelPage*>(); };
    ASSERT_TRUE(Start({MakeFile("a.ird", 1)}));
    frame().resize(1200, 800);
    frame().view()->sheet()->setCurrentIndex(1);
    QTest::qWait(0);
    ASSERT_NE(channelPage(), nullptr);
    EXPECT_EQ(channelPage()->ListsShare(), 0.5);

    QSplitterHandle* handle = channelPage()->findChild<QSplitter*>("listsSplitter")->handle(1);
    const QPoint grip = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, {}, grip);
    QTest::mouseMove(handle, grip - QPoint(120, 0));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, grip - QPoint(120, 0));
    const double chosen = channelPage()->ListsShare();
    ASSERT_LT(chosen, 0.45);

    ASSERT_TRUE(app_->OpenDocumentFile(MakeFile("b.ird", 2)));
    EXPECT_EQ(channelPage()->ListsShare(), chosen);
    ASSERT_TRUE(frame().close());
    app_.reset();
    ASSERT_TRUE(Start({Path("a.ird")}));
    EXPECT_DOUBLE_EQ(channelPage()->ListsShare(), chosen);
}

}  // namespace
}  // namespace sonvik::testing
