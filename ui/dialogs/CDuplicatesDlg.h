#pragma once

// "Find Duplicates...": one branch per set of duplicate programs, a tick box
// per program. "Delete" closes the dialog with Accepted; the caller then
// deletes what the logic holds as ticked.
#include <QDialog>
#include <memory>

#include "ui/dialogs/DuplicatesDlgLogic.h"

class QTreeWidget;
namespace Ui {
class CDuplicatesDlg;
}

namespace sonvik {

class CDuplicatesDlg : public QDialog {
    Q_OBJECT
public:
    explicit CDuplicatesDlg(CDuplicatesDlgLogic& logic, QWidget* parent = nullptr);
    ~CDuplicatesDlg() override;

    QTreeWidget* tree() const;

private:
    void UpdateSummary();

    CDuplicatesDlgLogic& logic_;
    std::unique_ptr<Ui::CDuplicatesDlg> ui_;
};

}  // namespace sonvik
