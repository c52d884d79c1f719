// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include <signal.h>
#include <sys/resource.h>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <memory>

#include "shell/Document.h"
#include "shell/MainView.h"
#include "shell/MainWindow.h"
#include "shell/Sheet.h"
#include "shell/ShellDialogs.h"
#include "shell/ShellSettings.h"
#include "tests/shell/ShellFixture.h"
#include "ui/logic/CommandIds.h"

namespace sonvik::testing {
namespace {

using DocumentPathsTest = ShellTest;

// The file's full path as the recent-file list keeps it.
QString Full(const QString& path) {
    // The list stores absolute paths, so relative names are made absolute before comparing.
    return QFileInfo(path).absoluteFilePath();
}

// A command that would drop a modified document, and how the prompt is answered.
struct PromptCase {
    // Used as the test's name suffix through PrintTo and the name generator.
    const char* name;
    int command;
    ShellMessageBox::Answer answer;
    // Whether the command carries on after the prompt is answered.
    bool proceeds;
};

// Makes gtest print a row by its name rather than as raw bytes.
void PrintTo(const PromptCase& row, std::ostream* os) {
    *os << row.name;
}

class SavePromptTest : public ShellTest, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(SavePromptTest, AsksBeforeDroppingAModifiedDocument) {
    const PromptCase& row = GetParam();
    const QString a = MakeFile("a.ird", 2);
    const QString b = MakeFile("b.ird", 5);
    // Kept to tell afterwards whether the prompt's answer caused a save.
    const QByteArray original = ReadAll(a);
    ASSERT_TRUE(Start({a}));
    // The recent list holds b first, then a: entry 2 opens a again, so use b.
    ASSERT_TRUE(app_->OpenDocumentFile(b));
    // Opening a again moves it to the top, so the second recent entry, kFileMru1 + 1, is b. The
    // default branch below expects that.
    ASSERT_TRUE(app_->OpenDocumentFile(a));
    doc().core().Apply("Test change", [&](ChannelDatabase& d) { d.satelliteCount = 1; });
    doc().SetModifiedFlag();
    // Shown() takes the messages so far, so the check below sees only the prompt.
    Shown();

    ShellMessageBox::setNextAnswer(row.answer);
    // Only the commands that ask for a file use this name. Open and the recent entry both lead to
    // b.
    ShellFileDialog::setNextFileName(b);
    frame().OnCommand(row.command);

