// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "ui/qt/ReplaceNamesDialog.h"

#include "ui/qt/QtControls.h"
#include "ui_ReplaceNamesDialog.h"

namespace sonvik {

// The adapters wrap widgets that exist only after setupUi. The logic fills the controls before any
// signal is connected, so its initial values do not run Changed.
ReplaceNamesDialog::ReplaceNamesDialog(ReplaceNamesDialogLogic& logic, IMessageService& messages,
                                       QWidget* parent)
    : QDialog(parent),
      logic_(logic),
      messages_(messages),
      ui_(std::make_unique<Ui::ReplaceNamesDialog>()) {
    ui_->setupUi(this);
    find_ = std::make_unique<QtEditField>(ui_->findEdit);
    replace_ = std::make_unique<QtEditField>(ui_->replaceEdit);
    programs_ = std::make_unique<QtCheckBox>(ui_->programsCheck);
    satellites_ = std::make_unique<QtCheckBox>(ui_->satellitesCheck);
    groups_ = std::make_unique<QtCheckBox>(ui_->groupsCheck);
    matchCase_ = std::make_unique<QtCheckBox>(ui_->matchCaseCheck);
    count_ = std::make_unique<QtLabel>(ui_->countLabel);
    controls_ = {find_.get(),   replace_.get(),   programs_.get(), satellites_.get(),
                 groups_.get(), matchCase_.get(), count_.get()};
    logic_.Show(controls_);
    ui_->replaceAllButton->setEnabled(logic_.CanReplace());

    for (QLineEdit* edit : {ui_->findEdit, ui_->replaceEdit}) {
        connect(edit, &QLineEdit::textChanged, this, &ReplaceNamesDialog::Changed);
    }
    for (QCheckBox* box :
         {ui_->programsCheck, ui_->satellitesCheck, ui_->groupsCheck, ui_->matchCaseCheck}) {
        connect(box, &QCheckBox::toggled, this, &ReplaceNamesDialog::Changed);
    }
    connect(ui_->replaceAllButton, &QPushButton::clicked, this, &ReplaceNamesDialog::ReplaceAll);
    connect(ui_->closeButton, &QPushButton::clicked, this, &QDialog::reject);
    ui_->findEdit->setFocus();
}

ReplaceNamesDialog::~ReplaceNamesDialog() = default;

void ReplaceNamesDialog::Changed() {
    // Every edit or toggle hands all the controls to the logic, which updates the count; the
    // button then follows whether the logic can replace.
    logic_.OnChanged(controls_);
    ui_->replaceAllButton->setEnabled(logic_.CanReplace());
}

void ReplaceNamesDialog::ReplaceAll() {
    // The controls are passed again just before replacing, so the logic acts on the values shown
    // now. If it refuses, the message is shown and the dialog stays open.
    logic_.OnChanged(controls_);
    const Status status = logic_.ReplaceAll();
    if (!status.ok()) {
        messages_.ShowMessage(status.message());
        return;
    }
    accept();
}

}  // namespace sonvik
