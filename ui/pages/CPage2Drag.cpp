// CPage2: dragging a favourite-list row to another place in the list.
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

#include "ui/pages/CPage2.h"
#include "ui_CPage2.h"

namespace sonvik {

bool CPage2::HandleFavoriteMouse(QEvent* event) {
    QListWidget* list = ui_->favoriteList;
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton) return false;
            pressPos_ = mouse->position().toPoint();
            pressRow_ = list->indexAt(pressPos_).row();
            return false;  // the list selects the row as usual
        }
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (!(mouse->buttons() & Qt::LeftButton)) {
                // The release went elsewhere (a popup or a message box took it).
                logic_->CancelDrag();
                pressRow_ = -1;
                return false;
            }
            if (pressRow_ < 0) return false;
            const QPoint global = mouse->globalPosition().toPoint();
            if (!logic_->dragging) {
                const QPoint moved = mouse->position().toPoint() - pressPos_;
                if (moved.manhattanLength() < QApplication::startDragDistance()) return true;
                StartDrag(pressRow_, global);
            }
            TrackDrag(global);
            return true;  // no rubber-band selection while dragging
        }
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton) return false;
            pressRow_ = -1;
            if (!logic_->dragging) return false;
            FinishDrag(mouse->globalPosition().toPoint());
            return true;
        }
        default:
            return false;
    }
}

void CPage2::StartDrag(int row, const QPoint& globalPos) {
    QListWidget* list = ui_->favoriteList;
    // Beginning a drag on a row selects it.
    if (QListWidgetItem* item = list->item(row); item != nullptr && !item->isSelected()) {
        list->setCurrentItem(item);
    }
    logic_->BeginDrag(row);

    // The row's picture follows the pointer over the whole desktop.
    const QRect rect = list->visualItemRect(list->item(row));
    if (dragImage_ == nullptr) {
        dragImage_ = new QLabel(
            nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput);
        dragImage_->setObjectName(QStringLiteral("dragImage"));
        dragImage_->setAttribute(Qt::WA_ShowWithoutActivating);
    }
    dragImage_->setPixmap(list->viewport()->grab(rect));
    dragImage_->resize(rect.size());
    dragImage_->move(globalPos + QPoint(kDragImageDx, kDragImageDy));
    dragImage_->show();
    // Held by the list's viewport from the press on: every move and the
    // release reach it until the button is let go. Moves without a button
    // reach it too, so a release that went elsewhere is noticed.
    list->viewport()->setMouseTracking(true);
    QApplication::setOverrideCursor(Qt::ArrowCursor);
}

bool CPage2::OverFavoriteList(const QPoint& globalPos) const {
    const QWidget* viewport = ui_->favoriteList->viewport();
    return viewport->isVisible() && viewport->rect().contains(viewport->mapFromGlobal(globalPos));
}

void CPage2::TrackDrag(const QPoint& globalPos) {
    // The image is hidden while the highlight changes, so no stale picture stays behind.
    if (dragImage_ != nullptr) {
        dragImage_->hide();
        dragImage_->move(globalPos + QPoint(kDragImageDx, kDragImageDy));
    }
    const bool over = OverFavoriteList(globalPos);
    QListWidget* list = ui_->favoriteList;
    const int row = over ? list->indexAt(list->viewport()->mapFromGlobal(globalPos)).row() : -1;
    const bool allowed = logic_->TrackDrag(over, row);
    QApplication::changeOverrideCursor(allowed ? Qt::ArrowCursor : Qt::ForbiddenCursor);
    if (dragImage_ != nullptr) dragImage_->show();
}

void CPage2::FinishDrag(const QPoint& globalPos) {
    logic_->Drop(OverFavoriteList(globalPos));
}

void CPage2::EndDragFeedback() {
    ui_->favoriteList->viewport()->setMouseTracking(false);
    if (dragImage_ != nullptr) {
        dragImage_->hide();
        dragImage_->setPixmap(QPixmap());
    }
    QApplication::restoreOverrideCursor();
}

}  // namespace sonvik
