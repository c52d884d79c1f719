// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// File -> "Convert To Model...": the seven receiver models with their
// capacities, the current one marked; OK is offered once another is chosen.
#include <QDialog>
#include <memory>

#include "database/ModelCode.h"

class QTreeWidget;

namespace Ui {
class ConvertModelDialog;
}

namespace sonvik {

class ConvertModelDialog : public QDialog {
    Q_OBJECT
public:
    ConvertModelDialog(ModelCode current, QWidget* parent);
    ~ConvertModelDialog() override;

    // The model of the selected row; the current one until another is chosen.
    ModelCode chosenModel() const;
    QTreeWidget* modelList() const;

private:
    void CurrentChanged();

    std::unique_ptr<Ui::ConvertModelDialog> ui_;
    ModelCode current_;
};

}  // namespace sonvik
