#include "shell/EditingPages.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QVBoxLayout>
#include <memory>

#include "shell/ListCommands.h"
#include "shell/MainFrame.h"
#include "shell/Sheet.h"
#include "shell/Sonvik2App.h"
#include "shell/Sonvik2Doc.h"
#include "ui/CommandIds.h"
#include "ui/pages/CPage1.h"
#include "ui/pages/CPage2.h"
#include "ui/pages/QtPageServices.h"

namespace sonvik {
namespace {

// A sheet page that hosts one editing page with the services it needs: the
// document's modified flag, the main window's status bar, message boxes,
// dialogs and the code page of names.
class EditingSheetPage : public SheetPage {
public:
    EditingSheetPage(int index, CSonvik2Doc& doc, QWidget* parent)
        : SheetPage(parent),
          host_([this](const std::string& text) {
              if (auto* frame = qobject_cast<QMainWindow*>(window())) {
                  frame->statusBar()->showMessage(QString::fromStdString(text));
              }
          }),
          services_(this, host_, doc.core().codePage()) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        if (index == 0) {
            page1_ = new CPage1(doc.core(), services_.services(), this);
            layout->addWidget(page1_);
        } else {
            page2_ = new CPage2(doc.core(), services_.services(), this);
            page2_->SetDetails(ListCommands::DetailsShown());
            layout->addWidget(page2_);
        }
        // The pages' popup items prompt in the status bar as the main
        // window's own items do. A popup is a window of its own, so its
        // prompt is passed on from this page to reach the main window.
        for (QMenu* menu : findChildren<QMenu*>()) {
            for (QAction* item : menu->actions()) {
                item->setStatusTip(
                    CMainFrame::CommandPrompt(item->property(cmd::kProperty).toInt()));
            }
            connect(menu, &QMenu::hovered, this,
                    [this](QAction* item) { item->showStatusText(this); });
            connect(menu, &QMenu::aboutToHide, this, [this] {
                QStatusTipEvent cleared{QString()};
                QCoreApplication::sendEvent(this, &cleared);
            });
        }
    }

    void Refresh() override {
        if (page1_) page1_->Refresh();
        if (page2_) page2_->Refresh();
    }
    void Reload() override {
        if (page1_) page1_->logic().Reload();
        if (page2_) page2_->logic().Reload();
    }
    void OnPageCommand(int commandId) override {
        if (page1_) page1_->RunCommand(commandId);
        if (page2_) page2_->RunCommand(commandId);
    }

    CPage1* page1() const { return page1_; }
    CPage2* page2() const { return page2_; }

private:
    CallbackPageHost host_;
    QtPageServices services_;
    CPage1* page1_ = nullptr;
    CPage2* page2_ = nullptr;
};

}  // namespace

void InstallEditingPages() {
    CSheet::setPageFactory([](int index, CSonvik2Doc& doc, QWidget* parent) -> SheetPage* {
        auto* page = new EditingSheetPage(index, doc, parent);
        // Deleting a satellite on the first page refreshes the second.
        if (index == 1) {
            if (auto* sheet = qobject_cast<CSheet*>(parent)) {
                if (auto* first = dynamic_cast<EditingSheetPage*>(sheet->page(0))) {
                    if (first->page1()) first->page1()->SetGroupPage(page->page2());
                }
            }
        }
        return page;
    });
}

}  // namespace sonvik
