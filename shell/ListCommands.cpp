// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "shell/ListCommands.h"

#include <QAction>
#include <QSettings>
#include <QStatusBar>
#include <memory>

#include "shell/MainWindow.h"
#include "shell/ShellDialogs.h"
#include "shell/ShellSettings.h"
#include "shell/Document.h"
#include "shell/MainView.h"
#include "ui/logic/CommandIds.h"
#include "ui/qt/DuplicatesDialog.h"
#include "ui/qt/ChannelPage.h"
#include "text/CodePageTextCodec.h"

namespace sonvik::ListCommands {
namespace {

// Keeps the "Details" view choice in the application settings and runs the duplicate search and
// deletion for the main window. The settings are read afresh on each call through NewAppSettings,
// so the stored value, not the action's check mark, decides what ToggleDetails flips to.
// FindDuplicates builds its logic on the document's database and code page. It stops early when no
// database is loaded or no duplicate set exists, and reloads the pages only when DeleteTicked
// succeeds.
const QString kDetailsKey = QStringLiteral("View/Details");

// findChildren searches recursively, so every ChannelPage under the view is reached however deeply
// the sheet nests it; with no pages found it does nothing.
void ApplyDetails(QWidget& pages, bool on) {
    for (ChannelPage* page : pages.findChildren<ChannelPage*>()) page->SetDetails(on);
}

}  // namespace

bool DetailsShown() {
    std::unique_ptr<QSettings> settings(NewAppSettings());
    return settings->value(kDetailsKey, false).toBool();
}

void ToggleDetails(MainWindow& frame) {
    const bool on = !DetailsShown();
    {
        std::unique_ptr<QSettings> settings(NewAppSettings());
        settings->setValue(kDetailsKey, on);
    }
    if (QAction* item = frame.action(cmd::kViewDetails)) item->setChecked(on);
    if (frame.view() != nullptr) ApplyDetails(*frame.view(), on);
}

void FindDuplicates(Document& doc, MainWindow& frame) {
    if (doc.database().databaseLoaded == 0) {
        ShellMessageBox::Information(&frame, QObject::tr("There is no database to search yet."));
        return;
    }
    const CodePageTextCodec codec(&doc.core().codePage());
    DuplicatesDialogLogic logic(doc.database(), codec);
    if (logic.SetCount() == 0) {
        ShellMessageBox::Information(&frame, QObject::tr("No duplicate programs were found."));
        return;
    }
    DuplicatesDialog dialog(logic, &frame);
    if (dialog.exec() != QDialog::Accepted) return;
    // Counted before the deletion runs, for the %n plural form of the status message.
    const auto count = static_cast<int>(logic.Ticked().size());
    if (!logic.DeleteTicked(doc.core())) return;
    doc.ReloadPages();
    frame.statusBar()->showMessage(QObject::tr("%n duplicate programs deleted.", nullptr, count));
}

}  // namespace sonvik::ListCommands
