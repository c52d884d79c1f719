// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// "Edit Programs...": tri-state "CAS" and "LOCK" and an "Age Limit" whose
// first item keeps each program's own, over EditProgramsDialogLogic.
#include <QDialog>
#include <memory>

#include "ui/logic/EditProgramsDialogLogic.h"

namespace Ui {
class EditProgramsDialog;
}

namespace sonvik {

class QtComboBox;
class QtTriStateBox;

class EditProgramsDialog : public QDialog {
    Q_OBJECT
public:
    explicit EditProgramsDialog(EditProgramsDialogLogic& logic, QWidget* parent = nullptr);
    ~EditProgramsDialog() override;
    void accept() override;

private:
    EditProgramsDialogLogic& logic_;
    std::unique_ptr<Ui::EditProgramsDialog> ui_;
    std::unique_ptr<QtTriStateBox> cas_, lock_;
    std::unique_ptr<QtComboBox> ageLimit_;
    EditProgramsDialogLogic::Controls controls_;
};

}  // namespace sonvik
