// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "shell/CompareCommands.h"

#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QTimer>
#include <memory>

#include "shell/Document.h"
#include "shell/DocumentFiles.h"
#include "shell/MainView.h"
#include "shell/MainWindow.h"
#include "shell/Sheet.h"
#include "shell/ShellDialogs.h"
#include "text/CodePageTextCodec.h"
#include "ui/qt/CompareWindow.h"

namespace sonvik {
namespace {

// The Changes Since Saved window carries this name so that a second request finds it and raises
// it.
const QString kChangesWindowName = QStringLiteral("changesSinceSavedWindow");

// Keeps a Compare window up to date: compares again once per turn of the
// event loop after the document changed, however many steps it took. `other`
// is the file compared with; without one the saved state is.
class CompareSession : public QObject {
public:
    // Parented to the window, so the session and its connections go away when the window is closed
    // and deleted.
    CompareSession(Document& doc, MainWindow& frame, CompareWindow& window,
                   std::shared_ptr<const ChannelDatabase> other)
        : QObject(&window), doc_(doc), frame_(frame), window_(window), other_(std::move(other)) {
        connect(&doc, &Document::historyChanged, this, &CompareSession::Schedule);
        connect(&window, &CompareWindow::targetActivated, this, &CompareSession::SelectInPage);
        // The first comparison is made at once, so the window opens with results.
        Compare();
    }

private:
    void Schedule() {
        // Ten history changes in one turn of the event loop set pending_ once and lead to a single
        // Compare.
        if (pending_) return;
        pending_ = true;
        QTimer::singleShot(0, this, [this] {
            pending_ = false;
            Compare();
        });
    }

    void Compare() {
        if (other_) {
            window_.Compare(doc_.database(), *other_);
        } else {
            // The saved state is on side A and the live database on side B; with another file, the
            // document is side A.
            window_.Compare(*doc_.core().SavedState(), doc_.database());
        }
    }

    void SelectInPage(const RecordTarget& target) {
        Sheet* sheet = frame_.view() ? frame_.view()->sheet() : nullptr;
        if (!sheet) return;
        // Satellites and transponders are on the sheet's first page; every other target is on the
        // second.
        const bool onFirstPage = target.what == RecordTarget::What::kSatellite ||
                                 target.what == RecordTarget::What::kTransponder;
        const int index = onFirstPage ? 0 : 1;
        sheet->setCurrentIndex(index);
        // The page may be null, and then only the sheet's current page changes.
        if (SheetPage* page = sheet->page(index)) page->Select(target);
        frame_.raise();
        frame_.activateWindow();
    }

    Document& doc_;
    MainWindow& frame_;
    CompareWindow& window_;
    std::shared_ptr<const ChannelDatabase> other_;
    bool pending_ = false;
};

CompareWindow* OpenWindow(Document& doc, MainWindow& frame, const QString& title,
                          CompareLogic::DocumentSide side,
                          std::shared_ptr<const ChannelDatabase> other) {
    // The codec is given the document's code page, so names show as the document shows them.
    auto* window = new CompareWindow(std::make_unique<CodePageTextCodec>(&doc.core().codePage()),
                                     side, &frame);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(title);
    // No pointer is kept: the session is owned by the window as its Qt parent.
    new CompareSession(doc, frame, *window, std::move(other));
    window->show();
    return window;
}

}  // namespace

CompareWindow* CompareCommands::CompareWith(Document& doc, MainWindow& frame) {
    const QString dir =
        doc.pathName().isEmpty() ? QDir::currentPath() : QFileInfo(doc.pathName()).absolutePath();
    const QString path = ShellFileDialog::GetOpenFileName(&frame, tr("Compare With"), dir);
    if (path.isEmpty()) return nullptr;

    // Read as Open reads a file, names in the document's code page.
    auto other = std::make_shared<DocumentCore>();
    // Names in the other file are read in the document's code page, so equal names compare as
    // equal.
    other->setCodePage(doc.core().codePage());
    if (const Status loaded = LoadDocumentFile(path, *other); !loaded.ok()) {
        ShellMessageBox::Information(&frame, FileFailure(tr("The file cannot be compared."), path,
                                                         QString::fromStdString(loaded.message())));
        return nullptr;
    }
    // The window keeps the other database, not its document.
    std::shared_ptr<const ChannelDatabase> database(other, &other->database());
    // The title names only the file, not its folder.
    return OpenWindow(doc, frame, tr("Compare With %1").arg(QFileInfo(path).fileName()),
                      CompareLogic::DocumentSide::kA, std::move(database));
}

CompareWindow* CompareCommands::ChangesSinceSaved(Document& doc, MainWindow& frame) {
    // Only direct children of the frame are searched, so each main window has at most one such
    // window.
    if (auto* open =
            frame.findChild<CompareWindow*>(kChangesWindowName, Qt::FindDirectChildrenOnly)) {
        open->raise();
        open->activateWindow();
        return open;
    }
    CompareWindow* window =
        OpenWindow(doc, frame, tr("Changes Since Saved"), CompareLogic::DocumentSide::kB, nullptr);
    // The name is set after opening so that the next call finds this window.
    window->setObjectName(kChangesWindowName);
    return window;
}

}  // namespace sonvik
