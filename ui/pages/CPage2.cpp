/*
 * Provides the Group/Channel page as a Qt widget. It wraps the form's widgets in control adapters
 * and gives them to Page2Logic, then connects combo, list and button signals to the logic's
 * handlers. Both list widgets are watched through an event filter, which routes context menus,
 * favourite-list mouse handling, drag cancelling and Ctrl+Up/Down reordering to the logic. The
 * popup menu's items carry command ids, which RunCommand maps to the page's commands.
 */
#include "ui/pages/CPage2.h"

#include <QKeyEvent>
#include <QLabel>

#include "ui/CommandIds.h"
#include "ui/pages/ListMenus.h"
#include "ui/widgets/QtControls.h"
#include "ui_CPage2.h"

namespace sonvik {

// The adapters wrap the generated widgets, and the logic keeps pointers to them. They must
// therefore be built after setupUi and live as long as the logic.
struct CPage2::Adapters {
    explicit Adapters(Ui::CPage2& ui)
        : channelCombo(ui.channelCombo),
          channelList(ui.channelList),
          favoriteCombo(ui.favoriteCombo),
          favoriteList(ui.favoriteList),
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

    // The braced list is positional, so its order follows the field order of Page2Logic::Controls.
    Page2Logic::Controls Controls() {
        return {&channelCombo, &channelList, &favoriteCombo, &favoriteList, &satellite, &name,
                &serviceType,  &cas,         &lock,          &ageLimit,     &videoPid,  &pcrPid,
                &teletextPid,  &audioPid,    &serviceId,     &pmtPid};
    }

    QtComboBox channelCombo;
    QtNameList channelList;
    QtComboBox favoriteCombo;
    QtNameList favoriteList;
    QtLabel satellite;
    QtEditField name;
    QtComboBox serviceType;
    QtCheckBox cas, lock;
    QtComboBox ageLimit;
    QtEditField videoPid, pcrPid, teletextPid, audioPid, serviceId, pmtPid;
};

CPage2::CPage2(DocumentCore& document, const PageServices& services, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::CPage2>()) {
    ui_->setupUi(this);
    adapters_ = std::make_unique<Adapters>(*ui_);
    logic_ = std::make_unique<Page2Logic>(document, adapters_->Controls(), services);

    // Index -1 leaves the type and age combos blank until a program is shown.
    for (QComboBox* box : {ui_->typeCombo, ui_->ageCombo}) box->setCurrentIndex(-1);
    for (QListWidget* list : {ui_->channelList, ui_->favoriteList}) {
        // Filters go on both the list and its viewport, because mouse events reach the viewport
        // while keys and focus changes reach the list itself.
        list->installEventFilter(this);
        list->viewport()->installEventFilter(this);
    }

    logic_->dragEnded = [this] { EndDragFeedback(); };

    // Each action stores its command id in the cmd::kProperty property, and triggered sends that
    // id through RunCommand.
    popMenu_ = MakeCommandMenu(
        this, QStringLiteral("PopMenu"),
        {{cmd::kAddProgram, "Add Program"}, {cmd::kDeleteProgram, "Delete Program"}});
    connect(popMenu_, &QMenu::triggered, this,
            [this](QAction* action) { RunCommand(action->property(cmd::kProperty).toInt()); });

    connect(ui_->channelCombo, &QComboBox::currentIndexChanged, this,
            [this] { logic_->OnChannelComboChanged(); });
    connect(ui_->favoriteCombo, &QComboBox::currentIndexChanged, this,
            [this] { logic_->OnFavoriteComboChanged(); });
    connect(ui_->channelList, &QListWidget::itemSelectionChanged, this,
            [this] { logic_->OnChannelItemChanged(); });
    connect(ui_->favoriteList, &QListWidget::itemSelectionChanged, this,
            [this] { logic_->OnFavoriteItemChanged(); });
    connect(ui_->updateButton, &QPushButton::clicked, this, [this] { logic_->ApplyProgramInfo(); });
    connect(ui_->copyButton, &QPushButton::clicked, this,
            [this] { logic_->CopyToFavoriteGroup(); });
    connect(ui_->addGroupButton, &QPushButton::clicked, this, [this] { logic_->PromptAddGroup(); });
    connect(ui_->renameGroupButton, &QPushButton::clicked, this,
            [this] { logic_->PromptRenameGroup(); });
    connect(ui_->deleteGroupButton, &QPushButton::clicked, this,
            [this] { logic_->DeleteCurrentGroup(); });
}

CPage2::~CPage2() {
    // A page discarded in the middle of a drag leaves no pointer behind.
    logic_->CancelDrag();
    // The callback is cleared after the drag is cancelled, so the logic keeps no lambda pointing
    // at this page.
    logic_->dragEnded = nullptr;
    delete dragImage_;
}

// Returns false for ids that do not belong to this page's menu.
bool CPage2::RunCommand(int commandId) {
    switch (commandId) {
        case cmd::kAddProgram:
            PromptAddProgram();
            return true;
        case cmd::kDeleteProgram:
            DeleteSelectedProgram();
            return true;
        default:
            return false;
    }
}

bool CPage2::eventFilter(QObject* watched, QEvent* event) {
    QListWidget* channels = ui_->channelList;
    QListWidget* favorites = ui_->favoriteList;
    // The context menu is checked first, and it makes the clicked list the active one before the
    // menu runs.
    if (watched == channels || watched == channels->viewport()) {
        if (HandleListContextMenu(channels, event, popMenu_,
                                  [this] { logic_->ActivateList(Page2Logic::kChannelList); }))
            return true;
    } else if (watched == favorites || watched == favorites->viewport()) {
        if (HandleListContextMenu(favorites, event, popMenu_,
                                  [this] { logic_->ActivateList(Page2Logic::kFavoriteList); }))
            return true;
        if (watched == favorites->viewport() && HandleFavoriteMouse(event)) return true;
        // A drag whose release may never come ends without a change.
        if (watched == favorites && logic_->dragging) {
            const bool escape = event->type() == QEvent::KeyPress &&
                                static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
            // Escape is consumed, but a focus loss is still passed on after cancelling the drag.
            if (escape || event->type() == QEvent::FocusOut) {
                logic_->CancelDrag();
                pressRow_ = -1;
                if (escape) return true;
            }
        }
        // Ctrl+Up and Ctrl+Down reorder the group without a mouse.
        if (watched == favorites && event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->modifiers() == Qt::ControlModifier &&
                (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
                logic_->MoveSelectedFavorite(key->key() == Qt::Key_Up ? -1 : 1);
                return true;
            }
        }
    }
    // Events not handled above go to QWidget's default filter.
    return QWidget::eventFilter(watched, event);
}

}  // namespace sonvik
