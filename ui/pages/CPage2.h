#pragma once

// The "Group/Channel" page: its form, the control adapters, the page logic
// and the drag of a favourite-list row (image, pointer shapes, highlight).
#include <QPoint>
#include <QWidget>
#include <memory>

#include "database/Document.h"
#include "ui/pages/Page2Logic.h"

class QLabel;
class QListWidget;
class QMenu;
namespace Ui {
class CPage2;
}

namespace sonvik {

class CPage2 : public QWidget {
    Q_OBJECT
public:
    // The drag image's top-left corner relative to the pointer's hot spot.
    static constexpr int kDragImageDx = 10;
    static constexpr int kDragImageDy = 14;

    CPage2(DocumentCore& document, const PageServices& services, QWidget* parent = nullptr);
    ~CPage2() override;

    void Refresh() { logic_->Refresh(); }
    void PromptAddProgram() { logic_->PromptAddProgram(); }
    void DeleteSelectedProgram() { logic_->DeleteSelectedProgram(); }
    bool RunCommand(int commandId);

    Page2Logic& logic() { return *logic_; }
    QMenu* popMenu() const { return popMenu_; }
    // Shown only while a drag is in progress.
    QLabel* dragImage() const { return dragImage_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Adapters;
    // Drag of a favourite-list row, from the list viewport's mouse events.
    bool HandleFavoriteMouse(QEvent* event);
    void StartDrag(int row, const QPoint& globalPos);
    void TrackDrag(const QPoint& globalPos);
    void FinishDrag(const QPoint& globalPos);
    // The drag image and the pointer go when a drag ends, dropped or cancelled.
    void EndDragFeedback();
    bool OverFavoriteList(const QPoint& globalPos) const;

    std::unique_ptr<Ui::CPage2> ui_;
    std::unique_ptr<Adapters> adapters_;
    std::unique_ptr<Page2Logic> logic_;
    QMenu* popMenu_ = nullptr;
    QLabel* dragImage_ = nullptr;
    QPoint pressPos_;
    int pressRow_ = -1;
};

}  // namespace sonvik
