// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// The window's size, place and bars from one start to the next.
#include <QAction>
#include <QScrollArea>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>
#include <memory>

#include "shell/MainView.h"
#include "shell/MainWindow.h"
#include "shell/ShellSettings.h"
#include "shell/WindowState.h"
#include "tests/shell/ShellFixture.h"
#include "ui/logic/CommandIds.h"

namespace sonvik::testing {
namespace {

class WindowStateTest : public ShellTest {
protected:
    // Closes the window as the user does and ends the program.
    void Quit() {
        // ASSERT_TRUE in a void helper returns only from Quit, so if the close is refused the
        // application is left running and the test goes on.
        ASSERT_TRUE(frame().close());
        app_.reset();
    }
    QSize ClientSize() const { return frame().centralWidget()->size(); }
    QSize FormSize() const { return frame().view()->FormSize(); }
    void ExpectBars(bool toolBar, bool statusBar) const {
        // isHidden reads the bar's own hidden flag, so it does not depend on the window itself
        // being visible.
        EXPECT_EQ(!frame().toolBar()->isHidden(), toolBar);
        EXPECT_EQ(frame().action(cmd::kViewToolbar)->isChecked(), toolBar);
        EXPECT_EQ(!frame().statusBar()->isHidden(), statusBar);
        EXPECT_EQ(frame().action(cmd::kViewStatusBar)->isChecked(), statusBar);
    }
};

// Each start after a Quit must restore what the previous run closed with; the status bar is turned
// back on before the last Quit to show that each bar is stored on its own.
TEST_F(WindowStateTest, LaterStartsTakeTheSizePlaceAndBarsTheWindowWasClosedWith) {
    ASSERT_TRUE(Start());
    EXPECT_EQ(ClientSize(), FormSize());  // the first start fits the form
    ExpectBars(true, true);

    // Wider than the form, and within the platform's 800x800 screen.
    const QPoint place(20, 40);
    // 100 pixels wider and 100 pixels shorter than the first start's size.
    const QSize size = frame().size() + QSize(100, -100);
    frame().move(place);
    frame().resize(size);
    // Both bars are toggled off through their commands, just as the View items would do it.
    frame().OnCommand(cmd::kViewToolbar);
    frame().OnCommand(cmd::kViewStatusBar);
    Quit();

    ASSERT_TRUE(Start());
    EXPECT_EQ(frame().size(), size);
    EXPECT_EQ(frame().pos(), place);
    ExpectBars(false, false);
    // The size is the user's: opening a file does not shrink it to the form.
    ASSERT_TRUE(app_->OpenDocumentFile(MakeFile("a.ird", 1)));
    EXPECT_EQ(frame().size(), size);

    // Only the status bar comes back, so the third start expects the toolbar hidden and the status
    // bar shown.
    frame().OnCommand(cmd::kViewStatusBar);
    Quit();
    ASSERT_TRUE(Start({MakeFile("b.ird", 2)}));
    EXPECT_EQ(frame().size(), size);
    ExpectBars(false, true);
}

// An unreadable geometry falls back to the first-start size, while the stored StatusBar value is
// still used.
TEST_F(WindowStateTest, UnreadableStoredSizeStartsAsTheFirstTime) {
    {
        std::unique_ptr<QSettings> raw(NewAppSettings());
        raw->setValue("Window/Geometry", QByteArray("not a geometry"));
        raw->setValue("Window/StatusBar", false);
    }
    ASSERT_TRUE(Start());
    EXPECT_EQ(ClientSize(), FormSize());
    ExpectBars(true, false);
}

// Worked cases: a frame from 1500 to 2400 across with only the laptop left is moved to x = 1280 -
// 900 = 380 and y = 800 - 700 = 100. The frame at (1000,900) does not touch the laptop, so it
// moves onto the monitor at x 1280, y 1080 - 700 = 380. A frame larger than the screen is cut to
// the screen and placed at its corner, and the panel's 30 rows push y to 30 and cut a height of
// 800 to 770.
TEST(FitToScreens, TheWindowEndsWhollyOnTheScreenItOverlapsMostOrElseThePrimary) {
    const QRect laptop(0, 0, 1280, 800);
    const QRect panelAbove(0, 30, 1280, 770);  // a panel takes the top 30 rows
    const QRect monitor(1280, 0, 1920, 1080);  // a second monitor to the right
    const struct {
        const char* what;
        QRect frame;
        QList<QRect> screens;
        QRect fitted;
    } cases[] = {
        {"fits: unchanged", {100, 50, 700, 600}, {laptop}, {100, 50, 700, 600}},
        {"no screens: unchanged", {5000, 50, 700, 600}, {}, {5000, 50, 700, 600}},
        {"on a monitor that is gone", {1500, 200, 900, 700}, {laptop}, {380, 100, 900, 700}},
        {"on the monitor that is there",
         {1500, 200, 900, 700},
         {laptop, monitor},
         {1500, 200, 900, 700}},
        {"mostly on the second monitor",
         {1000, 900, 900, 700},
         {laptop, monitor},
         {1280, 380, 900, 700}},
        {"larger than the screen", {0, 0, 1329, 958}, {laptop}, {0, 0, 1280, 800}},
        {"larger and off to the right", {600, 100, 1329, 958}, {laptop}, {0, 0, 1280, 800}},
        {"partly above and left", {-200, -150, 700, 600}, {laptop}, {0, 0, 700, 600}},
        {"partly right and below", {900, 500, 700, 600}, {laptop}, {580, 200, 700, 600}},
        {"under the panel", {100, 0, 700, 600}, {panelAbove}, {100, 30, 700, 600}},
        {"taller than the area under the panel",
         {100, 0, 700, 800},
         {panelAbove},
         {100, 30, 700, 770}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WindowState::FitToScreens(c.frame, c.screens), c.fitted) << c.what;
    }
}

}  // namespace
}  // namespace sonvik::testing
