// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// The property sheet inside the view: two tabs, "Satellite/Transponder" and
// "Group/Channel". The pages come from a factory so the editing pages can be
// plugged in without touching the shell.
#include <QTabWidget>
#include <functional>

#include "ui/logic/RecordTarget.h"

namespace sonvik {

class Document;

// What the shell asks of a page.
class SheetPage : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    // Fill the lists from the document's database.
    virtual void Refresh() {}
    // Fill them again after the database changed under the page (an undo),
    // keeping what the page shows where it still exists.
    virtual void Reload() { Refresh(); }
    // A popup-menu command of this page, routed back by the main window.
    virtual void OnPageCommand(int /*commandId*/) {}
    // Selects a record or list entry the page shows; false when it shows no such thing.
    virtual bool Select(const RecordTarget& /*target*/) { return false; }
};

// Makes page `index` (0 or 1) for a document. Returns nullptr to get the
// empty placeholder page.
using PageFactory = std::function<SheetPage*(int index, Document& doc, QWidget* parent)>;

class Sheet : public QTabWidget {
    Q_OBJECT
public:
    static constexpr int kPageCount = 2;

    Sheet(Document& doc, QWidget* parent);

    SheetPage* page(int index) const;
    // The page that handles a popup-menu command, or nullptr.
    SheetPage* PageForCommand(int commandId) const;

    // The factory every new sheet uses; an empty one gives placeholder pages.
    static void setPageFactory(PageFactory factory);
    static QString PageTitle(int index);

private:
    SheetPage* pages_[kPageCount] = {};
};

}  // namespace sonvik
