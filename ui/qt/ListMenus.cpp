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
        // A right-click selects the row under the pointer first.
        if (index.isValid()) {
            view->selectionModel()->select(
                index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            view->setCurrentIndex(index);
        }
        at = request->globalPos();
    } else {
        const QModelIndexList selected = view->selectionModel()->selectedIndexes();
        const QRect rect = selected.isEmpty() ? QRect() : view->visualRect(selected.front());
        const QPoint local = rect.isValid() ? rect.center() : QPoint(8, 8);
        at = view->viewport()->mapToGlobal(local);
    }
    if (activate) activate();
    menu->popup(at);
    return true;
}

}  // namespace sonvik
