// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// Tools -> "Update Transponders...": a row per satellite of ours with the
// list entry it takes (a drop-down in the cell) and the counts of its update,
// the "remove missing" check box with what it would remove, and the totals.
// OK is offered while the update fits the model and changes something; the
// caller applies what the logic holds once the dialog is accepted.
#include <QDialog>
#include <memory>

#include "ui/logic/TransponderUpdateDialogLogic.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTableView;
namespace Ui {
class TransponderUpdateDialog;
}

namespace sonvik {

class TransponderUpdateModel;

class TransponderUpdateDialog : public QDialog {
    Q_OBJECT
public:
    explicit TransponderUpdateDialog(TransponderUpdateDialogLogic& logic,
                                     QWidget* parent = nullptr);
    ~TransponderUpdateDialog() override;

    QTableView* table() const;
    QCheckBox* removeMissingBox() const;
    QLabel* removeNoteLabel() const;
    QLabel* totalsLabel() const;
    QLabel* refusalLabel() const;
    QPushButton* okButton() const;

private:
    void UpdateTotals();
    void SizeColumns();

    TransponderUpdateDialogLogic& logic_;
    std::unique_ptr<Ui::TransponderUpdateDialog> ui_;
    TransponderUpdateModel* model_;
};

}  // namespace sonvik
