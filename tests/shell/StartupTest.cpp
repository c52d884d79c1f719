// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include <QDir>
#include <QFile>
#include <QTabWidget>

#include <ostream>
#include <string>

#include "shell/AboutDialog.h"
#include "shell/MainWindow.h"
#include "shell/Sheet.h"
#include "shell/Document.h"
#include "shell/MainView.h"
#include "tests/shell/ShellFixture.h"
#include "ui/logic/CommandIds.h"

namespace sonvik::testing {
namespace {

using StartupTest = ShellTest;

// Start-up tests. They cover the empty frame that opens with no file, a file shown in both pages,
// and files refused with a message and no visible frame, run as parameters in RefusedStartTest.
// They also cover a frame whose creation is made to fail, and ird.cfg being read without changing
// the port or baud choice, run as parameters in ConfigFileTest. Each test calls Start, then
// inspects the frame, the document, the application's fields, PageLog and the texts collected by
// Shown. RefusedStart rows encode their setup in `code`: 0 makes no file, 1 makes a folder, and
// any other value is written into a valid fixture file before start-up.
TEST_F(StartupTest, WithoutFileShowsTheEmptyFrameUnderTheDefaultTitle) {
    ASSERT_TRUE(Start());
    EXPECT_TRUE(frame().isVisible());
    EXPECT_EQ(frame().windowTitle(), "Sonvik2 - Sonvik2N");
    EXPECT_EQ(frame().view()->sheet(), nullptr);
    EXPECT_EQ(frame().view()->placeholder()->property(cmd::kControlProperty).toInt(), 1001);
    EXPECT_EQ(app_->portIndex, 0);
    EXPECT_EQ(app_->baudIndex, 4);
    EXPECT_EQ(app_->startupDirectory, QDir::currentPath());
    // Page commands and "Send To STB" have nothing to work on yet.
    for (int id : {cmd::kAddSatellite, cmd::kDeleteProgram, cmd::kSendToStb}) frame().OnCommand(id);
    EXPECT_TRUE(PageLog().empty());
    EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(StartupTest, WithFileShowsItsDatabaseInBothPages) {
    const QString path = MakeFile("start.ird", 3);
    ASSERT_TRUE(Start({path}));
    EXPECT_TRUE(frame().isVisible());
    EXPECT_EQ(frame().windowTitle(), "start.ird - Sonvik2N");
    EXPECT_EQ(doc().database().satelliteCount, 3);
    EXPECT_FALSE(doc().IsModified());
    Sheet* sheet = frame().view()->sheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->count(), 2);
    EXPECT_EQ(sheet->tabText(0), "Satellite/Transponder");
    EXPECT_EQ(sheet->tabText(1), "Group/Channel");
    EXPECT_EQ(sheet->currentIndex(), 0);
    // Each of the two pages is refreshed once, in tab order.
    EXPECT_EQ(PageLog(), (std::vector<std::string>{"refresh 0", "refresh 1"}));
    EXPECT_EQ(app_->recentFiles().files().value(0), QFileInfo(path).absoluteFilePath());
}

struct RefusedStart {
    const char* name;
    ModelCode code;  // 0: the file does not exist; 1: it is a folder
    const char* message;
};

void PrintTo(const RefusedStart& row, std::ostream* os) {
    *os << row.name;
}

class RefusedStartTest : public ShellTest, public ::testing::WithParamInterface<RefusedStart> {};

TEST_P(RefusedStartTest, ShowsTheReasonAndEndsStartUp) {
    const RefusedStart& row = GetParam();
    QString path = Path(QString::fromLatin1(row.name));
    if (row.code == 1) {
        ASSERT_TRUE(QDir(dir_.path()).mkdir(QString::fromLatin1(row.name)));
    } else if (row.code != 0) {
        path = MakeFile(QString::fromLatin1(row.name), 1);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // The four bytes at offset 20 are overwritten with the code, low byte first, so 0x123
        // becomes 0x23, 0x01, 0, 0.
        file.seek(20);
        const char code[4] = {static_cast<char>(row.code & 0xFF),
                              static_cast<char>((row.code >> 8) & 0xFF), 0, 0};
        file.write(code, 4);
    }
    EXPECT_FALSE(Start({path}));
    const QStringList shown = Shown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith(QString::fromLatin1(row.message))) << shown[0].toStdString();
    // Only the missing-file and folder rows check for the path; their message includes it.
    if (row.code <= 1) {
        EXPECT_TRUE(shown[0].contains(path));
    }
    // Either no frame exists or it is not visible.
    EXPECT_FALSE(app_->mainFrame() && app_->mainFrame()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedStartTest,
    ::testing::Values(RefusedStart{"unknown.ird", 0x123, "Invalid Magic Number"},
                      RefusedStart{"missing.ird", 0, "Failed to open document.\n\n"},
                      RefusedStart{"folder.ird", 1, "Failed to open document.\n\n"}),
    // The file's name without its extension.
    [](const auto& param) {
        // The test name is the file's name up to its first dot, so "unknown.ird" gives "unknown".
        const std::string name = param.param.name;
        return name.substr(0, name.find('.'));
    });

TEST_F(StartupTest, FrameThatCannotBeCreatedEndsStartUp) {
    MainWindow::setFailNextCreate(true);
    EXPECT_FALSE(Start());
    EXPECT_EQ(Shown(), QStringList{"Failed to create empty document."});
}

// Runs a start-up in a folder holding the given "ird.cfg" bytes (none: no file).
struct ConfigCase {
    const char* name;
    QByteArray bytes;
    bool present;
    std::array<int32_t, 3> expected;
};

void PrintTo(const ConfigCase& c, std::ostream* os) {
    *os << c.name;
}

class ConfigFileTest : public ShellTest, public ::testing::WithParamInterface<ConfigCase> {};

TEST_P(ConfigFileTest, IsReadButDoesNotSeedThePortChoice) {
    const ConfigCase& row = GetParam();
    const QString previous = QDir::currentPath();
    // Start-up looks for ird.cfg in the current folder, so the test switches to the scratch
    // folder. It switches back before the ASSERT, so a failed start does not leave the folder
    // changed.
    ASSERT_TRUE(QDir::setCurrent(dir_.path()));
    if (row.present) {
        ASSERT_TRUE(WriteAll(Path("ird.cfg"), row.bytes));
    }
    const bool started = Start();
    QDir::setCurrent(previous);
    ASSERT_TRUE(started);
    EXPECT_EQ(app_->configRead, row.present);
    EXPECT_EQ(app_->configValues[0], row.expected[0]);
    EXPECT_EQ(app_->configValues[1], row.expected[1]);
    EXPECT_EQ(app_->configValues[2], row.expected[2]);
    // Whatever the file holds, the port and baud indexes keep their defaults of 0 and 4.
    EXPECT_EQ(app_->portIndex, 0);
    EXPECT_EQ(app_->baudIndex, 4);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ConfigFileTest,
    ::testing::Values(ConfigCase{"Whole",
                                 QByteArray("\x02\0\0\0\x01\0\0\0\xff\xff\xff\xff", 12),
                                 true,
                                 {2, 1, -1}},
                      // A short file keeps the prior values of what it does not supply.
                      ConfigCase{"Short", QByteArray("\x03\0\0\0\x07\0", 6), true, {3, 4, 0}},
                      ConfigCase{"Missing", QByteArray(), false, {0, 4, 0}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(StartupTest, AboutBoxNamesTheVersion) {
    ASSERT_TRUE(Start());
    AboutDialog about(&frame());
    EXPECT_EQ(about.windowTitle(), "About Sonvik2");
    EXPECT_EQ(about.versionLine(), "Sonvik2N Version 1.5 Build 118");
}

}  // namespace
}  // namespace sonvik::testing
