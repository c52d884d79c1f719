// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "ui/qt/EntryDialogs.h"

#include "ui/qt/EditProgramsDialog.h"
#include "ui/qt/QtControls.h"
#include "ui_NameDialog.h"
#include "ui_PositionDialog.h"
#include "ui_ProgramInfoDialog.h"
#include "ui_TransponderInfoDialog.h"

namespace sonvik {

// Like the other entry dialogs, it wraps the widget in an adaptor, wires OK and Cancel, then lets
// the logic fill the field.
NameDialog::NameDialog(NameDialogLogic& logic, IMessageService& messages, QWidget* parent)
    : QDialog(parent), logic_(logic), messages_(messages), ui_(std::make_unique<Ui::NameDialog>()) {
    ui_->setupUi(this);
    name_ = std::make_unique<QtEditField>(ui_->nameEdit);
    connect(ui_->okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui_->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // The braced list builds the logic's controls bundle on the spot from the adaptor pointer;
    // name_ keeps ownership.
    logic_.Show({name_.get()});
}

NameDialog::~NameDialog() = default;

void NameDialog::accept() {
    // When TakeOver returns false, QDialog::accept is never reached and the dialog stays open with
    // what was typed. messages_ is passed along to the logic.
    if (logic_.TakeOver({name_.get()}, messages_)) QDialog::accept();
}

TransponderInfoDialog::TransponderInfoDialog(TransponderInfoDialogLogic& logic, IMessageService& messages,
                                         QWidget* parent)
    : QDialog(parent),
      logic_(logic),
      messages_(messages),
      ui_(std::make_unique<Ui::TransponderInfoDialog>()) {
    ui_->setupUi(this);
    satellite_ = std::make_unique<QtEditField>(ui_->satelliteEdit);
    frequency_ = std::make_unique<QtEditField>(ui_->frequencyEdit);
    symbolRate_ = std::make_unique<QtEditField>(ui_->symbolEdit);
    polarization_ = std::make_unique<QtComboBox>(ui_->polarizationCombo);
    // The braced list fills Controls in its member order, so this order has to follow that
    // declaration.
    controls_ = {satellite_.get(), frequency_.get(), symbolRate_.get(), polarization_.get()};
    connect(ui_->okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui_->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    logic_.Show(controls_);
}

TransponderInfoDialog::~TransponderInfoDialog() = default;

void TransponderInfoDialog::accept() {
    if (logic_.TakeOver(controls_, messages_)) QDialog::accept();
}

ProgramInfoDialog::ProgramInfoDialog(ProgramInfoDialogLogic& logic, IMessageService& messages,
                                 QWidget* parent)
    : QDialog(parent),
      logic_(logic),
      messages_(messages),
      ui_(std::make_unique<Ui::ProgramInfoDialog>()) {
    ui_->setupUi(this);
    // Each adaptor lives in a vector of unique_ptr. The returned pointer stays valid when the
    // vector grows, because only the unique_ptr moves and the adaptor does not.
    auto edit = [this](QLineEdit* w) {
        edits_.push_back(std::make_unique<QtEditField>(w));
        return edits_.back().get();
    };
    auto combo = [this](QComboBox* w) {
        combos_.push_back(std::make_unique<QtComboBox>(w));
        return combos_.back().get();
    };
    auto check = [this](QCheckBox* w) {
        checks_.push_back(std::make_unique<QtCheckBox>(w));
        return checks_.back().get();
    };
    controls_.satellite = combo(ui_->satelliteCombo);
    controls_.transponder = combo(ui_->transponderCombo);
    controls_.name = edit(ui_->nameEdit);
    controls_.serviceType = combo(ui_->typeCombo);
    controls_.ageLimit = combo(ui_->ageCombo);
    controls_.cas = check(ui_->casCheck);
    controls_.lock = check(ui_->lockCheck);
    controls_.videoPid = edit(ui_->videoEdit);
    controls_.audioPid = edit(ui_->audioEdit);
    controls_.pcrPid = edit(ui_->pcrEdit);
    controls_.serviceId = edit(ui_->sidEdit);
    controls_.teletextPid = edit(ui_->ttextEdit);
    controls_.pmtPid = edit(ui_->pmtEdit);
    connect(ui_->okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui_->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // The adaptor setters block the combos' signals, so only user changes, and not the logic's own
    // filling, reach these handlers.
    connect(ui_->satelliteCombo, &QComboBox::currentIndexChanged, this,
            [this] { logic_.OnSatelliteChanged(controls_); });
    connect(ui_->transponderCombo, &QComboBox::currentIndexChanged, this,
            [this] { logic_.OnTransponderChanged(controls_); });
    // Initialize runs last, after every control pointer is set and both handlers are connected.
    logic_.Initialize(controls_);
}

ProgramInfoDialog::~ProgramInfoDialog() = default;

void ProgramInfoDialog::accept() {
    if (logic_.TakeOver(controls_, messages_)) QDialog::accept();
}

PositionDialog::PositionDialog(PositionDialogLogic& logic, IMessageService& messages, QWidget* parent)
    : QDialog(parent),
      logic_(logic),
      messages_(messages),
      ui_(std::make_unique<Ui::PositionDialog>()) {
    ui_->setupUi(this);
    // The upper bound comes from logic_.count. A count of 250 shows "From 1 to 250.".
    ui_->rangeLabel->setText(tr("From 1 to %1.").arg(logic_.count));
    position_ = std::make_unique<QtEditField>(ui_->positionEdit);
    connect(ui_->okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui_->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    logic_.Show({position_.get()});
    // Focus comes after Show, so the whole shown value is selected and typing replaces it.
    position_->SetFocus();
}

PositionDialog::~PositionDialog() = default;

void PositionDialog::accept() {
    if (logic_.TakeOver({position_.get()}, messages_)) QDialog::accept();
}

// Each Run method builds the dialog on the stack and runs it modally. It returns true only for
// Accepted, and the window is gone on return while the logic object survives with the results.
bool QtDialogService::RunNameDialog(NameDialogLogic& dialog) {
    NameDialog window(dialog, messages_, parent_);
    return window.exec() == QDialog::Accepted;
}

bool QtDialogService::RunTransponderDialog(TransponderInfoDialogLogic& dialog) {
    TransponderInfoDialog window(dialog, messages_, parent_);
    return window.exec() == QDialog::Accepted;
}

bool QtDialogService::RunProgramDialog(ProgramInfoDialogLogic& dialog) {
    ProgramInfoDialog window(dialog, messages_, parent_);
    return window.exec() == QDialog::Accepted;
}

bool QtDialogService::RunPositionDialog(PositionDialogLogic& dialog) {
    PositionDialog window(dialog, messages_, parent_);
    return window.exec() == QDialog::Accepted;
}

bool QtDialogService::RunEditProgramsDialog(EditProgramsDialogLogic& dialog) {
    // This dialog takes no message service because its accept never refuses.
    EditProgramsDialog window(dialog, parent_);
    return window.exec() == QDialog::Accepted;
}

}  // namespace sonvik
