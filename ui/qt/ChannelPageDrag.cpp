// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// ChannelPage: dragging rows of the TV/Radio list or the favourite list to another
// place in the same list.
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

#include "ui/qt/ChannelPage.h"
#include "ui/qt/QtRowList.h"
#include "ui_ChannelPage.h"

namespace sonvik {

bool ChannelPage::HandleListMouse(int list, QEvent* event) {
    QAbstractItemView* view = listView(list);
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton) return false;
            pressPos_ = mouse->position().toPoint();
            pressRow_ = view->indexAt(pressPos_).row();
            pressList_ = list;
            // A press on a row of a selection keeps the selection: the drag
            // may take all of it along. A click without a drag selects the
            // row alone on release, as the view does.
            const QModelIndex index = view->indexAt(pressPos_);
            if (index.isValid() && mouse->modifiers() == Qt::NoModifier &&
                view->selectionModel()->isSelected(index) &&
                RowList(list).SelectedRows().size() > 1) {
                view->setFocus(Qt::MouseFocusReason);
                return true;
            }
            return false;  // the list selects the row as usual
        }
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (!(mouse->buttons() & Qt::LeftButton)) {
                // The release went elsewhere (a popup or a message box took it).
                if (logic_->dragList == list) logic_->CancelDrag();
                pressRow_ = -1;
                return false;
            }
            if (pressRow_ < 0 || pressList_ != list) return false;
            const QPoint global = mouse->globalPosition().toPoint();
            if (!logic_->dragging) {
                const QPoint moved = mouse->position().toPoint() - pressPos_;
                if (moved.manhattanLength() < QApplication::startDragDistance()) return true;
                StartDrag(list, pressRow_, global);
                if (!logic_->dragging) {
                    pressRow_ = -1;  // refused: the status bar says why
                    return true;
                }
            }
            TrackDrag(global);
            return true;  // no rubber-band selection while dragging
        }
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton) return false;
            const int pressed = pressRow_;
            pressRow_ = -1;
            if (!logic_->dragging) {
                // A click on a row of a selection that began no drag: that row alone.
                if (pressed >= 0 && pressList_ == list &&
                    view->indexAt(mouse->position().toPoint()).row() == pressed &&
                    mouse->modifiers() == Qt::NoModifier) {
                    const QModelIndex index = view->model()->index(pressed, 0);
                    view->selectionModel()->setCurrentIndex(
                        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
                }
                return false;
            }
            FinishDrag(mouse->globalPosition().toPoint());
            return true;
        }
        default:
            return false;
    }
}

void ChannelPage::StartDrag(int list, int row, const QPoint& globalPos) {
    QAbstractItemView* view = listView(list);
    // Beginning a drag on a row selects it, unless it belongs to the selection.
    const QModelIndex index = view->model()->index(row, 0);
    if (!view->selectionModel()->isSelected(index)) {
        view->selectionModel()->setCurrentIndex(
            index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    if (!logic_->BeginDrag(row, list)) return;

    // The row's picture follows the pointer over the whole desktop.
    QRect rect = view->visualRect(index);
    if (auto* table = qobject_cast<QTableView*>(view)) {
        rect =
            rect.united(view->visualRect(index.siblingAtColumn(view->model()->columnCount() - 1)));
        rect.setLeft(0);
        rect.setRight(std::min(rect.right(), table->viewport()->width()));
    }
    if (dragImage_ == nullptr) {
        dragImage_ = new QLabel(
            nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput);
        dragImage_->setObjectName(QStringLiteral("dragImage"));
        dragImage_->setAttribute(Qt::WA_ShowWithoutActivating);
    }
    dragImage_->setPixmap(view->viewport()->grab(rect));
    dragImage_->resize(rect.size());
    dragImage_->move(globalPos + QPoint(kDragImageDx, kDragImageDy));
    dragImage_->show();
    // Held by the list's viewport from the press on: every move and the
    // release reach it until the button is let go. Moves without a button
    // reach it too, so a release that went elsewhere is noticed.
    view->viewport()->setMouseTracking(true);
    QApplication::setOverrideCursor(Qt::ArrowCursor);
}

bool ChannelPage::OverList(int list, const QPoint& globalPos) const {
    const QWidget* viewport = listView(list)->viewport();
    return viewport->isVisible() && viewport->rect().contains(viewport->mapFromGlobal(globalPos));
}

void ChannelPage::TrackDrag(const QPoint& globalPos) {
    // The image is hidden while the highlight changes, so no stale picture stays behind.
    if (dragImage_ != nullptr) {
        dragImage_->hide();
        dragImage_->move(globalPos + QPoint(kDragImageDx, kDragImageDy));
    }
    const int list = logic_->dragList;
    const bool over = OverList(list, globalPos);
    QAbstractItemView* view = listView(list);
    const int row = over ? view->indexAt(view->viewport()->mapFromGlobal(globalPos)).row() : -1;
    const bool allowed = logic_->TrackDrag(over, row);
    QApplication::changeOverrideCursor(allowed ? Qt::ArrowCursor : Qt::ForbiddenCursor);
    if (dragImage_ != nullptr) dragImage_->show();
}

void ChannelPage::FinishDrag(const QPoint& globalPos) {
    logic_->Drop(OverList(logic_->dragList, globalPos));
}

void ChannelPage::EndDragFeedback() {
    for (QAbstractItemView* view : std::initializer_list<QAbstractItemView*>{
             ui_->channelList, ui_->channelTable, ui_->favoriteList, ui_->favoriteTable}) {
        view->viewport()->setMouseTracking(false);
    }
    if (dragImage_ != nullptr) {
        dragImage_->hide();
        dragImage_->setPixmap(QPixmap());
    }
    QApplication::restoreOverrideCursor();
}

}  // namespace sonvik
