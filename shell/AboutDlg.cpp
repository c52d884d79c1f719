/*
 * Shows the about form with the program icon at 32 by 32 and returns its version label's text.
 */
#include "shell/AboutDlg.h"

#include <QIcon>

#include "ui_AboutDlg.h"

namespace sonvik {

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::AboutDlg>()) {
    ui_->setupUi(this);
    ui_->icon->setPixmap(QIcon(QStringLiteral(":/icons/sonvik2.svg")).pixmap(32, 32));
}

CAboutDlg::~CAboutDlg() = default;

QString CAboutDlg::versionLine() const {
    return ui_->version->text();
}

}  // namespace sonvik
