// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// Crash recovery: the copy follows the document's unsaved changes, and an
// editor killed after an edit gives the edit back on the next start.
#include <signal.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include "database/EditOps.h"
#include "shell/Recovery.h"
#include "shell/ShellDialogs.h"
#include "shell/Application.h"
#include "shell/Document.h"
#include "tests/shell/ShellFixture.h"

namespace sonvik::testing {
namespace {

class RecoveryTest : public ShellTest {
protected:
    QStringList Copies() const {
        return QDir(RecoveryKeeper::Folder()).entryList({QStringLiteral("*.ird")}, QDir::Files);
    }
    void DeleteFirstSatellite() {
        doc().core().Apply("Delete Satellite",
                           [](ChannelDatabase& db) { return DeleteSatellite(db, 0); });
    }
};

TEST_F(RecoveryTest, TheCopyFollowsTheUnsavedChanges) {
    const QString file = MakeFile("three.ird", 3);
    ASSERT_TRUE(Start({file}));
    RecoveryKeeper& keeper = *app_->recovery();
    keeper.WriteNow();
    EXPECT_TRUE(Copies().isEmpty()) << "nothing unsaved, nothing kept";

    DeleteFirstSatellite();
    keeper.WriteNow();
    ASSERT_EQ(Copies().size(), 1);
    doc().Undo();  // back to the file as opened
    EXPECT_TRUE(Copies().isEmpty());

    doc().Redo();
    keeper.WriteNow();
    ASSERT_EQ(Copies().size(), 1);
    ASSERT_TRUE(doc().DoFileSave());
    EXPECT_TRUE(Copies().isEmpty()) << "saved";

    DeleteFirstSatellite();
    keeper.WriteNow();
    ASSERT_EQ(Copies().size(), 1);
    app_.reset();  // the editor ends normally
    EXPECT_TRUE(Copies().isEmpty());
}

// The worker builds the copy from the state it was started in while the
// document goes on changing (scripts/tsan.sh runs this under ThreadSanitizer).
TEST_F(RecoveryTest, TheCopyIsTheStateItWasStartedIn) {
    const QString file = MakeFile("three.ird", 3);
    ASSERT_TRUE(Start({file}));
    RecoveryKeeper& keeper = *app_->recovery();
    DeleteFirstSatellite();
    std::vector<uint8_t> expected;
    ASSERT_TRUE(doc().core().BuildFileImage(expected).ok());

    keeper.StartWrite();
    for (int i = 0; i < 20; ++i) {
        DeleteFirstSatellite();
        doc().Undo();
        doc().Redo();
        doc().Undo();  // never back to the file as opened, which removes the copy
    }
    keeper.WaitForWrite();
    ASSERT_EQ(Copies().size(), 1);
    const QByteArray copy = ReadAll(RecoveryKeeper::Folder() + QLatin1Char('/') + Copies()[0]);
    EXPECT_EQ(copy, QByteArray(reinterpret_cast<const char*>(expected.data()),
                               static_cast<qsizetype>(expected.size())));
}

// The child editor deletes a satellite of a three-satellite file and is
// killed once its copy is on disk.
class KilledEditorTest : public RecoveryTest {
protected:
    void KillAnEditorAfterAnEdit() {
        file_ = MakeFile("three.ird", 3);
        original_ = ReadAll(file_);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", dir_.filePath("data"));
        environment.insert("XDG_CONFIG_HOME", dir_.filePath("config"));
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        child.setProcessEnvironment(environment);
        child.start(QStringLiteral(RECOVERY_CHILD_PATH), {file_});
        ASSERT_TRUE(child.waitForStarted());
        ASSERT_TRUE(child.waitForReadyRead(30000)) << child.readAllStandardError().toStdString();
        ASSERT_EQ(child.readAllStandardOutput(), "written\n");
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        ASSERT_TRUE(child.waitForFinished());
        ASSERT_EQ(Copies().size(), 1);
    }
    QString Question() const {
        return QStringLiteral("Sonvik2 did not close normally. Restore the unsaved changes to %1?")
            .arg(QDir::toNativeSeparators(file_));
    }
    QString file_;
    QByteArray original_;
};

TEST_F(KilledEditorTest, TheNextStartRestoresTheEdit) {
    KillAnEditorAfterAnEdit();
    ShellMessageBox::setNextAnswer(ShellMessageBox::Yes);
    ASSERT_TRUE(Start());
    EXPECT_EQ(Shown(), QStringList{Question()});
    EXPECT_EQ(doc().database().satelliteCount, 2);
    EXPECT_TRUE(doc().IsModified());
    EXPECT_EQ(doc().pathName(), file_);
    EXPECT_EQ(doc().title(), "three.ird");
    EXPECT_EQ(ReadAll(file_), original_) << "the file itself is not touched";
    EXPECT_TRUE(Copies().isEmpty()) << "taken over; this editor keeps its own";
}

TEST_F(KilledEditorTest, NoDiscardsTheCopy) {
    KillAnEditorAfterAnEdit();
    ShellMessageBox::setNextAnswer(ShellMessageBox::No);
    ASSERT_TRUE(Start());
    EXPECT_EQ(Shown(), QStringList{Question()});
    EXPECT_EQ(doc().database().satelliteCount, 0);
    EXPECT_FALSE(doc().IsModified());
    EXPECT_TRUE(Copies().isEmpty());
    app_.reset();
    ASSERT_TRUE(Start());
    EXPECT_TRUE(Shown().isEmpty()) << "asked once";
}

}  // namespace
}  // namespace sonvik::testing
