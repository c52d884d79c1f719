// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "shell/ConvertModelDialog.h"

#include <QCoreApplication>
#include <QPushButton>

#include "database/ModelImage.h"
#include "database/Texts.h"
#include "ui_ConvertModelDialog.h"

namespace sonvik {
namespace {

// Each row keeps its model code under this role in column 0, and chosenModel reads it back from
// whichever row is current.
constexpr int kCodeRole = Qt::UserRole;

}  // namespace

ConvertModelDialog::ConvertModelDialog(ModelCode current, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::ConvertModelDialog>()), current_(current) {
    ui_->setupUi(this);
    QTreeWidget* list = ui_->modelList;
    for (ModelCode code : kKnownModelCodes) {
        const CapacityDescriptor* capacity = CapacityOf(code);
        QString name = QCoreApplication::translate(kTextContext, ModelName(code));
        // The current model is marked in its name as well as in bold, so the mark remains even
        // where bold does not show.
        if (code == current) name = tr("%1 (current)").arg(name);
        auto* row = new QTreeWidgetItem(
            list, {name, QString::number(capacity->maxSatellites),
                   QString::number(capacity->maxTransponders),
                   QString::number(capacity->maxPrograms), QString::number(capacity->maxGroups)});
        row->setData(0, kCodeRole, code);
        // Column 0 holds the name; the capacity columns from 1 on are numbers and line up on the
        // right.
        for (int column = 1; column < list->columnCount(); ++column) {
            row->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        }
        if (code == current) {
            QFont bold = row->font(0);
            bold.setBold(true);
            for (int column = 0; column < list->columnCount(); ++column) {
                row->setFont(column, bold);
            }
            // Selecting the current model's row makes chosenModel equal current_, so the
            // CurrentChanged call below starts with OK disabled until another row is chosen.
            list->setCurrentItem(row);
        }
    }
    for (int column = 0; column < list->columnCount(); ++column)
        list->resizeColumnToContents(column);
    // Connected only after the rows are built and the current one selected, so the setCurrentItem
    // above does not reach CurrentChanged; the explicit call at the end sets the first state
    // instead.
    connect(list, &QTreeWidget::currentItemChanged, this, &ConvertModelDialog::CurrentChanged);
    // Activating a row (double-click or Enter) accepts only while OK is enabled, so activating the
    // current model's row does nothing.
    connect(list, &QTreeWidget::itemActivated, this, [this] {
        if (ui_->buttonBox->button(QDialogButtonBox::Ok)->isEnabled()) accept();
    });
    CurrentChanged();
}

ConvertModelDialog::~ConvertModelDialog() = default;

ModelCode ConvertModelDialog::chosenModel() const {
    const QTreeWidgetItem* row = ui_->modelList->currentItem();
    // With no current row this falls back to current_, which keeps OK disabled.
    return row ? row->data(0, kCodeRole).toUInt() : current_;
}

QTreeWidget* ConvertModelDialog::modelList() const {
    return ui_->modelList;
}

void ConvertModelDialog::CurrentChanged() {
    // Converting to the model the database already has would change nothing.
    ui_->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(chosenModel() != current_);
}

}  // namespace sonvik
