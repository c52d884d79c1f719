// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "shell/AboutDialog.h"

#include <QIcon>

#include "ui_AboutDialog.h"

namespace sonvik {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::AboutDialog>()) {
    ui_->setupUi(this);
    // The icon comes from the shell resources registered at start-up, drawn at 32 by 32.
    ui_->icon->setPixmap(QIcon(QStringLiteral(":/icons/sonvik2.svg")).pixmap(32, 32));
}

AboutDialog::~AboutDialog() = default;

QString AboutDialog::versionLine() const {
    // Returns the label's text exactly as the form sets it.
    return ui_->version->text();
}

}  // namespace sonvik
