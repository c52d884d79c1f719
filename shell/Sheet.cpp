#include "shell/Sheet.h"

#include "ui/CommandIds.h"

namespace sonvik {
namespace {

PageFactory& pageFactory() {
    static PageFactory factory;
    return factory;
}

}  // namespace

CSheet::CSheet(CSonvik2Doc& doc, QWidget* parent) : QTabWidget(parent) {
    setObjectName(QStringLiteral("sheet"));
    for (int i = 0; i < kPageCount; ++i) {
        SheetPage* page = nullptr;
        if (pageFactory()) page = pageFactory()(i, doc, this);
        if (!page) page = new SheetPage(this);
        page->setObjectName(i == 0 ? QStringLiteral("page1") : QStringLiteral("page2"));
        pages_[i] = page;
        addTab(page, PageTitle(i));
    }
}

SheetPage* CSheet::page(int index) const {
    return index >= 0 && index < kPageCount ? pages_[index] : nullptr;
}

SheetPage* CSheet::PageForCommand(int commandId) const {
    switch (commandId) {
        case cmd::kAddSatellite:
        case cmd::kDeleteSatellite:
        case cmd::kAddTransponder:
        case cmd::kDeleteTransponder:
        case cmd::kEditTransponder:
            return pages_[0];
        case cmd::kAddProgram:
        case cmd::kDeleteProgram:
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
            return page(currentIndex());
        default:
            return nullptr;
    }
}

void CSheet::setPageFactory(PageFactory factory) {
    pageFactory() = std::move(factory);
}

QString CSheet::PageTitle(int index) {
    return index == 0 ? tr("Satellite/Transponder") : tr("Group/Channel");
}

}  // namespace sonvik
