// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "shell/Sheet.h"

#include "ui/logic/CommandIds.h"

namespace sonvik {
namespace {

// A function-local static, so the factory is made on first use and shared by every Sheet;
// setPageFactory replaces it in place, and only sheets built after that call get pages from the
// new one.
PageFactory& pageFactory() {
    static PageFactory factory;
    return factory;
}

}  // namespace

Sheet::Sheet(Document& doc, QWidget* parent) : QTabWidget(parent) {
    setObjectName(QStringLiteral("sheet"));
    for (int i = 0; i < kPageCount; ++i) {
        SheetPage* page = nullptr;
        // An empty factory, or one that returns nullptr for this index, falls back to a bare
        // SheetPage, so no slot of pages_ is null once the constructor ends.
        if (pageFactory()) page = pageFactory()(i, doc, this);
        if (!page) page = new SheetPage(this);
        // Index 0 is the satellite page and every other index the channel page, the same split
        // PageTitle makes for the tab text.
        page->setObjectName(i == 0 ? QStringLiteral("satellitePage") : QStringLiteral("channelPage"));
        pages_[i] = page;
        addTab(page, PageTitle(i));
    }
}

SheetPage* Sheet::page(int index) const {
    return index >= 0 && index < kPageCount ? pages_[index] : nullptr;
}

SheetPage* Sheet::PageForCommand(int commandId) const {
    switch (commandId) {
        case cmd::kAddSatellite:
        case cmd::kDeleteSatellite:
        case cmd::kAddTransponder:
        case cmd::kDeleteTransponder:
        case cmd::kEditTransponder:
            return pages_[0];
        case cmd::kAddProgram:
        case cmd::kDeleteProgram:
        case cmd::kEditPrograms:
        case cmd::kMoveUp:
        case cmd::kMoveDown:
        case cmd::kMoveToTop:
        case cmd::kMoveToBottom:
        case cmd::kMoveToPosition:
        case cmd::kSortByName:
        case cmd::kSortBySatellite:
        case cmd::kSortByServiceId:
            return pages_[1];
        case cmd::kFind:
            // Find goes to whichever tab is shown; going through page() turns a currentIndex of -1
            // (no tab) into nullptr rather than an out-of-range read.
            return page(currentIndex());
        default:
            return nullptr;
    }
}

void Sheet::setPageFactory(PageFactory factory) {
    pageFactory() = std::move(factory);
}

QString Sheet::PageTitle(int index) {
    return index == 0 ? tr("Satellite/Transponder") : tr("Group/Channel");
}

}  // namespace sonvik
