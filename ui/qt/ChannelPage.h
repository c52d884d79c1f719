// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// The "Group/Channel" page: its form, the control adapters, the page logic,
// the find fields and the drag of rows within the TV/Radio list or the
// favourite list (image, pointer shapes, highlight).
#include <QPoint>
#include <QWidget>
#include <memory>

#include "database/Document.h"
#include "ui/logic/ChannelPageLogic.h"
#include "ui/logic/RecordTarget.h"

class QAbstractItemView;
class QLabel;
class QLineEdit;
class QMenu;
namespace Ui {
class ChannelPage;
}

namespace sonvik {

class QtRowList;

class ChannelPage : public QWidget {
    Q_OBJECT
public:
    // The drag image's top-left corner relative to the pointer's hot spot.
    static constexpr int kDragImageDx = 10;
    static constexpr int kDragImageDy = 14;

    ChannelPage(DocumentCore& document, const PageServices& services, QWidget* parent = nullptr);
    ~ChannelPage() override;

    void Refresh() { logic_->Refresh(); }
    void PromptAddProgram() { logic_->PromptAddProgram(); }
    void DeleteSelectedProgram() { logic_->DeleteSelectedProgram(); }
    bool RunCommand(int commandId);

    // Both lists as tables of their columns, or as names in columns.
    void SetDetails(bool on);
    // The TV/Radio list's part of the width the two lists divide between
    // them (0.5: equal); it holds whatever width the page gets.
    double ListsShare() const { return listsShare_; }
    void SetListsShare(double share);
    // Ctrl+F: the find field of the list the "Info." group follows.
    void FocusFilter();
    // Selects a program's row (in the TV list, else the Radio list) or a
    // list entry's, clearing the list's find field when it hides the row;
    // false for any other target or one not in use.
    bool Select(const RecordTarget& target);

    ChannelPageLogic& logic() { return *logic_; }
    QMenu* popMenu() const { return popMenu_; }
    // Shown only while a drag is in progress.
    QLabel* dragImage() const { return dragImage_; }
    // The view that shows a list now (its list view, or its table in "Details").
    QAbstractItemView* listView(int list) const;

signals:
    // The user moved the split between the two lists.
    void listsShareMoved();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Adapters;
    void BuildPopMenu();
    // Which list a view or its viewport belongs to; -1 for none.
    int ListOf(const QObject* watched) const;
    bool HandleListKey(int list, QEvent* event);
    // Drag of a row, from the list viewport's mouse events (ChannelPageDrag.cpp).
    bool HandleListMouse(int list, QEvent* event);
    void StartDrag(int list, int row, const QPoint& globalPos);
    void TrackDrag(const QPoint& globalPos);
    void FinishDrag(const QPoint& globalPos);
    // The drag image and the pointer go when a drag ends, dropped or cancelled.
    void EndDragFeedback();
    bool OverList(int list, const QPoint& globalPos) const;
    QLineEdit* FilterOf(int list) const;
    QtRowList& RowList(int list) const;

    std::unique_ptr<Ui::ChannelPage> ui_;
    std::unique_ptr<Adapters> adapters_;
    std::unique_ptr<ChannelPageLogic> logic_;
    QMenu* popMenu_ = nullptr;
    QLabel* dragImage_ = nullptr;
    QPoint pressPos_;
    int pressRow_ = -1;
    int pressList_ = -1;
    double listsShare_ = 0.5;
};

}  // namespace sonvik
