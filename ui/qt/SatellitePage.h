// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// The "Satellite/Transponder" page: its form, the control adapters and the
// page logic. The sheet calls Refresh and the page commands.
#include <QWidget>
#include <memory>

#include "database/Document.h"
#include "ui/logic/RecordTarget.h"
#include "ui/logic/SatellitePageLogic.h"

class QMenu;
namespace Ui {
class SatellitePage;
}

namespace sonvik {

class ChannelPage;

class SatellitePage : public QWidget {
    Q_OBJECT
public:
    SatellitePage(DocumentCore& document, const PageServices& services, QWidget* parent = nullptr);
    ~SatellitePage() override;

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
    // Shows a satellite or selects a transponder's row, clearing the find
    // fields when they hide it; false for any other target or a record not in use.
    bool Select(const RecordTarget& target);

    // Deleting a satellite refreshes the Group/Channel page.
    void SetGroupPage(ChannelPage* page);

    SatellitePageLogic& logic() { return *logic_; }
    QMenu* satMenu() const { return satMenu_; }
    QMenu* tpMenu() const { return tpMenu_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Adapters;
    void UpdateColumnWidths();

    std::unique_ptr<Ui::SatellitePage> ui_;
    std::unique_ptr<Adapters> adapters_;
    std::unique_ptr<SatellitePageLogic> logic_;
    QMenu* satMenu_ = nullptr;
    QMenu* tpMenu_ = nullptr;
};

}  // namespace sonvik
