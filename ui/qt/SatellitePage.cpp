// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "ui/qt/SatellitePage.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>

#include "ui/logic/CommandIds.h"
#include "ui/qt/ChannelPage.h"
#include "ui/qt/ListMenus.h"
#include "ui/logic/PageModel.h"
#include "ui/qt/QtControls.h"
#include "ui_SatellitePage.h"

namespace sonvik {

// One adapter per page widget, kept together so their addresses stay fixed for the logic.
struct SatellitePage::Adapters {
    explicit Adapters(Ui::SatellitePage& ui)
        : satelliteList(ui.satelliteList),
          transponderList(ui.transponderList),
          name(ui.nameEdit),
          lnbType(ui.lnbTypeCombo),
          diseqcPort(ui.diseqcCombo),
          tone22k(ui.toneCheck),
          lnbPower(ui.powerCombo),
          lnbFreqHigh(ui.lnbHighEdit),
          lnbFreqLow(ui.lnbLowEdit),
          motor(ui.motorCheck),
          selected(ui.selectedCheck) {}

    // Positional aggregate initialisation: the order must match the fields of
    // SatellitePageLogic::Controls. The pointers are valid only while this struct lives.
    SatellitePageLogic::Controls Controls() {
        return {&satelliteList, &transponderList, &name,       &lnbType, &diseqcPort, &tone22k,
                &lnbPower,      &lnbFreqHigh,     &lnbFreqLow, &motor,   &selected};
    }

