// The window's size, place and bars from one start to the next.
#include <QAction>
#include <QScrollArea>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>

#include "ui/logic/CommandIds.h"
#include "shell/MainWindow.h"
#include "shell/MainView.h"
#include "tests/shell/ShellFixture.h"

namespace sonvik::testing {
namespace {

class WindowStateTest : public ShellTest {
protected:
    // Closes the window as the user does and ends the program.
    void Quit() {
        ASSERT_TRUE(frame().close());
        app_.reset();
    }
    QSize ClientSize() const { return frame().centralWidget()->size(); }
    QSize FormSize() const { return frame().view()->FormSize(); }
    void ExpectBars(bool toolBar, bool statusBar) const {
        EXPECT_EQ(!frame().toolBar()->isHidden(), toolBar);
        EXPECT_EQ(frame().action(cmd::kViewToolbar)->isChecked(), toolBar);
        EXPECT_EQ(!frame().statusBar()->isHidden(), statusBar);
        EXPECT_EQ(frame().action(cmd::kViewStatusBar)->isChecked(), statusBar);
    }
};

TEST_F(WindowStateTest, LaterStartsTakeTheSizePlaceAndBarsTheWindowWasClosedWith) {
    ASSERT_TRUE(Start());
    EXPECT_EQ(ClientSize(), FormSize());  // the first start fits the form
    ExpectBars(true, true);

    const QPoint place(40, 30);
    const QSize size = frame().size() + QSize(150, 100);
    frame().move(place);
    frame().resize(size);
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

    frame().OnCommand(cmd::kViewStatusBar);
    Quit();
    ASSERT_TRUE(Start({MakeFile("b.ird", 2)}));
    EXPECT_EQ(frame().size(), size);
    ExpectBars(false, true);
}

TEST_F(WindowStateTest, UnreadableStoredSizeStartsAsTheFirstTime) {
    {
        QSettings raw(QStringLiteral("Local AppWizard-Generated Applications"),
                      QStringLiteral("Sonvik2"));
        raw.setValue("Window/Geometry", QByteArray("not a geometry"));
        raw.setValue("Window/StatusBar", false);
    }
    ASSERT_TRUE(Start());
    EXPECT_EQ(ClientSize(), FormSize());
    ExpectBars(true, false);
}

}  // namespace
}  // namespace sonvik::testing
