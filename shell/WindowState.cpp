#include "shell/WindowState.h"

#include <QAction>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>
#include <memory>

#include "shell/MainWindow.h"
#include "shell/ShellSettings.h"
#include "ui/logic/CommandIds.h"

namespace sonvik::WindowState {
namespace {

const QString kGroup = QStringLiteral("Window");
const QString kGeometry = QStringLiteral("Geometry");
const QString kToolBar = QStringLiteral("ToolBar");
const QString kStatusBar = QStringLiteral("StatusBar");

void ShowBar(MainWindow& frame, int commandId, QWidget* bar, bool visible) {
    bar->setVisible(visible);
    // The "View" item's check mark follows its bar.
    if (QAction* toggle = frame.action(commandId)) toggle->setChecked(visible);
}

}  // namespace

bool Restore(MainWindow& frame) {
    std::unique_ptr<QSettings> settings(NewAppSettings());
    settings->beginGroup(kGroup);
    ShowBar(frame, cmd::kViewToolbar, frame.toolBar(), settings->value(kToolBar, true).toBool());
    ShowBar(frame, cmd::kViewStatusBar, frame.statusBar(),
            settings->value(kStatusBar, true).toBool());
    const QByteArray geometry = settings->value(kGeometry).toByteArray();
    return !geometry.isEmpty() && frame.restoreGeometry(geometry);
}

void Store(const MainWindow& frame) {
    std::unique_ptr<QSettings> settings(NewAppSettings());
    settings->beginGroup(kGroup);
    settings->setValue(kGeometry, frame.saveGeometry());
    settings->setValue(kToolBar, !frame.toolBar()->isHidden());
    settings->setValue(kStatusBar, !frame.statusBar()->isHidden());
}

}  // namespace sonvik::WindowState
