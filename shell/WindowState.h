// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// The main window's size and place, which of its bars show and how its pages
// divide their room, kept under the settings key from one run to the next,
// beside the recent-file list.
#include <QList>
#include <QRect>

class QWidget;

namespace sonvik {

class MainWindow;

namespace WindowState {

// Shows or hides the toolbar and the status bar as stored (both show when
// nothing is) and gives the window its stored size and place. False when no
// usable size was stored: a first start, which keeps the window's own size.
bool Restore(MainWindow& frame);
void Store(const MainWindow& frame);

// Where a window whose frame is `frame` goes so that it lies wholly on one
// screen: the one of `screens` (available areas, the primary first) it
// overlaps most, else the primary. It shrinks to that screen where larger and
// moves only as far as it must. No screens: unchanged.
QRect FitToScreens(const QRect& frame, const QList<QRect>& screens);
// Fits a top-level window to the screens there are now; a maximised or
// full-screen one is left to the window manager.
void FitToScreen(QWidget& window);

// The TV/Radio list's part of the width the "Group/Channel" page's two lists
// divide (0.5 when nothing is stored): every new page takes it, the user's
// last move of the split sets it, and it is stored with the window.
double ListsShare();
void SetListsShare(double share);

}  // namespace WindowState
}  // namespace sonvik
