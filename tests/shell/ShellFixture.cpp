// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "tests/shell/ShellFixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>

#include "database/ByteOrder.h"
#include "database/Conversion.h"
#include "database/ModelImage.h"
#include "shell/Document.h"
#include "shell/MainWindow.h"
#include "shell/Sheet.h"
#include "shell/ShellDialogs.h"
#include "shell/ShellSettings.h"
#include "tests/common/EmptyDatabase.h"

namespace sonvik::testing {
namespace {

// Shared fixture code for the shell tests. RecordingPage stands in for every sheet page and
// appends "refresh i", "reload i" or "command i id" to the static PageLog, so tests can check what
// the shell asked of each page. SetUp points the XDG folders at the scratch directory, sets the
// application names, turns on the message box testing mode, clears the log and installs the
// recording factory. TearDown destroys the application before undoing those hooks. MakeFile writes
// an image from FixtureImage into the scratch folder, and Start builds a fresh Application with
// "sonvik2" put before the given arguments.
class RecordingPage : public SheetPage {
public:
    RecordingPage(int index, QWidget* parent) : SheetPage(parent), index_(index) {}
    void Refresh() override { ShellTest::PageLog().push_back("refresh " + std::to_string(index_)); }
    void Reload() override { ShellTest::PageLog().push_back("reload " + std::to_string(index_)); }
    void OnPageCommand(int commandId) override {
        ShellTest::PageLog().push_back("command " + std::to_string(index_) + " " +
                                       std::to_string(commandId));
    }

private:
    int index_;
};

}  // namespace

std::vector<uint8_t> FixtureImage(ModelCode code, int satellites) {
    auto db = EmptyDatabase(code);
    db->satelliteCount = satellites;
    for (int i = 0; i < satellites; ++i) {
        // Each satellite gets one letter as its name, wrapping after 26, so satellite 27 (i = 26)
        // is named 'A' again.
        db->satellites[static_cast<size_t>(i)].name[0] = static_cast<uint8_t>('A' + i % 26);
    }
    // The image is built into a zeroed work buffer and then cut down to the length BuildImage
    // reports.
    std::vector<uint8_t> image(kWorkBufferSize, 0);
    const BuildResult result = BuildImage(*db, image, CodePage());
    EXPECT_TRUE(result.status.ok()) << result.status.message();
    image.resize(result.length);
    return image;
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty, the same as an empty file.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // Succeeds only if the file opens and every byte is written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

std::vector<std::string>& ShellTest::PageLog() {
    // One log lives for the whole test program; SetUp clears it so each test starts empty.
    static std::vector<std::string> log;
    return log;
}

void ShellTest::SetUp() {
    ASSERT_TRUE(dir_.isValid());
    // Settings and recovery copies go to the scratch folder, through the XDG
    // folders the editor's places follow.
    qputenv("XDG_CONFIG_HOME", dir_.filePath("config").toUtf8());
    qputenv("XDG_DATA_HOME", dir_.filePath("data").toUtf8());
    SetApplicationNames();
    ShellMessageBox::setTestingMode(true);
    PageLog().clear();
    Sheet::setPageFactory([](int index, Document&, QWidget* parent) -> SheetPage* {
        return new RecordingPage(index, parent);
    });
}

void ShellTest::TearDown() {
    // The application is destroyed first, so its shutdown still sees the recording factory and the
    // message box testing mode.
    app_.reset();
    Sheet::setPageFactory(nullptr);
    ShellMessageBox::setTestingMode(false);
}

QString ShellTest::MakeFile(const QString& name, int satellites, ModelCode code) {
    const std::vector<uint8_t> image = FixtureImage(code, satellites);
    const QString path = Path(name);
    EXPECT_TRUE(WriteAll(path, QByteArray(reinterpret_cast<const char*>(image.data()),
                                          static_cast<qsizetype>(image.size()))));
    return path;
}

bool ShellTest::Start(const QStringList& arguments) {
    app_ = std::make_unique<Application>();
    // The program name is put before the given arguments, the same way the editor's own command
    // line starts.
    return app_->InitInstance(QStringList{QStringLiteral("sonvik2")} + arguments);
}

Document& ShellTest::doc() const {
    return *app_->document();
}
MainWindow& ShellTest::frame() const {
    return *app_->mainFrame();
}
QStringList ShellTest::Shown() const {
    return ShellMessageBox::takeShownTexts();
}

}  // namespace sonvik::testing