    EXPECT_EQ(Shown(), QStringList{"Save changes to a.ird?"});
    const bool saved = row.answer == ShellMessageBox::Yes;
    // Only a Yes answer saves a. That changes its bytes and makes the first backup, a.ird.bak.
    EXPECT_EQ(ReadAll(a) != original, saved);
    EXPECT_EQ(QFileInfo::exists(Path("a.ird.bak")), saved);
    if (!row.proceeds) {
        // The asterisk in the title marks the document as still modified.
        EXPECT_EQ(frame().windowTitle(), "a.ird* - Sonvik2N");
        EXPECT_TRUE(doc().IsModified());
        EXPECT_TRUE(frame().isVisible());
        return;
    }
    switch (row.command) {
        case cmd::kFileNew:
            EXPECT_EQ(frame().windowTitle(), "Sonvik2 - Sonvik2N");
            break;
        case cmd::kAppExit:
            EXPECT_FALSE(frame().isVisible());
            break;
        default:  // Open and the recent file both open b
            EXPECT_EQ(frame().windowTitle(), "b.ird - Sonvik2N");
            EXPECT_EQ(doc().database().satelliteCount, 5);
    }
}

// Every Cancel row stops the command, and every Yes and No row lets it go on.
INSTANTIATE_TEST_SUITE_P(
    Commands, SavePromptTest,
    ::testing::Values(PromptCase{"NewYes", cmd::kFileNew, ShellMessageBox::Yes, true},
                      PromptCase{"NewNo", cmd::kFileNew, ShellMessageBox::No, true},
                      PromptCase{"NewCancel", cmd::kFileNew, ShellMessageBox::Cancel, false},
                      PromptCase{"OpenYes", cmd::kFileOpen, ShellMessageBox::Yes, true},
                      PromptCase{"OpenCancel", cmd::kFileOpen, ShellMessageBox::Cancel, false},
                      PromptCase{"RecentNo", cmd::kFileMru1 + 1, ShellMessageBox::No, true},
                      PromptCase{"RecentCancel", cmd::kFileMru1 + 1, ShellMessageBox::Cancel,
                                 false},
                      PromptCase{"ExitNo", cmd::kAppExit, ShellMessageBox::No, true},
                      PromptCase{"ExitCancel", cmd::kAppExit, ShellMessageBox::Cancel, false}),
    [](const ::testing::TestParamInfo<PromptCase>& row) { return row.param.name; });

TEST_F(DocumentPathsTest, RefusedOpenKeepsTitleDatabaseAndSheet) {
    const QString good = MakeFile("good.ird", 4);
    const QString bad = MakeFile("bad.ird", 1, 0x209);
    {
        QFile file(bad);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.seek(20);
        // Writes 0x123 as four little-endian bytes at offset 20, so the open is refused with the
        // message checked below.
        file.write("\x23\x01\0\0", 4);  // model 0x123
    }
    ASSERT_TRUE(Start({good}));
    Sheet* sheet = frame().view()->sheet();
    // Cleared so any page rebuild during the refused open would show up here.
    PageLog().clear();

    ShellFileDialog::setNextFileName(bad);
    frame().OnCommand(cmd::kFileOpen);

    EXPECT_EQ(ShellFileDialog::lastTitle(), "Open");
    EXPECT_EQ(Shown(), QStringList{"Invalid Magic Number"});
    EXPECT_EQ(frame().windowTitle(), "good.ird - Sonvik2N");
    EXPECT_EQ(doc().database().satelliteCount, 4);
    EXPECT_EQ(doc().database().activeModel, 5u);
    // The same Sheet object means the pages were not rebuilt.
    EXPECT_EQ(frame().view()->sheet(), sheet);
    EXPECT_TRUE(PageLog().empty());
    // A refused file is not added to the recent list.
    EXPECT_EQ(app_->recentFiles().files(), QStringList{Full(good)});
}

TEST_F(DocumentPathsTest, NewKeepsTheDatabaseAndSaveAsAddsTheExtension) {
    const QString a = MakeFile("a.ird", 3);
    ASSERT_TRUE(Start({a}));
    Sheet* sheet = frame().view()->sheet();
    doc().SetModifiedFlag();
    ShellMessageBox::setNextAnswer(ShellMessageBox::No);
    // Answering No drops the modified flag and the file name. The database and the sheet stay as
    // they were, with satelliteCount still 3.
    frame().OnCommand(cmd::kFileNew);
    EXPECT_EQ(Shown(), QStringList{"Save changes to a.ird?"});
    EXPECT_EQ(frame().windowTitle(), "Sonvik2 - Sonvik2N");
    EXPECT_FALSE(doc().IsModified());
    EXPECT_EQ(frame().view()->sheet(), sheet);
    EXPECT_EQ(doc().database().satelliteCount, 3);

    // "Save" of a document without a file asks for a name like "Save As".
    ShellFileDialog::setNextFileName(Path("copy"));
    frame().OnCommand(cmd::kFileSave);
    EXPECT_EQ(ShellFileDialog::lastTitle(), "Save As");
    EXPECT_EQ(frame().windowTitle(), "copy.ird - Sonvik2N");
    EXPECT_EQ(ReadAll(Path("copy.ird")), ReadAll(a));
    // "copy" is saved as "copy.ird". No file is created under the bare name.
    EXPECT_FALSE(QFileInfo::exists(Path("copy")));
    EXPECT_EQ(app_->recentFiles().files().value(0), Full(Path("copy.ird")));

    // A name with an extension of its own keeps it; cancelling writes nothing.
    ShellFileDialog::setNextFileName(Path("other.bin"));
    frame().OnCommand(cmd::kFileSaveAs);
    EXPECT_TRUE(QFileInfo::exists(Path("other.bin")));
    // An empty name stands for a cancelled dialog. The title keeps "other.bin" and no message is
    // shown.
    ShellFileDialog::setNextFileName(QString());
    frame().OnCommand(cmd::kFileSaveAs);
    EXPECT_EQ(frame().windowTitle(), "other.bin - Sonvik2N");
    EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(DocumentPathsTest, RecentFileListKeepsFourNewestFirstAndForgetsMissingFiles) {
    ASSERT_TRUE(Start());
    QStringList paths;
    for (int i = 1; i <= 5; ++i) {
        paths.append(MakeFile(QStringLiteral("f%1.ird").arg(i), i));
        ASSERT_TRUE(app_->OpenDocumentFile(paths.last()));
    }
    // Five files were opened, so the list keeps f5, f4, f3, f2 with the newest first. f1 falls
    // off.
    const QStringList expected{Full(paths[4]), Full(paths[3]), Full(paths[2]), Full(paths[1])};
    EXPECT_EQ(app_->recentFiles().files(), expected);
    {
        // The list is stored under keys File1 to File4, in the same order.
        std::unique_ptr<QSettings> settings(NewAppSettings());
        settings->beginGroup(QStringLiteral("Recent File List"));
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(settings->value(QStringLiteral("File%1").arg(i + 1)).toString(), expected[i]);
        }
    }
    for (int i = 0; i < 4; ++i) {
        QAction* entry = frame().action(cmd::kFileMru1 + i);
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(entry->text().endsWith(QDir::toNativeSeparators(expected[i])));
    }

    // The next run reads the same list; an entry whose file is gone is dropped.
    app_.reset();
    ASSERT_TRUE(Start());
    EXPECT_EQ(app_->recentFiles().files(), expected);
    ASSERT_TRUE(QFile::remove(paths[3]));
    // Entry 2 is f4, which was just removed. The open fails, a message is shown, and the entry is
    // dropped, leaving f5, f3, f2.
    frame().OnCommand(cmd::kFileMru1 + 1);
    const QStringList shown = Shown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("Failed to open document.")) << shown[0].toStdString();
    EXPECT_EQ(app_->recentFiles().files(),
              (QStringList{Full(paths[4]), Full(paths[2]), Full(paths[1])}));
    // After the drop, entry 3 is f2.
    frame().OnCommand(cmd::kFileMru1 + 2);
    EXPECT_EQ(frame().windowTitle(), "f2.ird - Sonvik2N");
}

// A "&" in a file's path is shown as it is, not taken as the item's mnemonic.
TEST_F(DocumentPathsTest, RecentFileEntryShowsAnAmpersandOfItsPath) {
    const QString file = MakeFile("R&D.ird", 1);
    ASSERT_TRUE(Start({file}));
    QAction* entry = frame().action(cmd::kFileMru1);
    ASSERT_NE(entry, nullptr);
    // The icon text is the entry number, a space and the native path, with the "&" kept as it is.
    EXPECT_EQ(entry->iconText().toStdString(),
              ("1 " + QDir::toNativeSeparators(Full(file))).toStdString());
}

TEST_F(DocumentPathsTest, BackupOfTheOpenedFileIsMadeOnceAndNeverReplaced) {
    const QString a = MakeFile("a.ird", 2);
    const QByteArray original = ReadAll(a);
    ASSERT_TRUE(Start({a}));
    // Two saves, first with 3 satellites and then with 4. After each one the backup still holds
    // the file as first opened, not the state of an earlier save.
    for (int satellites : {3, 4}) {
        doc().core().Apply("Test change",
                           [&](ChannelDatabase& d) { d.satelliteCount = satellites; });
        doc().SetModifiedFlag();
        frame().OnCommand(cmd::kFileSave);
        EXPECT_FALSE(doc().IsModified());
        EXPECT_EQ(ReadAll(a + ".bak"), original);
    }
    EXPECT_NE(ReadAll(a), original);
    EXPECT_TRUE(Shown().isEmpty());

    // Saving under another name backs nothing up, not even over an existing file.
    const QString b = MakeFile("b.ird", 1);
    ShellFileDialog::setNextFileName(b);
    // Save As to b replaces b's bytes without backing up its old content.
    frame().OnCommand(cmd::kFileSaveAs);
    EXPECT_EQ(ReadAll(b), ReadAll(a));
    EXPECT_FALSE(QFileInfo::exists(b + ".bak"));
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files),
              (QStringList{"a.ird", "a.ird.bak", "b.ird"}));
}

