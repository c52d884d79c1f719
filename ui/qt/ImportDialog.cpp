// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "ui/qt/ImportDialog.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

#include "ui/qt/QtControls.h"
#include "ui/qt/TextWidths.h"
#include "ui_ImportDialog.h"

namespace sonvik {
namespace {

// Column indexes. Their order has to match the order of the texts each row is built from in the
// constructor.
enum Column { kSatelliteColumn, kProgramsColumn, kAlreadyColumn };

}  // namespace

// Builds a flat list of satellites from logic_.rows, sizes the columns, then wires the ticks and
// the groups box so that they write straight back into the logic.
ImportDialog::ImportDialog(ImportDialogLogic& logic, const QString& fileName, QWidget* parent)
    : QDialog(parent), logic_(logic), ui_(std::make_unique<Ui::ImportDialog>()) {
    ui_->setupUi(this);
    ui_->summaryLabel->setText(
        tr("The satellites of %1. The ticked ones are imported with their transponders and "
           "programs; a program already in the document is not imported again.")
            .arg(fileName));
    QTreeWidget* tree = ui_->satelliteTree;
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(logic_.rows.size()));
    for (const ImportDialogLogic::Row& row : logic_.rows) {
        // The name, program count and already-there count, in column order.
        auto* item = new QTreeWidgetItem({ToQString(row.name), QString::number(row.programs),
                                          QString::number(row.alreadyThere)});
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(kSatelliteColumn, row.ticked ? Qt::Checked : Qt::Unchecked);
        for (int c : {kProgramsColumn, kAlreadyColumn}) {
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        }
        items << item;
    }
    // The rows are added before itemChanged is connected, so the initial ticks are not echoed into
    // the logic.
    tree->addTopLevelItems(items);
    // Sized by the texts, the tick box before the first column's.
    TextWidths widths(tree->font());
    const int pad = 2 * tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 8;
    for (int c = 0; c < tree->columnCount(); ++c) {
        QStringList texts{tree->headerItem()->text(c)};
        for (const QTreeWidgetItem* item : items) texts << item->text(c);
        // Only the tick box precedes the name; unlike the duplicates tree, no branch indent is
        // added.
        const int extra = c == kSatelliteColumn ? tree->iconSize().width() + 24 : 0;
        tree->header()->resizeSection(c, widths.Widest(texts) + pad + extra);
    }
    // The names take the room left, so the counts stay beside them.
    tree->header()->setStretchLastSection(false);
    tree->header()->setSectionResizeMode(kSatelliteColumn, QHeaderView::Stretch);
    // Set before toggled is connected, so this does not write back.
    ui_->groupsCheckBox->setChecked(logic_.groups);

    connect(tree, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        if (column != kSatelliteColumn) return;
        // The top-level position equals the index in logic_.rows, because the items were added in
        // that order.
        const int row = ui_->satelliteTree->indexOfTopLevelItem(item);
        if (row < 0 || row >= static_cast<int>(logic_.rows.size())) return;
        logic_.rows[static_cast<size_t>(row)].ticked = item->checkState(column) == Qt::Checked;
        UpdateButtons();
    });
    connect(ui_->groupsCheckBox, &QCheckBox::toggled, this,
            [this](bool checked) { logic_.groups = checked; });
    connect(ui_->okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui_->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // OK starts disabled when no satellite is ticked.
    UpdateButtons();
}

ImportDialog::~ImportDialog() = default;

QTreeWidget* ImportDialog::tree() const {
    return ui_->satelliteTree;
}

QCheckBox* ImportDialog::groupsCheckBox() const {
    return ui_->groupsCheckBox;
}

void ImportDialog::UpdateButtons() {
    // AnyTicked gates OK, so the dialog cannot be accepted through OK with nothing to import.
    ui_->okButton->setEnabled(logic_.AnyTicked());
}

}  // namespace sonvik
