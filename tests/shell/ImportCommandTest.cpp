// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// File -> "Import From..." driven through the main window: the dialog's ticks
// and counts, OK as one undo step, a refusal in a message box, and a file
// that cannot be used reported as Open reports it.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>

#include "shell/Document.h"
#include "shell/EditingPages.h"
#include "shell/MainView.h"
#include "shell/MainWindow.h"
#include "shell/Sheet.h"
#include "shell/ShellDialogs.h"
#include "tests/editing/ImportFixture.h"
#include "tests/shell/ShellFixture.h"
#include "ui/logic/CommandIds.h"
#include "ui/qt/ChannelPage.h"

namespace sonvik::testing {
namespace {

// Drives the main window's Import From command end to end, with the editing pages installed so the
// channel page shows the outcome. Write builds a database from the fixture's tables and stores its
// image under the scratch folder. RunImport queues the other file's name with ShellFileDialog.
// Because the import dialog is modal and OnCommand waits inside it, a zero-delay timer set
// beforehand finds the active modal widget and works it. Results are read from the database
// records, the status bar, the undo action and the texts ShellMessageBox has collected.
class ImportCommandTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        InstallEditingPages();
    }

    QString Write(const QString& name, const Tables& tables, ModelCode code) {
        std::vector<uint8_t> image(kWorkBufferSize, 0);
        const BuildResult built = BuildImage(*Database(tables, code), image, CodePage());
        EXPECT_TRUE(built.status.ok());
        const QString path = Path(name);
        EXPECT_TRUE(WriteAll(path, QByteArray(reinterpret_cast<const char*>(image.data()),
                                              static_cast<qsizetype>(built.length))));
        return path;
    }
    // "Astra" with two programs, one of them in the document, and "Thor" with one.
    QString OtherFile() {
        return Write("other.ird",
                     {{"Astra", "Thor"},
                      {{0, 11000}, {1, 10700}},
                      {{0, 1, "One"}, {0, 2, "Two"}, {1, 3, "Three"}},
                      {{"TV", {0, 1, 2}}, {"Radio", {}}, {"All", {0, 1, 2}}, {"Fav", {1, 2}}}},
                     kModel600005);
    }

    // Runs the command with the file dialog answered; `inDialog` sees the dialog.
    void RunImport(const QString& otherPath, const std::function<void(QWidget*)>& inDialog) {
        ShellFileDialog::setNextFileName(otherPath);
        // The timer fires only once the modal dialog's own event loop runs, which is after
        // OnCommand has opened it. Capturing by reference holds up because RunImport does not
        // return until OnCommand does.
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            inDialog(dialog);
        });
        frame().OnCommand(cmd::kImportFrom);
    }

    ChannelPage* ChannelPageOfSheet() const {
        // The first ChannelPage under the view, or null when the pages have none.
        const auto pages = frame().view()->findChildren<ChannelPage*>();
        return pages.isEmpty() ? nullptr : pages.front();
    }
};

TEST_F(ImportCommandTest, TheTickedSatellitesAreImportedAsOneUndoStep) {
    ASSERT_TRUE(Start({Write(
        "ours.ird",
        {{"Astra"}, {{0, 11000}}, {{0, 1, "One"}}, {{"TV", {0}}, {"Radio", {}}, {"All", {0}}}},
        kModel5)}));
    // The record snapshot lets the test compare the database exactly after undo.
    const std::vector<uint8_t> before = Records(doc().database());
    QStringList rows;
    bool groupsOffered = false;
    RunImport(OtherFile(), [&](QWidget* dialog) {
        auto* tree = dialog->findChild<QTreeWidget*>();
        ASSERT_NE(tree, nullptr);
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = tree->topLevelItem(i);
            // For Astra this reads 2 programs in the other file and 1 already in ours, ticked.
            rows << item->text(0) + "|" + item->text(1) + "|" + item->text(2) +
                        (item->checkState(0) == Qt::Checked ? "|x" : "");
        }
        auto* groups = dialog->findChild<QCheckBox*>("groupsCheckBox");
        groupsOffered = groups->isChecked() && groups->text() == "Favourite groups";
        // "Thor" stays behind, and so do the groups.
        tree->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
        groups->setChecked(false);
        dialog->findChild<QPushButton*>("okButton")->click();
    });
    EXPECT_EQ(rows, (QStringList{"Astra|2|1|x", "Thor|1|0|x"}));
    EXPECT_TRUE(groupsOffered);
    // Astra's One is already in the document, so Two is the only program added.
    EXPECT_EQ(frame().statusBar()->currentMessage(),
              "Imported 0 satellites, 0 transponders, 1 programs (1 already there), 0 group "
              "entries; 0 groups created, 0 groups skipped");
    EXPECT_EQ(Describe(doc().database()),
              (std::vector<std::string>{"sat Astra", "tp 0 11000/0", "pg 0 1 One", "pg 0 2 Two",
                                        "list 0 TV: 0 1", "list 1 Radio:", "list 2 All: 0 1"}));
    // The page shows the program the import added.
    EXPECT_EQ(ChannelPageOfSheet()->logic().channelRows, (std::vector<int>{0, 1}));
    QAction* undo = frame().action(cmd::kEditUndo);
    EXPECT_EQ(undo->text(), "&Undo Import");
    undo->trigger();
    EXPECT_EQ(Records(doc().database()), before);
    EXPECT_EQ(ChannelPageOfSheet()->logic().channelRows, (std::vector<int>{0}));
}

TEST_F(ImportCommandTest, ARefusalIsShownAndChangesNothing) {
    // Satellites only: no TV, Radio and All-programs lists to put programs in.
    ASSERT_TRUE(Start({MakeFile("bare.ird", 2)}));
    const std::vector<uint8_t> before = Records(doc().database());
    // This clears any texts left from Start, so only the import's message is compared.
    ShellMessageBox::takeShownTexts();
    RunImport(OtherFile(),
              [](QWidget* dialog) { dialog->findChild<QPushButton*>("okButton")->click(); });
    EXPECT_EQ(ShellMessageBox::takeShownTexts(),
              QStringList{"Import refused: the database has no TV, Radio and All-programs lists."});
    EXPECT_EQ(Records(doc().database()), before);
    // No history step shows the refusal left nothing to undo.
    EXPECT_EQ(doc().core().history().StepCount(), 0u);
}

TEST_F(ImportCommandTest, AFileThatCannotBeUsedIsReportedAsOpenReportsIt) {
    ASSERT_TRUE(Start({MakeFile("ours.ird", 1)}));
    // A hundred zero bytes, which fail the magic check.
    ASSERT_TRUE(WriteAll(Path("zero.ird"), QByteArray(100, '\0')));
    struct Case {
        QString path;
        QString shown;
    } cases[] = {
        {Path("zero.ird"), "Invalid Magic Number"},
        {Path("missing.ird"), "Failed to open document.\n\n" + Path("missing.ird") + ": "}};
    for (const Case& c : cases) {
        ShellMessageBox::takeShownTexts();
        ShellFileDialog::setNextFileName(c.path);
        // No dialog may open: a modal one would wait here for ever.
        frame().OnCommand(cmd::kImportFrom);
        const QStringList shown = ShellMessageBox::takeShownTexts();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown.front().startsWith(c.shown)) << shown.front().toStdString();
    }
    EXPECT_EQ(doc().core().history().StepCount(), 0u);
}

}  // namespace
}  // namespace sonvik::testing