// Files may grow to `limit` bytes in this scope; beyond that writes fail.
class FileSizeLimit {
public:
    // SIGXFSZ is ignored, so a write beyond the lowered soft limit fails with an error instead of
    // ending the process.
    explicit FileSizeLimit(rlim_t limit) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = signal(SIGXFSZ, SIG_IGN);
        rlimit lower = saved_;
        lower.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &lower);
    }
    // Restores the saved limit and the previous SIGXFSZ handler.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    sighandler_t previous_;
};

TEST_F(DocumentPathsTest, FailedWriteLeavesThePreviousFileAsItWas) {
    const QString a = MakeFile("a.ird", 2);
    const QByteArray original = ReadAll(a);
    // An older backup exists already. The failed save must leave it untouched.
    ASSERT_TRUE(WriteAll(a + ".bak", "older backup"));
    ASSERT_TRUE(Start({a}));
    doc().core().Apply("Test change", [&](ChannelDatabase& d) { d.satelliteCount = 3; });
    doc().SetModifiedFlag();
    {
        // Writes are capped at 64 KiB only for this save, so the save fails with the message
        // checked below.
        FileSizeLimit limit(64 * 1024);
        frame().OnCommand(cmd::kFileSave);
    }
    const QStringList shown = Shown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("Failed to save document.\n\n" + QDir::toNativeSeparators(a)))
        << shown[0].toStdString();
    // The file, its backup and the modified flag all stay as they were before the failed save.
    EXPECT_EQ(ReadAll(a), original);
    EXPECT_EQ(ReadAll(a + ".bak"), "older backup");
    EXPECT_TRUE(doc().IsModified());
    // No temporary file is left behind.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), (QStringList{"a.ird", "a.ird.bak"}));
}

