// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "ui/qt/ChannelPage.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <algorithm>
#include <cmath>

#include "ui/logic/CommandIds.h"
#include "ui/logic/PageModel.h"
#include "ui/qt/ListMenus.h"
#include "ui/qt/QtControls.h"
#include "ui/qt/QtRowList.h"
#include "ui_ChannelPage.h"

namespace sonvik {

// Wraps each form widget in a control adapter. ChannelPageLogic is given pointers to these members
// through Controls, and the page reaches the two row lists through List.
struct ChannelPage::Adapters {
    // Each list adapter takes both the list view and the table of its list, with the shared column
    // headers, so one adapter serves both the plain and the Details layout. The ui widgets must
    // already exist, so setupUi has to run before this.
    Adapters(Ui::ChannelPage& ui, const QStringList& headers)
        : channelCombo(ui.channelCombo),
          channelList(ui.channelList, ui.channelTable, headers, true),
          favoriteCombo(ui.favoriteCombo),
          favoriteList(ui.favoriteList, ui.favoriteTable, headers, true),
          satellite(ui.satelliteText),
          name(ui.nameEdit),
          serviceType(ui.typeCombo),
          cas(ui.casCheck),
          lock(ui.lockCheck),
          ageLimit(ui.ageCombo),
          videoPid(ui.videoEdit),
          pcrPid(ui.pcrEdit),
          teletextPid(ui.ttextEdit),
          audioPid(ui.audioEdit),
          serviceId(ui.sidEdit),
          pmtPid(ui.pmtEdit) {}

    // The pointers go in by position, so their order must follow the fields of
    // ChannelPageLogic::Controls. adapters_ is declared before logic_, so the adapters are
    // destroyed after the logic that receives these pointers.
    ChannelPageLogic::Controls Controls() {
        return {&channelCombo, &channelList, &favoriteCombo, &favoriteList, &satellite, &name,
                &serviceType,  &cas,         &lock,          &ageLimit,     &videoPid,  &pcrPid,
                &teletextPid,  &audioPid,    &serviceId,     &pmtPid};
    }
    // Any value other than kFavoriteList, -1 included, gives the TV/Radio list.
    QtRowList& List(int list) {
        return list == ChannelPageLogic::kFavoriteList ? favoriteList : channelList;
    }

