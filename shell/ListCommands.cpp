#include "shell/ListCommands.h"

#include <QAction>
#include <QSettings>
#include <QStatusBar>
#include <memory>

#include "shell/MainFrame.h"
#include "shell/ShellDialogs.h"
#include "shell/ShellSettings.h"
#include "shell/Sonvik2Doc.h"
#include "shell/Sonvik2View.h"
#include "ui/CommandIds.h"
#include "ui/dialogs/CDuplicatesDlg.h"
#include "ui/pages/CPage2.h"
#include "ui/widgets/CodePageTextCodec.h"

namespace sonvik::ListCommands {
namespace {

const QString kDetailsKey = QStringLiteral("View/Details");

void ApplyDetails(QWidget& pages, bool on) {
    for (CPage2* page : pages.findChildren<CPage2*>()) page->SetDetails(on);
}

}  // namespace

bool DetailsShown() {
    std::unique_ptr<QSettings> settings(NewAppSettings());
    return settings->value(kDetailsKey, false).toBool();
}

void ToggleDetails(CMainFrame& frame) {
    const bool on = !DetailsShown();
    {
        std::unique_ptr<QSettings> settings(NewAppSettings());
        settings->setValue(kDetailsKey, on);
    }
    if (QAction* item = frame.action(cmd::kViewDetails)) item->setChecked(on);
    if (frame.view() != nullptr) ApplyDetails(*frame.view(), on);
}

void FindDuplicates(CSonvik2Doc& doc, CMainFrame& frame) {
    if (doc.database().databaseLoaded == 0) {
        ShellMessageBox::Information(&frame, QObject::tr("There is no database to search yet."));
        return;
    }
    const CodePageTextCodec codec(&doc.core().codePage());
    CDuplicatesDlgLogic logic(doc.database(), codec);
    if (logic.SetCount() == 0) {
        ShellMessageBox::Information(&frame, QObject::tr("No duplicate programs were found."));
        return;
    }
    CDuplicatesDlg dialog(logic, &frame);
    if (dialog.exec() != QDialog::Accepted) return;
    const auto count = static_cast<int>(logic.Ticked().size());
    if (!logic.DeleteTicked(doc.core())) return;
    doc.ReloadPages();
    frame.statusBar()->showMessage(QObject::tr("%n duplicate programs deleted.", nullptr, count));
}

}  // namespace sonvik::ListCommands
