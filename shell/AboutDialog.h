// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class AboutDialog;
}

namespace sonvik {

// "About Sonvik2": the icon, the version line and an OK button.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent);
    ~AboutDialog() override;

    QString versionLine() const;

private:
    std::unique_ptr<Ui::AboutDialog> ui_;
};

}  // namespace sonvik
