// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "shell/EditingPages.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QVBoxLayout>
#include <memory>

#include "shell/Application.h"
#include "shell/Document.h"
#include "shell/ListCommands.h"
#include "shell/MainWindow.h"
#include "shell/Sheet.h"
#include "shell/WindowState.h"
#include "ui/logic/CommandIds.h"
#include "ui/qt/ChannelPage.h"
#include "ui/qt/QtPageServices.h"
#include "ui/qt/SatellitePage.h"

namespace sonvik {
namespace {

// A sheet page that hosts one editing page with the services it needs: the
// document's modified flag, the main window's status bar, message boxes,
// dialogs and the code page of names.
class EditingSheetPage : public SheetPage {
public:
    EditingSheetPage(int index, Document& doc, QWidget* parent)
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
            satellitePage_ = new SatellitePage(doc.core(), services_.services(), this);
            layout->addWidget(satellitePage_);
        } else {
            channelPage_ = new ChannelPage(doc.core(), services_.services(), this);
            channelPage_->SetDetails(ListCommands::DetailsShown());
            channelPage_->SetListsShare(WindowState::ListsShare());
            connect(channelPage_, &ChannelPage::listsShareMoved, this,
                    [page = channelPage_] { WindowState::SetListsShare(page->ListsShare()); });
            layout->addWidget(channelPage_);
        }
        // The pages' popup items prompt in the status bar as the main
        // window's own items do. A popup is a window of its own, so its
        // prompt is passed on from this page to reach the main window.
        for (QMenu* menu : findChildren<QMenu*>()) {
            for (QAction* item : menu->actions()) {
                item->setStatusTip(
                    MainWindow::CommandPrompt(item->property(cmd::kProperty).toInt()));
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
        if (satellitePage_) satellitePage_->Refresh();
        if (channelPage_) channelPage_->Refresh();
    }
    void Reload() override {
        if (satellitePage_) satellitePage_->logic().Reload();
        if (channelPage_) channelPage_->logic().Reload();
    }
    void OnPageCommand(int commandId) override {
        if (satellitePage_) satellitePage_->RunCommand(commandId);
        if (channelPage_) channelPage_->RunCommand(commandId);
    }
    bool Select(const RecordTarget& target) override {
        return satellitePage_ ? satellitePage_->Select(target)
                              : channelPage_ && channelPage_->Select(target);
    }

    SatellitePage* satellitePage() const { return satellitePage_; }
    ChannelPage* channelPage() const { return channelPage_; }

private:
    CallbackPageHost host_;
    QtPageServices services_;
    SatellitePage* satellitePage_ = nullptr;
    ChannelPage* channelPage_ = nullptr;
};

}  // namespace

void InstallEditingPages() {
    Sheet::setPageFactory([](int index, Document& doc, QWidget* parent) -> SheetPage* {
        auto* page = new EditingSheetPage(index, doc, parent);
        // Deleting a satellite on the first page refreshes the second.
        if (index == 1) {
            if (auto* sheet = qobject_cast<Sheet*>(parent)) {
                if (auto* first = dynamic_cast<EditingSheetPage*>(sheet->page(0))) {
                    if (first->satellitePage())
                        first->satellitePage()->SetGroupPage(page->channelPage());
                }
            }
        }
        return page;
    });
}

}  // namespace sonvik
