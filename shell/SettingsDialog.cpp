#include "shell/SettingsDialog.h"

#include "shell/ShellDialogs.h"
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
    // A name the converter does not know keeps the dialog open, nothing taken over.
    const QString codePage = ui_->codePage->currentText();
    if (!settings_.setCodePageName(codePage)) {
        ShellMessageBox::Information(this, QStringLiteral("Unknown code page: %1.").arg(codePage));
        ui_->codePage->setFocus();
        return;
    }
    QLineEdit* ports[] = {ui_->com1, ui_->com2, ui_->com3, ui_->com4};
    for (int i = 0; i < ShellSettings::kPortCount; ++i)
        settings_.setPortDevice(i, ports[i]->text());
    QDialog::accept();
}

}  // namespace sonvik