TEST_F(DocumentPathsTest, ImageThatCannotBeBuiltIsNotWritten) {
    const QString a = MakeFile("a.ird", 2);
    const QByteArray original = ReadAll(a);
    ASSERT_TRUE(Start({a}));
    doc().core().Apply("Test change", [&](ChannelDatabase& d) {
        d.satelliteCount = 401;  // more than any model holds
    });
    doc().SetModifiedFlag();
    // The image cannot be built, so the save stops before any file is touched. No backup appears
    // either.
    frame().OnCommand(cmd::kFileSave);
    const QStringList shown = Shown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("Failed to save document.\n\n"));
    // The message carries a reason after its fixed opening.
    EXPECT_GT(shown[0].size(), QString("Failed to save document.\n\n").size());
    EXPECT_EQ(ReadAll(a), original);
    EXPECT_FALSE(QFileInfo::exists(a + ".bak"));
    EXPECT_TRUE(doc().IsModified());
}

TEST_F(DocumentPathsTest, SaveBeforeAnyDatabaseWritesNothing) {
    ASSERT_TRUE(Start());
    const QString existing = Path("existing.ird");
    ASSERT_TRUE(WriteAll(existing, "keep me"));
    // Tried once with an existing file and once with a new bare name. Neither is written, and
    // "fresh" gets no extension file.
    for (const QString& target : {existing, Path("fresh")}) {
        ShellFileDialog::setNextFileName(target);
        frame().OnCommand(cmd::kFileSave);
        EXPECT_EQ(Shown(), QStringList{"No database is loaded: there is nothing to save."});
    }
    EXPECT_EQ(ReadAll(existing), "keep me");
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{"existing.ird"});
    EXPECT_EQ(frame().windowTitle(), "Sonvik2 - Sonvik2N");
    // Nothing saved means nothing is added to the recent list.
    EXPECT_TRUE(app_->recentFiles().files().isEmpty());
}

}  // namespace
}  // namespace sonvik::testing
