#include "shell/SettingsDialog.h"

#include "shell/ShellSettings.h"
#include "ui_SettingsDialog.h"

namespace sonvik {

CSettingsDlg::CSettingsDlg(ShellSettings& settings, QWidget* parent)
    : QDialog(parent), settings_(settings), ui_(std::make_unique<Ui::SettingsDialog>()) {
    ui_->setupUi(this);
    QLineEdit* ports[] = {ui_->com1, ui_->com2, ui_->com3, ui_->com4};
    for (int i = 0; i < ShellSettings::kPortCount; ++i) {
        ports[i]->setText(settings_.portDevice(i));
        ports[i]->setPlaceholderText(ShellSettings::DefaultPortDevice(i));
    }
    ui_->codePage->addItems(ShellSettings::KnownCodePages());
    ui_->codePage->setCurrentText(settings_.codePageName());
}

CSettingsDlg::~CSettingsDlg() = default;

void CSettingsDlg::accept() {
    QLineEdit* ports[] = {ui_->com1, ui_->com2, ui_->com3, ui_->com4};
    for (int i = 0; i < ShellSettings::kPortCount; ++i)
        settings_.setPortDevice(i, ports[i]->text());
    settings_.setCodePageName(ui_->codePage->currentText());
    QDialog::accept();
}

}  // namespace sonvik
