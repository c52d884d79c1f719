// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// The editor on a 1024x768 screen in each of its languages: the window fits
// the screen, wherever its stored size and place came from, and the pages
// fit the window without scrolling.
#include <QApplication>
#include <QFontDatabase>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <memory>

#include "shell/EditingPages.h"
#include "shell/MainView.h"
#include "shell/MainWindow.h"
#include "shell/Sheet.h"
#include "shell/ShellSettings.h"
#include "shell/Translations.h"
#include "tests/shell/ShellFixture.h"

namespace sonvik::testing {
namespace {

// This binary's one screen is the size of the JSON beside it.
class SmallScreen : public ::testing::Environment {
public:
    void SetUp() override {
        qputenv("QT_QPA_PLATFORM",
                "offscreen:configfile=" SONVIK_SOURCE_DIR "/tests/shell/screen-1024x768.json");
        qputenv("LC_ALL", "C.UTF-8");
        qunsetenv("LANGUAGE");
        static int argc = 1;
        static char name[] = "window-fit-test";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] ::testing::Environment* const smallScreen =
    ::testing::AddGlobalTestEnvironment(new SmallScreen);

// Under a Korean locale the desktop's sans-serif is a CJK font, whose average
// character width is twice a Latin font's.
constexpr const char* kKoreanFont = "Noto Sans CJK KR";

struct Case {
    const char* language;
    const char* font;  // nullptr: the platform's own
};
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.language;
}
constexpr Case kCases[] = {{"en", nullptr}, {"de", nullptr}, {"ko", kKoreanFont}};

class WindowFitTest : public ShellTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        InstallEditingPages();
        defaultFont_ = QApplication::font();
        if (const char* family = GetParam().font) {
            ASSERT_TRUE(QFontDatabase::families().contains(QLatin1String(family)))
                << family << " is missing: scripts/install-deps.sh installs it";
            QFont font(QString::fromLatin1(family));
            font.setPointSizeF(defaultFont_.pointSizeF());
            QApplication::setFont(font);
        }
        std::unique_ptr<QSettings> settings(NewAppSettings());
        settings->setValue(QStringLiteral("Platform/Language"),
                           QString::fromLatin1(GetParam().language));
    }
    void TearDown() override {
        ShellTest::TearDown();
        InstallTranslations(QStringLiteral("en"));
        QApplication::setFont(defaultFont_);
    }

    static QRect Available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    void ExpectOnTheScreen() const {
        const QRect frame = this->frame().frameGeometry();
        EXPECT_TRUE(Available().contains(frame))
            << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    }

    // Both pages, each in front in turn, show every control without a scroll bar.
    void ExpectPagesFit() const {
        auto* client = qobject_cast<QScrollArea*>(frame().centralWidget());
        ASSERT_NE(client, nullptr);
        Sheet* sheet = frame().view()->sheet();
        ASSERT_NE(sheet, nullptr);
        for (int i = 0; i < Sheet::kPageCount; ++i) {
            SCOPED_TRACE(i);
            sheet->setCurrentIndex(i);
            QApplication::processEvents();
            EXPECT_FALSE(client->horizontalScrollBar()->isVisible());
            EXPECT_FALSE(client->verticalScrollBar()->isVisible());
            const QSize needed = sheet->page(i)->minimumSizeHint();
            const QSize shown = sheet->page(i)->size();
            EXPECT_LE(needed.width(), shown.width());
            EXPECT_LE(needed.height(), shown.height());
        }
    }

    QFont defaultFont_;
};

TEST_P(WindowFitTest, AFirstStartFitsTheScreenAndItsPagesFitTheWindow) {
    ASSERT_TRUE(Start({MakeFile("three.ird", 3)}));
    ExpectOnTheScreen();
    // Made for Latin text, the form is not doubled by a CJK font: the window
    // opens at the form's size, not cut down to the screen's.
    EXPECT_LT(frame().frameGeometry().width(), Available().width());
    ExpectPagesFit();
}

TEST_P(WindowFitTest, ASizeAndPlaceFromALargerOrMissingScreenAreBroughtOnToThisOne) {
    // Sizes and places a window had on another desk: on a second monitor to
    // the right, larger than this screen, partly above and left of it.
    const QRect stored[] = {{1300, 100, 900, 700}, {0, 0, 1600, 1100}, {-200, -150, 700, 600}};
    for (const QRect& place : stored) {
        SCOPED_TRACE(place.x());
        {
            QWidget other;
            other.setGeometry(place);
            std::unique_ptr<QSettings> settings(NewAppSettings());
            settings->setValue(QStringLiteral("Window/Geometry"), other.saveGeometry());
        }
        ASSERT_TRUE(Start({MakeFile("three.ird", 3)}));
        ExpectOnTheScreen();
        if (place.width() <= Available().width() && place.height() <= Available().height()) {
            EXPECT_EQ(frame().size(), place.size()) << "a size that fits is kept";
        }
        app_.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowFitTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& param) {
                             return std::string(param.param.language);
                         });

}  // namespace
}  // namespace sonvik::testing
