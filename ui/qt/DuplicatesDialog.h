// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// "Find Duplicates...": one branch per set of duplicate programs, a tick box
// per program. "Delete" closes the dialog with Accepted; the caller then
// deletes what the logic holds as ticked.
#include <QDialog>
#include <memory>

#include "ui/logic/DuplicatesDialogLogic.h"

class QTreeWidget;
namespace Ui {
class DuplicatesDialog;
}

namespace sonvik {

class DuplicatesDialog : public QDialog {
    Q_OBJECT
public:
    explicit DuplicatesDialog(DuplicatesDialogLogic& logic, QWidget* parent = nullptr);
    ~DuplicatesDialog() override;

    QTreeWidget* tree() const;

private:
    void UpdateSummary();

    DuplicatesDialogLogic& logic_;
    std::unique_ptr<Ui::DuplicatesDialog> ui_;
};

}  // namespace sonvik
