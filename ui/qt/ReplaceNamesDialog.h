// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// "Replace in Names...": over ReplaceNamesDialogLogic. The count follows every
// change of a control; "Replace All" closes the dialog with Accepted once the
// names are replaced, and shows the refusal and stays open when they are not.
#include <QDialog>
#include <memory>

#include "ui/logic/ReplaceNamesDialogLogic.h"

namespace Ui {
class ReplaceNamesDialog;
}

namespace sonvik {

class QtCheckBox;
class QtEditField;
class QtLabel;

class ReplaceNamesDialog : public QDialog {
    Q_OBJECT
public:
    ReplaceNamesDialog(ReplaceNamesDialogLogic& logic, IMessageService& messages,
                       QWidget* parent = nullptr);
    ~ReplaceNamesDialog() override;

private:
    void Changed();
    void ReplaceAll();

    ReplaceNamesDialogLogic& logic_;
    IMessageService& messages_;
    std::unique_ptr<Ui::ReplaceNamesDialog> ui_;
    std::unique_ptr<QtEditField> find_, replace_;
    std::unique_ptr<QtCheckBox> programs_, satellites_, groups_, matchCase_;
    std::unique_ptr<QtLabel> count_;
    ReplaceNamesDialogLogic::Controls controls_;
};

}  // namespace sonvik
