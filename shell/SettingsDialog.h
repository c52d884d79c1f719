// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class SettingsDialog;
}

namespace sonvik {

class ShellSettings;

// "Settings": the device behind each serial port name and the code page of
// names. OK writes the choices into the settings object; storing is the
// caller's.
class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    SettingsDialog(ShellSettings& settings, QWidget* parent);
    ~SettingsDialog() override;

    void accept() override;

private:
    ShellSettings& settings_;
    std::unique_ptr<Ui::SettingsDialog> ui_;
};

}  // namespace sonvik
