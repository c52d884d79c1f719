#include "shell/BulkEditCommands.h"

#include <QMainWindow>
#include <QStatusBar>

#include "shell/Document.h"
#include "shell/ShellDialogs.h"
#include "ui/logic/ReplaceNamesDialogLogic.h"
#include "ui/qt/ReplaceNamesDialog.h"

namespace sonvik {
namespace {

// The dialogs' messages as the shell's message boxes, which tests can answer.
class ShellMessages : public IMessageService {
public:
    explicit ShellMessages(QWidget* parent) : parent_(parent) {}
    void ShowMessage(const std::string& text) override {
        ShellMessageBox::Information(parent_, QString::fromStdString(text));
    }

private:
    QWidget* parent_;
};

}  // namespace

void BulkEditCommands::ReplaceInNames(Document& doc, QMainWindow* frame) {
    if (!doc.core().database().databaseLoaded) {
        ShellMessageBox::Information(frame,
                                     tr("No database is loaded: there are no names to replace."));
        return;
    }
    ReplaceNamesDialogLogic logic(doc.core(), doc.core().codePage());
    if (!logic.loaded().ok()) {
        ShellMessageBox::Information(frame, QString::fromStdString(logic.loaded().message()));
        return;
    }
    ShellMessages messages(frame);
    ReplaceNamesDialog dialog(logic, messages, frame);
    if (dialog.exec() != QDialog::Accepted) return;
    doc.ReloadPages();
    if (frame) frame->statusBar()->showMessage(tr("%n names replaced.", nullptr, logic.count()));
}

}  // namespace sonvik
