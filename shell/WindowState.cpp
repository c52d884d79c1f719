// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "shell/WindowState.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>
#include <memory>

#include "shell/MainWindow.h"
#include "shell/ShellSettings.h"
#include "ui/logic/CommandIds.h"

namespace sonvik::WindowState {
namespace {

// All keys sit inside the "Window" group of the application settings.
const QString kGroup = QStringLiteral("Window");
const QString kGeometry = QStringLiteral("Geometry");
const QString kToolBar = QStringLiteral("ToolBar");
const QString kStatusBar = QStringLiteral("StatusBar");
const QString kListsShare = QStringLiteral("ListsShare");

// The pages are made again for every file opened, so the share outlives them.
double listsShare = 0.5;

// Keeps the bar and its "View" action in step; when frame.action finds no action, only the bar
// changes.
void ShowBar(MainWindow& frame, int commandId, QWidget* bar, bool visible) {
    bar->setVisible(visible);
    // The "View" item's check mark follows its bar.
    if (QAction* toggle = frame.action(commandId)) toggle->setChecked(visible);
}

}  // namespace

bool Restore(MainWindow& frame) {
    std::unique_ptr<QSettings> settings(NewAppSettings());
    settings->beginGroup(kGroup);
    // Both bars default to shown when nothing is stored.
    ShowBar(frame, cmd::kViewToolbar, frame.toolBar(), settings->value(kToolBar, true).toBool());
    ShowBar(frame, cmd::kViewStatusBar, frame.statusBar(),
            settings->value(kStatusBar, true).toBool());
    bool read = false;
    // An unreadable value, or one outside 0..1, falls back to 0.5; for example a stored 1.7 gives
    // 0.5.
    const double share = settings->value(kListsShare).toDouble(&read);
    listsShare = read && share >= 0.0 && share <= 1.0 ? share : 0.5;
    const QByteArray geometry = settings->value(kGeometry).toByteArray();
    // An empty value means nothing was stored, so restoreGeometry is not called; otherwise its own
    // success decides.
    return !geometry.isEmpty() && frame.restoreGeometry(geometry);
}

void Store(const MainWindow& frame) {
    std::unique_ptr<QSettings> settings(NewAppSettings());
    settings->beginGroup(kGroup);
    settings->setValue(kGeometry, frame.saveGeometry());
    // isHidden rather than isVisible, so a bar counts as shown even while the window itself is not
    // visible.
    settings->setValue(kToolBar, !frame.toolBar()->isHidden());
    settings->setValue(kStatusBar, !frame.statusBar()->isHidden());
    settings->setValue(kListsShare, listsShare);
}

double ListsShare() {
    return listsShare;
}

// The share is stored as given with no range check; only Restore checks it when reading it back.
void SetListsShare(double share) {
    listsShare = share;
}

QRect FitToScreens(const QRect& frame, const QList<QRect>& screens) {
    if (screens.isEmpty()) return frame;
    // Starting from the first screen makes it the choice when the frame overlaps none.
    QRect area = screens.front();
    qint64 bestOverlap = 0;
    for (const QRect& screen : screens) {
        const QRect common = screen.intersected(frame);
        // The area is computed in 64 bits so large rectangles cannot overflow int. No overlap
        // gives 0, and because the comparison is strictly greater, a tie keeps the earlier screen.
        const qint64 overlap = qint64{common.width()} * common.height();
        if (overlap > bestOverlap) {
            bestOverlap = overlap;
            area = screen;
        }
    }
    // The frame shrinks only where it is larger. For a 2000x900 frame at (100,50) on a 1920x1080
    // area at the origin, the width becomes 1920, so left clamps to 0; top stays 50 because its
    // upper bound is 1080-900=180.
    QRect fitted(frame.topLeft(), frame.size().boundedTo(area.size()));
    // QRect's right() is left+width-1, hence the +1 in the upper bound.
    fitted.moveLeft(std::clamp(fitted.left(), area.left(), area.right() + 1 - fitted.width()));
    fitted.moveTop(std::clamp(fitted.top(), area.top(), area.bottom() + 1 - fitted.height()));
    return fitted;
}

void FitToScreen(QWidget& window) {
    // Maximised and full-screen windows are left unchanged.
    if (window.isMaximized() || window.isFullScreen()) return;
    QList<QRect> screens;
    // The primary screen goes first, because FitToScreens falls back to the first screen.
    if (const QScreen* primary = QGuiApplication::primaryScreen()) {
        screens.append(primary->availableGeometry());
    }
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != QGuiApplication::primaryScreen()) screens.append(screen->availableGeometry());
    }
    // frameGeometry includes the window decoration, so the fit covers the whole window as it
    // appears on screen.
    const QRect frame = window.frameGeometry();
    const QRect fitted = FitToScreens(frame, screens);
    // The frame's decoration stays what it is; the client area gives the room.
    if (fitted.size() != frame.size())
        window.resize(window.size() - (frame.size() - fitted.size()));
    // Moving a window that needs no move would stop the window manager
    // placing a new one.
    if (fitted.topLeft() != frame.topLeft()) window.move(fitted.topLeft());
}

}  // namespace sonvik::WindowState
