// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "ui/qt/ListMenus.h"

#include <QContextMenuEvent>
#include <QCoreApplication>

#include "database/Texts.h"
#include "ui/logic/CommandIds.h"

namespace sonvik {

QMenu* MakeCommandMenu(QWidget* parent, const QString& name,
                       std::initializer_list<std::pair<int, const char*>> items) {
    auto* menu = new QMenu(name, parent);
    menu->setObjectName(name);
    // The items are the core's step names, translated where they are shown.
    for (const auto& [id, text] : items)
        AddCommandItem(menu, id, QCoreApplication::translate(kTextContext, text));
    return menu;
}

QAction* AddCommandItem(QMenu* menu, int commandId, const QString& text) {
    QAction* action = menu->addAction(text);
    action->setProperty(cmd::kProperty, commandId);
    return action;
}

bool HandleListContextMenu(QAbstractItemView* view, QEvent* event, QMenu* menu,
                           const std::function<void()>& activate) {
    if (event->type() != QEvent::ContextMenu) return false;
    auto* request = static_cast<QContextMenuEvent*>(event);
    QPoint at;
    if (request->reason() == QContextMenuEvent::Mouse) {
        const QPoint local = view->viewport()->mapFromGlobal(request->globalPos());
        const QModelIndex index = view->indexAt(local);
        QItemSelectionModel* selection = view->selectionModel();
        // Inside the selection the popup acts on all of it; on another row,
        // on that row alone. Either way the row clicked becomes the current one.
        if (index.isValid() && selection->isSelected(index)) {
            selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        } else if (index.isValid()) {
            selection->setCurrentIndex(
                index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        }
        at = request->globalPos();
    } else {
        // The context-menu key: at the current row when it is selected.
        const QModelIndex current = view->selectionModel()->currentIndex();
        const QModelIndexList selected = view->selectionModel()->selectedIndexes();
        QModelIndex shown = current;
        if (!current.isValid() || !view->selectionModel()->isSelected(current))
            shown = selected.isEmpty() ? QModelIndex() : selected.front();
        const QRect rect = shown.isValid() ? view->visualRect(shown) : QRect();
        const QPoint local = rect.isValid() ? rect.center() : QPoint(8, 8);
        at = view->viewport()->mapToGlobal(local);
    }
    if (activate) activate();
    menu->popup(at);
    return true;
}

}  // namespace sonvik