    QtReportList satelliteList, transponderList;
    QtEditField name;
    QtComboBox lnbType, diseqcPort;
    QtCheckBox tone22k;
    QtComboBox lnbPower;
    QtEditField lnbFreqHigh, lnbFreqLow;
    QtCheckBox motor, selected;
};

SatellitePage::SatellitePage(DocumentCore& document, const PageServices& services, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::SatellitePage>()) {
    ui_->setupUi(this);
    // A wider page gives its room to the lists; the fields keep their width.
    ui_->satInfoLayout->setColumnStretch(ui_->satInfoLayout->columnCount(), 1);
    adapters_ = std::make_unique<Adapters>(*ui_);
    // The logic is created after the adapters, because it takes their controls, and before any
    // signal is connected to it.
    logic_ = std::make_unique<SatellitePageLogic>(document, adapters_->Controls(), services);

    for (QTreeWidget* list : {ui_->satelliteList, ui_->transponderList}) {
        // Report view with grid lines between rows and columns.
        list->setStyleSheet(
            QStringLiteral("QTreeView::item { border-right: 1px solid palette(midlight);"
                           " border-bottom: 1px solid palette(midlight); }"));
        list->header()->setSectionsClickable(false);
        list->header()->setStretchLastSection(false);
        // Key presses reach the list itself, while mouse presses reach its viewport, so both are
        // filtered.
        list->installEventFilter(this);
        list->viewport()->installEventFilter(this);
    }
    // The combo boxes start with no item selected.
    for (QComboBox* box : {ui_->lnbTypeCombo, ui_->diseqcCombo, ui_->powerCombo}) {
        // Index -1 leaves each box showing no item until the logic sets one.
        box->setCurrentIndex(-1);
    }

    satMenu_ = MakeCommandMenu(
        this, QStringLiteral("SatMenu"),
        {{cmd::kAddSatellite, kStepAddSatellite}, {cmd::kDeleteSatellite, kStepDeleteSatellite}});
    tpMenu_ = MakeCommandMenu(this, QStringLiteral("TpMenu"),
                              {{cmd::kAddTransponder, kStepAddTransponder},
                               {cmd::kDeleteTransponder, kStepDeleteTransponder},
                               {cmd::kEditTransponder, kStepEditTransponder}});
    for (QMenu* menu : {satMenu_, tpMenu_}) {
        // Each action carries its command id in the `cmd::kProperty` property, and RunCommand
        // dispatches on it.
        connect(menu, &QMenu::triggered, this,
                [this](QAction* action) { RunCommand(action->property(cmd::kProperty).toInt()); });
    }

    connect(ui_->satelliteList, &QTreeWidget::itemSelectionChanged, this,
            [this] { logic_->OnSatelliteItemChanged(); });
    connect(ui_->transponderList, &QTreeWidget::itemDoubleClicked, this,
            [this] { logic_->PromptTransponder(false); });
    connect(ui_->updateButton, &QPushButton::clicked, this,
            [this] { logic_->ApplySatelliteInfo(); });
    connect(ui_->satelliteFilter, &QLineEdit::textChanged, this,
            [this](const QString& text) { logic_->SetSatelliteFilter(FromQString(text)); });
    connect(ui_->transponderFilter, &QLineEdit::textChanged, this,
            [this](const QString& text) { logic_->SetTransponderFilter(FromQString(text)); });
    for (QLineEdit* filter : {ui_->satelliteFilter, ui_->transponderFilter}) {
        filter->installEventFilter(this);
    }
}

bool SatellitePage::Select(const RecordTarget& target) {
    using What = RecordTarget::What;
    // Targets other than satellites and transponders are left to other pages.
    if (target.what != What::kSatellite && target.what != What::kTransponder) return false;
    const auto select = [&] {
        return target.what == What::kSatellite ? logic_->SelectSatellite(target.index)
                                               : logic_->SelectTransponder(target.index);
    };
    if (select()) return true;
    // Hidden by a find field, or not there at all: the fields go and it is tried again.
    ui_->satelliteFilter->clear();
    ui_->transponderFilter->clear();
    return select();
}

void SatellitePage::FocusFilter() {
    const QWidget* focus = QApplication::focusWidget();
    // The transponder field is chosen when the focus is in its field or in its list; any other
    // focus, or none, picks the satellite field.
    const bool transponders = focus != nullptr && (focus == ui_->transponderFilter ||
                                                   ui_->transponderList->isAncestorOf(focus) ||
                                                   focus == ui_->transponderList);
    QLineEdit* filter = transponders ? ui_->transponderFilter : ui_->satelliteFilter;
    filter->setFocus(Qt::ShortcutFocusReason);
    // The old text is selected, so typing replaces it.
    filter->selectAll();
}

SatellitePage::~SatellitePage() = default;

void SatellitePage::SetGroupPage(ChannelPage* page) {
    if (page == nullptr) {
        // With no page, both callbacks are emptied, so the logic stops calling into a page that is
        // gone.
        logic_->refreshGroupPage = nullptr;
        logic_->programsRenumbered = nullptr;
        return;
    }
    logic_->refreshGroupPage = [page] { page->Refresh(); };
    logic_->programsRenumbered = [page] { page->logic().InvalidateShownProgram(); };
}

// True means the page handled the command. kFind is handled here although neither context menu
// offers it.
bool SatellitePage::RunCommand(int commandId) {
    switch (commandId) {
        case cmd::kAddSatellite:
            PromptAddSatellite();
            return true;
        case cmd::kDeleteSatellite:
            DeleteCurrentSatellite();
            return true;
        case cmd::kAddTransponder:
            PromptTransponder(true);
            return true;
        case cmd::kDeleteTransponder:
            DeleteSelectedTransponder(-1);
            return true;
        case cmd::kEditTransponder:
            PromptTransponder(false);
            return true;
        case cmd::kFind:
            FocusFilter();
            return true;
        default:
            return false;
    }
}

bool SatellitePage::eventFilter(QObject* watched, QEvent* event) {
    // Esc in a find field clears it, and the list shows every row again.
    if (auto* filter = qobject_cast<QLineEdit*>(watched);
        filter != nullptr && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && !filter->text().isEmpty()) {
        // Esc is consumed only when the field has text; an empty field lets Esc pass on.
        filter->clear();
        return true;
    }
    QTreeWidget* sat = ui_->satelliteList;
    QTreeWidget* tp = ui_->transponderList;
    if (watched == sat || watched == sat->viewport()) {
        // For the satellite list, the handler's callback brings the logic up to date with the new
        // satellite row.
        if (HandleListContextMenu(sat, event, satMenu_,
                                  [this] { logic_->OnSatelliteItemChanged(); }))
            return true;
    } else if (watched == tp || watched == tp->viewport()) {
        // Its commands act on the selected row, whatever was selected before.
        if (HandleListContextMenu(tp, event, tpMenu_, nullptr)) return true;
        // Enter on a transponder row edits it.
        if (watched == tp && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Only the list itself gets key presses, so the viewport never reaches this.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                logic_->PromptTransponder(false);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SatellitePage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The viewport width changes with the page, so the columns follow it.
    UpdateColumnWidths();
}

void SatellitePage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Before the page is shown, the viewport may not have its final width, so the widths are set
    // again on show.
    UpdateColumnWidths();
}

// "Sat Name" takes 9/10 of the list; the transponder columns 2/5, 2/5 and the rest.
void SatellitePage::UpdateColumnWidths() {
    const int satWidth = ui_->satelliteList->viewport()->width();
    // The division comes first: a width of 403 gives 403/10*9 = 360.
    ui_->satelliteList->setColumnWidth(0, satWidth / 10 * 9);
    const int w = ui_->transponderList->viewport()->width();
    const int a = w / 5;
    ui_->transponderList->setColumnWidth(0, 2 * a);
    ui_->transponderList->setColumnWidth(1, 2 * a);
    // The last column takes the remainder. For example, a width of 403 gives a = 80, and the
    // columns are 160, 160 and 83.
    ui_->transponderList->setColumnWidth(2, w - 4 * a);
}

}  // namespace sonvik
