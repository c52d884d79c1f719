// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "ui/qt/EditProgramsDialog.h"

#include "ui/qt/QtControls.h"
#include "ui_EditProgramsDialog.h"

namespace sonvik {

// The widgets are wrapped in adaptors and bundled into controls_. The logic fills them through
// Show and reads them back in accept.
EditProgramsDialog::EditProgramsDialog(EditProgramsDialogLogic& logic, QWidget* parent)
    : QDialog(parent), logic_(logic), ui_(std::make_unique<Ui::EditProgramsDialog>()) {
    ui_->setupUi(this);
    const auto count = static_cast<int>(logic_.programs().size());
    ui_->summaryLabel->setText(tr("The changes go into the %n selected programs.", nullptr, count));
    cas_ = std::make_unique<QtTriStateBox>(ui_->casCheck);
    lock_ = std::make_unique<QtTriStateBox>(ui_->lockCheck);
    ageLimit_ = std::make_unique<QtComboBox>(ui_->ageCombo);
    // The items are loaded before Show, because SetItems leaves no item chosen and Show can then
    // pick one.
    ageLimit_->SetItems(AgeLimitKeepItems());
    // controls_ holds raw pointers to the adaptors owned by the members above, so it is valid for
    // as long as the dialog lives.
    controls_ = {cas_.get(), lock_.get(), ageLimit_.get()};
    connect(ui_->okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui_->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    logic_.Show(controls_);
}

EditProgramsDialog::~EditProgramsDialog() = default;

void EditProgramsDialog::accept() {
    // The controls are taken over without a check and the dialog always closes, unlike the entry
    // dialogs, whose TakeOver can refuse.
    logic_.TakeOver(controls_);
    QDialog::accept();
}

}  // namespace sonvik
