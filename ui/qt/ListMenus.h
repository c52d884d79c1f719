// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// Popup menus of the page lists: built with each action's command id as the
// dynamic property "commandId", opened by a right-click (which keeps a
// selection it falls inside and otherwise selects the row under the pointer
// alone) or by the context-menu key (at the current row, keeping the selection).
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
// menu opens, after the row under the pointer became the current one: Qt
// reports no selection change for a row that was already selected, yet the
// popup must act on this list and this row.
bool HandleListContextMenu(QAbstractItemView* view, QEvent* event, QMenu* menu,
                           const std::function<void()>& activate);

}  // namespace sonvik
