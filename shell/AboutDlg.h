#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class AboutDlg;
}

namespace sonvik {

// "About Sonvik2": the icon, the version line and an OK button.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent);
    ~CAboutDlg() override;

    QString versionLine() const;

private:
    std::unique_ptr<Ui::AboutDlg> ui_;
};

}  // namespace sonvik
