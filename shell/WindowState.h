#pragma once

// The main window's size and place and which of its bars show, kept under
// the settings key from one run to the next, beside the recent-file list.
namespace sonvik {

class MainWindow;

namespace WindowState {

// Shows or hides the toolbar and the status bar as stored (both show when
// nothing is) and gives the window its stored size and place. False when no
// usable size was stored: a first start, which keeps the window's own size.
bool Restore(MainWindow& frame);
void Store(const MainWindow& frame);

}  // namespace WindowState
}  // namespace sonvik
