#pragma once

// Popup menus of the page lists: built with each action's command id as the
// dynamic property "commandId", opened by a right-click (which selects the row
// under the pointer first, as a left click does) or by the context-menu key
// (at the selected row).
#include <QAbstractItemView>
#include <QMenu>
#include <functional>
#include <initializer_list>
#include <utility>

namespace sonvik {

QMenu* MakeCommandMenu(QWidget* parent, const QString& name,
                       std::initializer_list<std::pair<int, const char*>> items);
// Appends an item that carries `commandId`.
QAction* AddCommandItem(QMenu* menu, int commandId, const QString& text);

// For an event filter on the view and its viewport: true when `event` was a
// context-menu request, handled by showing `menu`. `activate` runs before the
// menu opens, after the row under the pointer was selected: Qt reports no
// selection change for a row that was already selected, yet the popup must
// act on this list and this row.
bool HandleListContextMenu(QAbstractItemView* view, QEvent* event, QMenu* menu,
                           const std::function<void()>& activate);

}  // namespace sonvik
