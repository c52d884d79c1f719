// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// Settings and recovery copies move once from the folders earlier versions
// used to the XDG places, without a word, and the moved copies are still
// offered.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>

#include "shell/Document.h"
#include "shell/OldPlaces.h"
#include "shell/Recovery.h"
#include "shell/ShellDialogs.h"
#include "shell/ShellSettings.h"
#include "tests/shell/ShellFixture.h"

namespace sonvik::testing {
namespace {

// Tests for FindOldPlaces and MoveFromOldPlaces. The path helpers name files under the scratch
// folder, because ShellTest::SetUp points XDG_CONFIG_HOME and XDG_DATA_HOME at its config and data
// subfolders. Put writes a file and creates its parent folders first. PutCopy lays down a recovery
// copy as an .ird image plus a .path file that holds the path of the document the copy belongs to.
// Files lists only the plain files of a folder, sorted by name, so the list comparisons do not
// depend on directory order.
class OldPlacesTest : public ShellTest {
protected:
    QString NewSettings() const { return Path("config/sonvik2/sonvik2.conf"); }
    QString NewRecovery() const { return Path("data/sonvik2/recovery"); }
    QString OldSettings() const {
        return Path("config/Local AppWizard-Generated Applications/Sonvik2.conf");
    }
    QString OldRecovery() const {
        return Path("data/Local AppWizard-Generated Applications/Sonvik2/recovery");
    }
    void Put(const QString& path, const QByteArray& bytes) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        ASSERT_TRUE(WriteAll(path, bytes));
    }
    // A copy as an editor leaves it: the image and the file it belongs to.
    void PutCopy(const QString& folder, const QString& pid, const QByteArray& image) {
        Put(folder + "/" + pid + ".ird", image);
        Put(folder + "/" + pid + ".path", "/home/user/" + pid.toUtf8() + ".ird");
    }
    static QStringList Files(const QString& folder) {
        return QDir(folder).entryList(QDir::Files, QDir::Name);
    }
};

TEST_F(OldPlacesTest, TheOldPlacesAreTheKeysFoldersUnderTheXdgFolders) {
    // FindOldPlaces follows the same XDG variables as the current places, so both resolve inside
    // the scratch folder.
    const OldPlaces old = FindOldPlaces();
    EXPECT_EQ(old.settingsFile, OldSettings());
    EXPECT_EQ(old.recoveryFolder, OldRecovery());
    EXPECT_EQ(SettingsFile(), NewSettings());
    EXPECT_EQ(RecoveryKeeper::Folder(), NewRecovery());
}

TEST_F(OldPlacesTest, WhatIsOnlyAtTheOldPlaceMovesAndNothingElseIsTouched) {
    // Each row says whether settings and a recovery copy exist at the old place and at the new
    // place before the move.
    const struct {
        const char* what;
        bool old, now;
    } cases[] = {
        {"old only", true, false},
        {"new only", false, true},
        {"both", true, true},
        {"neither", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own home folder named after it, for example "old only" -> "old-only",
        // so no case sees another case's files.
        const QString home = Path(QString::fromLatin1(c.what).replace(' ', '-'));
        // The XDG variables are reset for every case, and all four places are looked up only after
        // that, so they follow the case's home.
        qputenv("XDG_CONFIG_HOME", (home + "/config").toUtf8());
        qputenv("XDG_DATA_HOME", (home + "/data").toUtf8());
        const QString oldSettings = FindOldPlaces().settingsFile;
        const QString oldRecovery = FindOldPlaces().recoveryFolder;
        const QString newSettings = SettingsFile();
        const QString newRecovery = RecoveryKeeper::Folder();
        if (c.old) {
            Put(oldSettings, "[Platform]\nCodePage=OLD\n");
            PutCopy(oldRecovery, "111", "old image");
        }
        if (c.now) {
            Put(newSettings, "[Platform]\nCodePage=NEW\n");
            PutCopy(newRecovery, "222", "new image");
        }

        MoveFromOldPlaces();

        // The new settings win whenever they exist. The old settings appear at the new place only
        // when nothing was there, and with neither, ReadAll of the missing file gives an empty
        // array.
        const QByteArray settings = c.now   ? "[Platform]\nCodePage=NEW\n"
                                    : c.old ? "[Platform]\nCodePage=OLD\n"
                                            : QByteArray();
        EXPECT_EQ(ReadAll(newSettings), settings);
        EXPECT_EQ(QFile::exists(newSettings), c.old || c.now);
        const QStringList copies = c.now   ? QStringList{"222.ird", "222.path"}
                                   : c.old ? QStringList{"111.ird", "111.path"}
                                           : QStringList{};
        EXPECT_EQ(Files(newRecovery), copies);
        // The contents are checked only in the case where the old copy actually moved.
        if (!c.now && c.old) {
            EXPECT_EQ(ReadAll(newRecovery + "/111.ird"), "old image");
            EXPECT_EQ(ReadAll(newRecovery + "/111.path"), "/home/user/111.ird");
        }
        // What moved leaves no empty folders behind; with both, the old stays.
        const bool oldKept = c.old && c.now;
        EXPECT_EQ(QFile::exists(oldSettings), oldKept);
        EXPECT_EQ(Files(oldRecovery),
                  (oldKept ? QStringList{"111.ird", "111.path"} : QStringList{}));
        EXPECT_EQ(QFileInfo::exists(home + "/config/Local AppWizard-Generated Applications"),
                  oldKept);
        EXPECT_EQ(QFileInfo::exists(home + "/data/Local AppWizard-Generated Applications"),
                  oldKept);
    }
}

TEST_F(OldPlacesTest, ACopyWhoseEditorStillRunsStaysWhereItsEditorWritesIt) {
    PutCopy(OldRecovery(), "111", "dead editor's");
    PutCopy(OldRecovery(), "333", "running editor's");
    // This process holds 333.lock through QLockFile, with tryLock(0) not waiting, so copy 333
    // counts as belonging to a running editor. Copy 111 has no lock and moves.
    QLockFile running(OldRecovery() + "/333.lock");
    ASSERT_TRUE(running.tryLock(0));

    MoveFromOldPlaces();
    EXPECT_EQ(Files(NewRecovery()), (QStringList{"111.ird", "111.path"}));
    EXPECT_EQ(Files(OldRecovery()), (QStringList{"333.ird", "333.lock", "333.path"}));
}

TEST_F(OldPlacesTest, TheFirstStartTakesTheOldSettingsAndOffersTheOldCopy) {
    Put(OldSettings(), "[Platform]\nCodePage=CP936\n");
    const QString file = MakeFile("three.ird", 3);
    const QString edited = MakeFile("two.ird", 2);
    // The copy's image is the two-satellite file. The .path is then rewritten to name three.ird,
    // so a restore shows 2 satellites under the three-satellite file's path.
    PutCopy(OldRecovery(), "4242", ReadAll(edited));
    Put(OldRecovery() + "/4242.path", file.toUtf8());
    // The editor names itself; the fixture's names must not do it for it.
    QCoreApplication::setApplicationName(QStringLiteral("sonvik-test"));

    // The Yes answer is queued before Start, so the restore question gets it.
    ShellMessageBox::setNextAnswer(ShellMessageBox::Yes);
    ASSERT_TRUE(Start());
    // Exactly one text is shown, the restore question, which proves the move itself shows nothing.
    EXPECT_EQ(Shown(), QStringList{QStringLiteral("Sonvik2 did not close normally. Restore the "
                                                  "unsaved changes to %1?")
                                       .arg(QDir::toNativeSeparators(file))})
        << "the copy is offered, and the move itself says nothing";
    EXPECT_EQ(doc().database().satelliteCount, 2);
    EXPECT_EQ(doc().pathName(), file);
    // The code page comes from the settings that were moved from the old place.
    EXPECT_EQ(app_->settings().codePageName(), "CP936");
    EXPECT_TRUE(QFile::exists(NewSettings()));
    EXPECT_FALSE(QFileInfo::exists(Path("config/Local AppWizard-Generated Applications")));
}

}  // namespace
}  // namespace sonvik::testing