    QtComboBox channelCombo;
    QtRowList channelList;
    QtComboBox favoriteCombo;
    QtRowList favoriteList;
    QtLabel satellite;
    QtEditField name;
    QtComboBox serviceType;
    QtCheckBox cas, lock;
    QtComboBox ageLimit;
    QtEditField videoPid, pcrPid, teletextPid, audioPid, serviceId, pmtPid;
};

// The order of steps matters. setupUi creates the widgets the adapters wrap, and the adapters
// exist before the logic receives their pointers. The connections come last, so no handler runs
// before logic_ is set.
ChannelPage::ChannelPage(DocumentCore& document, const PageServices& services, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::ChannelPage>()) {
    ui_->setupUi(this);
    // A wider page gives its room to the lists; the fields keep their width.
    ui_->infoLayout->setColumnStretch(ui_->infoLayout->columnCount(), 1);
    // In the order of ChannelPageLogic::Column; "No." shows first.
    const QStringList headers = {tr("Name"), tr("No."),        tr("Satellite"), tr("Frequency"),
                                 tr("Pol."), tr("Service ID"), tr("CAS")};
    adapters_ = std::make_unique<Adapters>(*ui_, headers);
    logic_ = std::make_unique<ChannelPageLogic>(document, adapters_->Controls(), services);

    // The type and age combos start with no entry chosen (index -1) rather than showing their
    // first item.
    for (QComboBox* box : {ui_->typeCombo, ui_->ageCombo}) box->setCurrentIndex(-1);
    // Mouse events reach a view's viewport, while key events reach the view itself, so both are
    // watched, for the list and the table of each list. ListOf later maps either one back to its
    // list.
    for (QAbstractItemView* view : std::initializer_list<QAbstractItemView*>{
             ui_->channelList, ui_->channelTable, ui_->favoriteList, ui_->favoriteTable}) {
        view->installEventFilter(this);
        view->viewport()->installEventFilter(this);
    }
    // The find fields are watched for Esc, which eventFilter uses to clear a field that holds
    // text.
    for (QLineEdit* filter : {ui_->channelFilter, ui_->favoriteFilter})
        filter->installEventFilter(this);

    // The logic calls this when a drag ends, so the page undoes the image, the override cursor and
    // the mouse tracking that StartDrag set up.
    logic_->dragEnded = [this] { EndDragFeedback(); };
    // Built here because eventFilter hands popMenu_ to HandleListContextMenu for both lists.
    BuildPopMenu();

    // The lists divide what the "- >" column leaves, equally until the user
    // moves the split.
    SetListsShare(listsShare_);
    // sizes() holds the TV/Radio list, the copy panel and the favourite list, in that order. For
    // example, {300, 80, 100} stores 300 / 400 = 0.75. If both lists are at zero width, the
    // previous share is kept instead of dividing by zero, and the signal is emitted either way.
    connect(ui_->listsSplitter, &QSplitter::splitterMoved, this, [this] {
        const QList<int> sizes = ui_->listsSplitter->sizes();
        const int lists = sizes.value(0) + sizes.value(2);
        if (lists > 0) listsShare_ = static_cast<double>(sizes.value(0)) / lists;
        emit listsShareMoved();
    });

    connect(ui_->channelCombo, &QComboBox::currentIndexChanged, this,
            [this] { logic_->OnChannelComboChanged(); });
    connect(ui_->favoriteCombo, &QComboBox::currentIndexChanged, this,
            [this] { logic_->OnFavoriteComboChanged(); });
    // These are plain callbacks of the row lists rather than Qt signals, so they are assigned
    // instead of connected.
    adapters_->channelList.selectionChanged = [this] { logic_->OnChannelItemChanged(); };
    adapters_->favoriteList.selectionChanged = [this] { logic_->OnFavoriteItemChanged(); };
    // Each change to the text refilters its own list at once. Select relies on this: clearing a
    // field refilters its list before the second attempt.
    connect(ui_->channelFilter, &QLineEdit::textChanged, this, [this](const QString& text) {
        logic_->SetFilter(ChannelPageLogic::kChannelList, FromQString(text));
    });
    connect(ui_->favoriteFilter, &QLineEdit::textChanged, this, [this](const QString& text) {
        logic_->SetFilter(ChannelPageLogic::kFavoriteList, FromQString(text));
    });
    connect(ui_->updateButton, &QPushButton::clicked, this, [this] { logic_->ApplyProgramInfo(); });
    connect(ui_->copyButton, &QPushButton::clicked, this,
            [this] { logic_->CopyToFavoriteGroup(); });
    connect(ui_->addGroupButton, &QPushButton::clicked, this, [this] { logic_->PromptAddGroup(); });
    connect(ui_->renameGroupButton, &QPushButton::clicked, this,
            [this] { logic_->PromptRenameGroup(); });
    connect(ui_->deleteGroupButton, &QPushButton::clicked, this,
            [this] { logic_->DeleteCurrentGroup(); });
}

// Cancelling first lets the logic end the drag through dragEnded while the page still exists. The
// callback is then cleared so the logic, whose member is destroyed after this body, cannot call
// back into the page. The drag image is created without a parent widget, so nothing else deletes
// it.
ChannelPage::~ChannelPage() {
    // A page discarded in the middle of a drag leaves no pointer behind.
    logic_->CancelDrag();
    logic_->dragEnded = nullptr;
    delete dragImage_;
}

// MakeCommandMenu starts the popup named "PopMenu" from the add and delete program commands; the
// remaining items are appended here, with the sorts in a named submenu.
void ChannelPage::BuildPopMenu() {
    popMenu_ = MakeCommandMenu(
        this, QStringLiteral("PopMenu"),
        {{cmd::kAddProgram, kStepAddProgram}, {cmd::kDeleteProgram, kStepDeleteProgram}});
    AddCommandItem(popMenu_, cmd::kEditPrograms, tr("Edit Programs..."));
    popMenu_->addSeparator();
    // These shortcuts match the keys HandleListKey uses to move rows.
    AddCommandItem(popMenu_, cmd::kMoveUp, tr("Move Up"))->setShortcut(Qt::CTRL | Qt::Key_Up);
    AddCommandItem(popMenu_, cmd::kMoveDown, tr("Move Down"))->setShortcut(Qt::CTRL | Qt::Key_Down);
    AddCommandItem(popMenu_, cmd::kMoveToTop, tr("Move to Top"));
    AddCommandItem(popMenu_, cmd::kMoveToBottom, tr("Move to Bottom"));
    AddCommandItem(popMenu_, cmd::kMoveToPosition, tr("Move To Position..."));
    popMenu_->addSeparator();
    QMenu* sort = popMenu_->addMenu(tr("Sort"));
    sort->setObjectName(QStringLiteral("SortMenu"));
    AddCommandItem(sort, cmd::kSortByName, tr("By Name"));
    AddCommandItem(sort, cmd::kSortBySatellite, tr("By Satellite and Frequency"));
    AddCommandItem(sort, cmd::kSortByServiceId, tr("By Service ID"));
    // The submenu's choices arrive through the popup's own signal.
    connect(popMenu_, &QMenu::triggered, this,
            [this](QAction* action) { RunCommand(action->property(cmd::kProperty).toInt()); });
}

// Returns true for every id it handles, whether or not the action changes anything, and false for
// any other id. The target list is read once from activeList, the same list FocusFilter uses.
bool ChannelPage::RunCommand(int commandId) {
    const int list = logic_->activeList;
    switch (commandId) {
        case cmd::kAddProgram:
            PromptAddProgram();
            return true;
        case cmd::kDeleteProgram:
            DeleteSelectedProgram();
            return true;
        case cmd::kEditPrograms:
            logic_->PromptEditPrograms();
            return true;
        case cmd::kMoveUp:
            logic_->MoveSelected(list, ChannelPageLogic::Move::kUp);
            return true;
        case cmd::kMoveDown:
            logic_->MoveSelected(list, ChannelPageLogic::Move::kDown);
            return true;
        case cmd::kMoveToTop:
            logic_->MoveSelected(list, ChannelPageLogic::Move::kTop);
            return true;
        case cmd::kMoveToBottom:
            logic_->MoveSelected(list, ChannelPageLogic::Move::kBottom);
            return true;
        case cmd::kMoveToPosition:
            logic_->PromptMoveToPosition(list);
            return true;
        case cmd::kSortByName:
            logic_->SortList(list, SortBy::kName);
            return true;
        case cmd::kSortBySatellite:
            logic_->SortList(list, SortBy::kSatelliteAndFrequency);
            return true;
        case cmd::kSortByServiceId:
            logic_->SortList(list, SortBy::kServiceId);
            return true;
        case cmd::kFind:
            FocusFilter();
            return true;
        default:
            return false;
    }
}

// Any drag is cancelled first, because switching the layout changes which view, list or table,
// shows each list, and the drag was tracked over the view that is about to be hidden.
void ChannelPage::SetDetails(bool on) {
    logic_->CancelDrag();
    adapters_->channelList.SetDetails(on);
    adapters_->favoriteList.SetDetails(on);
}

void ChannelPage::SetListsShare(double share) {
    // Anything outside 0 to 1 falls back to the even split; NaN does too, since both comparisons
    // fail. For example, 0.25 gives the TV/Radio list 262144 of kWhole = 1048576 and the favourite
    // list 786432. The clamp keeps both at least 1, so a share of 0 or 1 never removes a list
    // entirely.
    listsShare_ = share >= 0.0 && share <= 1.0 ? share : 0.5;
    // In a unit far finer than a pixel: the splitter keeps the proportion of
    // what it was given through every later change of width.
    constexpr int kWhole = 1 << 20;
    const int left = std::clamp(static_cast<int>(std::lround(listsShare_ * kWhole)), 1, kWhole - 1);
    // The copy panel in the middle is given its preferred width; only the two lists carry the
    // share.
    ui_->listsSplitter->setSizes({left, ui_->copyPanel->sizeHint().width(), kWhole - left});
}

bool ChannelPage::Select(const RecordTarget& target) {
    using What = RecordTarget::What;
    // Only program and list-entry targets are handled: programs by index, entries by slot and
    // entry.
    if (target.what != What::kProgram && target.what != What::kEntry) return false;
    const auto select = [&] {
        return target.what == What::kProgram ? logic_->SelectProgram(target.index)
                                             : logic_->SelectEntry(target.slot, target.entry);
    };
    if (select()) return true;
    // Hidden by a find field, or not there at all: the fields go and it is tried again.
    ui_->channelFilter->clear();
    ui_->favoriteFilter->clear();
    return select();
}

// Any list other than kFavoriteList gets the TV/Radio list's field.
QLineEdit* ChannelPage::FilterOf(int list) const {
    return list == ChannelPageLogic::kFavoriteList ? ui_->favoriteFilter : ui_->channelFilter;
}

void ChannelPage::FocusFilter() {
    QLineEdit* filter = FilterOf(logic_->activeList);
    filter->setFocus(Qt::ShortcutFocusReason);
    // Selecting the existing text lets a new search replace it as it is typed.
    filter->selectAll();
}

QtRowList& ChannelPage::RowList(int list) const {
    return adapters_->List(list);
}

QAbstractItemView* ChannelPage::listView(int list) const {
    return RowList(list).view();
}

// Both the list view and the table of each list match, whether shown or hidden, either through the
// view itself or through its viewport. Anything else, a find field included, gives -1.
int ChannelPage::ListOf(const QObject* watched) const {
    for (int list : {ChannelPageLogic::kChannelList, ChannelPageLogic::kFavoriteList}) {
        QAbstractItemView* views[] = {
            list == ChannelPageLogic::kFavoriteList ? ui_->favoriteList : ui_->channelList,
            list == ChannelPageLogic::kFavoriteList ? ui_->favoriteTable : ui_->channelTable};
        for (QAbstractItemView* view : views) {
            if (watched == view || watched == view->viewport()) return list;
        }
    }
    return -1;
}

bool ChannelPage::HandleListKey(int list, QEvent* event) {
    // A drag whose release may never come ends without a change.
    if (logic_->dragging && logic_->dragList == list) {
        const bool escape = event->type() == QEvent::KeyPress &&
                            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
        // Esc ends this list's drag and is consumed. Losing focus ends it too, but the focus event
        // still reaches the view. pressRow_ is reset so that a later move with the button held
        // does not start a new drag.
        if (escape || event->type() == QEvent::FocusOut) {
            logic_->CancelDrag();
            pressRow_ = -1;
            if (escape) return true;
        }
    }
    // Ctrl+Up and Ctrl+Down reorder the list without a mouse; Enter on
    // several rows edits them together.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Masking KeypadModifier lets the keypad's Enter count as a plain Enter. With one row or
        // none selected, the key goes on to the view. ActivateList makes this the active list
        // before the edit prompt opens.
        if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
            (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            RowList(list).SelectedRows().size() > 1) {
            logic_->ActivateList(list);
            logic_->PromptEditPrograms();
            return true;
        }
        // Only Ctrl alone moves rows; with Shift or Alt added, the key passes on to the view.
        if (key->modifiers() == Qt::ControlModifier &&
            (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            logic_->MoveSelected(list, key->key() == Qt::Key_Up ? ChannelPageLogic::Move::kUp
                                                                : ChannelPageLogic::Move::kDown);
            return true;
        }
    }
    return false;
}

// The find fields are checked first, and an event from neither list goes to QWidget. For a list,
// the context menu gets the first chance, then viewport mouse events drive the drag, then keys on
// the view itself.
bool ChannelPage::eventFilter(QObject* watched, QEvent* event) {
    // Esc in a find field clears it, and the list shows every row again.
    for (QLineEdit* filter : {ui_->channelFilter, ui_->favoriteFilter}) {
        if (watched == filter && event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && !filter->text().isEmpty()) {
            filter->clear();
            return true;
        }
    }
    const int list = ListOf(watched);
    if (list < 0) return QWidget::eventFilter(watched, event);
    // watched is either a view or its viewport, and a viewport's parent is its view, so both paths
    // give the same view.
    auto* view = qobject_cast<QAbstractItemView*>(watched);
    if (view == nullptr) view = qobject_cast<QAbstractItemView*>(watched->parent());
    if (view != nullptr && HandleListContextMenu(view, event, popMenu_,
                                                 [this, list] { logic_->ActivateList(list); })) {
        return true;
    }
    if (view != nullptr && watched == view->viewport() && HandleListMouse(list, event)) return true;
    if (watched == view && HandleListKey(list, event)) return true;
    return QWidget::eventFilter(watched, event);
}

}  // namespace sonvik
