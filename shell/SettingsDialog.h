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
class CSettingsDlg : public QDialog {
    Q_OBJECT
public:
    CSettingsDlg(ShellSettings& settings, QWidget* parent);
    ~CSettingsDlg() override;

    void accept() override;

private:
    ShellSettings& settings_;
    std::unique_ptr<Ui::SettingsDialog> ui_;
};

}  // namespace sonvik
