#pragma once

// The "Satellite/Transponder" page: its form, the control adapters and the
// page logic. The sheet calls Refresh and the page commands.
#include <QWidget>
#include <memory>

#include "database/Document.h"
#include "ui/pages/Page1Logic.h"

class QMenu;
namespace Ui {
class CPage1;
}

namespace sonvik {

class CPage2;

class CPage1 : public QWidget {
    Q_OBJECT
public:
    CPage1(DocumentCore& document, const PageServices& services, QWidget* parent = nullptr);
    ~CPage1() override;

    void Refresh() { logic_->Refresh(); }
    void PromptAddSatellite() { logic_->PromptAddSatellite(); }
    void DeleteCurrentSatellite() { logic_->DeleteCurrentSatellite(); }
    bool PromptTransponder(bool add) { return logic_->PromptTransponder(add); }
    void DeleteSelectedTransponder(int row = -1) { logic_->DeleteSelectedTransponder(row); }
    // Runs the command of a popup item; false for an id that is not this page's.
    bool RunCommand(int commandId);

    // Ctrl+F: the find field of the transponder list while it has the focus,
    // else the satellite list's.
    void FocusFilter();

    // Deleting a satellite refreshes the Group/Channel page.
    void SetGroupPage(CPage2* page);

    Page1Logic& logic() { return *logic_; }
    QMenu* satMenu() const { return satMenu_; }
    QMenu* tpMenu() const { return tpMenu_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Adapters;
    void UpdateColumnWidths();

    std::unique_ptr<Ui::CPage1> ui_;
    std::unique_ptr<Adapters> adapters_;
    std::unique_ptr<Page1Logic> logic_;
    QMenu* satMenu_ = nullptr;
    QMenu* tpMenu_ = nullptr;
};

}  // namespace sonvik
