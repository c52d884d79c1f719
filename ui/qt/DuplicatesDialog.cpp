// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "ui/qt/DuplicatesDialog.h"

#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

#include "ui/qt/QtControls.h"
#include "ui/qt/TextWidths.h"
#include "ui_DuplicatesDialog.h"

namespace sonvik {
namespace {

// The item's row in the logic.
constexpr int kRowRole = Qt::UserRole + 2;

}  // namespace

// Builds one branch per set, walking logic_.rows in order and opening a new branch whenever a
// row's set number differs from the branch before it. The rows of one set must therefore be
// adjacent: rows with sets 0, 1, 0 give two separate branches for set 0.
DuplicatesDialog::DuplicatesDialog(DuplicatesDialogLogic& logic, QWidget* parent)
    : QDialog(parent), logic_(logic), ui_(std::make_unique<Ui::DuplicatesDialog>()) {
    ui_->setupUi(this);
    QTreeWidget* tree = ui_->duplicatesTree;
    QList<QTreeWidgetItem*> sets;
    QTreeWidgetItem* set = nullptr;
    for (size_t i = 0; i < logic_.rows.size(); ++i) {
        const DuplicatesDialogLogic::Row& row = logic_.rows[i];
        // A branch stores its set number under kRowRole, while a program item stores its index
        // into logic_.rows under the same role. The itemChanged handler tells the two apart by
        // whether the item has a parent.
        if (set == nullptr || set->data(0, kRowRole).toInt() != row.set) {
            set = new QTreeWidgetItem();
            set->setData(0, kRowRole, row.set);
            // Program items are attached to their branch through the constructor, and only the
            // branches go into the tree, all in one call below.
            sets << set;
        }
        auto* item = new QTreeWidgetItem(
            set, {QString::number(row.program), ToQString(row.name), ToQString(row.satellite),
                  ToQString(row.frequency), ToQString(row.serviceId)});
        // The row index lets the itemChanged handler write the tick back into logic_.rows without
        // searching.
        item->setData(0, kRowRole, static_cast<int>(i));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The tick is set before the itemChanged connection exists, so this initial state is not
        // written back to the logic.
        item->setCheckState(0, row.ticked ? Qt::Checked : Qt::Unchecked);
    }
    tree->addTopLevelItems(sets);
    for (QTreeWidgetItem* item : sets) {
        // The count goes to %n and the set number plus one to %1. A branch for set 0 with 3
        // children reads "Set 1: 3 programs".
        item->setText(0, tr("Set %1: %n programs", nullptr, item->childCount())
                             .arg(item->data(0, kRowRole).toInt() + 1));
        item->setFirstColumnSpanned(true);
        // Flags are replaced rather than added to, so a branch can neither be selected nor ticked.
        item->setFlags(Qt::ItemIsEnabled);
    }
    tree->expandAll();
    // Sized by the texts without shaping each of thousands of rows.
    TextWidths widths(tree->font());
    // Both focus-frame margins plus 8 pixels of air.
    const int pad = 2 * tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 8;
    for (int c = 0; c < tree->columnCount(); ++c) {
        QStringList texts{tree->headerItem()->text(c)};
        for (QTreeWidgetItem* item : sets) {
            for (int i = 0; i < item->childCount(); ++i) texts << item->child(i)->text(c);
        }
        // The tick box and the branch indent come before the first column's text.
        const int extra = c == 0 ? tree->indentation() + tree->iconSize().width() + 24 : 0;
        // Each width is the widest text, header included, plus pad plus extra. For example, widest
        // 120, margin 1 and extra 0 give 130.
        tree->header()->resizeSection(c, widths.Widest(texts) + pad + extra);
    }

    connect(tree, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        // Branch rows are skipped because their kRowRole holds a set number, not a row index.
        if (column != 0 || item->parent() == nullptr) return;
        const int row = item->data(0, kRowRole).toInt();
        // Guards the index before it is used on logic_.rows.
        if (row < 0 || row >= static_cast<int>(logic_.rows.size())) return;
        logic_.rows[static_cast<size_t>(row)].ticked = item->checkState(0) == Qt::Checked;
        // Recounts the ticks after every change, which keeps the Delete button in step.
        UpdateSummary();
    });
    connect(ui_->deleteButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui_->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // Sets the label and the Delete button for the ticks as loaded.
    UpdateSummary();
}

DuplicatesDialog::~DuplicatesDialog() = default;

QTreeWidget* DuplicatesDialog::tree() const {
    return ui_->duplicatesTree;
}

void DuplicatesDialog::UpdateSummary() {
    const auto ticked = static_cast<int>(logic_.Ticked().size());
    ui_->summaryLabel->setText(
        tr("%n sets of duplicate programs. The ticked programs (%1) are deleted; by default every "
           "program of a set but its first.",
           nullptr, logic_.SetCount())
            .arg(ticked));
    // With nothing ticked, Delete cannot be pressed, so the dialog cannot close through it with an
    // empty deletion.
    ui_->deleteButton->setEnabled(ticked > 0);
}

}  // namespace sonvik
