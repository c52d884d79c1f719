// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "shell/SettingsDialog.h"

#include <QLineEdit>

#include "shell/ShellDialogs.h"
#include "shell/ShellSettings.h"
#include "shell/Translations.h"
#include "ui_SettingsDialog.h"

namespace sonvik {

SettingsDialog::SettingsDialog(ShellSettings& settings, QWidget* parent)
    : QDialog(parent), settings_(settings), ui_(std::make_unique<Ui::SettingsDialog>()) {
    ui_->setupUi(this);
    QLineEdit* ports[] = {ui_->com1, ui_->com2, ui_->com3, ui_->com4};
    for (int i = 0; i < ShellSettings::kPortCount; ++i) {
        ports[i]->setText(settings_.portDevice(i));
        ports[i]->setPlaceholderText(ShellSettings::DefaultPortDevice(i));
    }
    // The field typed into is announced on its own, by the drop-down's name.
    ui_->codePage->lineEdit()->setAccessibleName(ui_->codePage->accessibleName());
    ui_->codePage->addItems(ShellSettings::KnownCodePages());
    ui_->codePage->setCurrentText(settings_.codePageName());
    for (const Language& language : Languages()) {
        ui_->language->addItem(language.name, language.code);
        if (language.code == settings_.language())
            ui_->language->setCurrentIndex(ui_->language->count() - 1);
    }
}

SettingsDialog::~SettingsDialog() = default;

void SettingsDialog::accept() {
    // A name the converter does not know keeps the dialog open, nothing taken over.
    const QString codePage = ui_->codePage->currentText();
    if (!settings_.setCodePageName(codePage)) {
        ShellMessageBox::Information(this, tr("Unknown code page: %1.").arg(codePage));
        ui_->codePage->setFocus();
        return;
    }
    QLineEdit* ports[] = {ui_->com1, ui_->com2, ui_->com3, ui_->com4};
    for (int i = 0; i < ShellSettings::kPortCount; ++i)
        settings_.setPortDevice(i, ports[i]->text());
    const QString language = ui_->language->currentData().toString();
    if (language != settings_.language()) {
        settings_.setLanguage(language);
        // Every window would have to be made again; a restart does that.
        ShellMessageBox::Information(this,
                                     tr("The language changes the next time Sonvik2 starts."));
    }
    QDialog::accept();
}

}  // namespace sonvik
