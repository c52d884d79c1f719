// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// File -> "Import From...": a row with a tick per satellite of the other
// database, its programs and how many of them the document has already, and
// the "Favourite groups" check box. OK closes the dialog with Accepted; the
// caller then imports what the logic holds as chosen.
#include <QDialog>
#include <memory>

#include "ui/logic/ImportDialogLogic.h"

class QCheckBox;
class QTreeWidget;
namespace Ui {
class ImportDialog;
}

namespace sonvik {

class ImportDialog : public QDialog {
    Q_OBJECT
public:
    // `fileName`: the other database's file as the summary names it.
    ImportDialog(ImportDialogLogic& logic, const QString& fileName, QWidget* parent = nullptr);
    ~ImportDialog() override;

    QTreeWidget* tree() const;
    QCheckBox* groupsCheckBox() const;

private:
    void UpdateButtons();

    ImportDialogLogic& logic_;
    std::unique_ptr<Ui::ImportDialog> ui_;
};

}  // namespace sonvik
