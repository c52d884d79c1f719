// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "shell/Application.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include "database/ByteOrder.h"
#include "shell/AboutDialog.h"
#include "shell/Document.h"
#include "shell/MainView.h"
#include "shell/MainWindow.h"
#include "shell/OldPlaces.h"
#include "shell/Recovery.h"
#include "shell/ShellDialogs.h"
#include "shell/Translations.h"
#include "shell/WindowState.h"

// The icons live in the library; a static library must register them itself.
static void InitShellResources() {
    Q_INIT_RESOURCE(shell);
}

namespace sonvik {
namespace {

// The longest directory name the upload keeps.
constexpr qsizetype kMaxPath = 260;

}  // namespace

Application::Application() {
    InitShellResources();
}

Application::~Application() {
    // The window goes before the document it shows; the recovery copy with
    // the document, as the editor ends normally.
    recovery_.reset();
    frame_.reset();
    doc_.reset();
}

bool Application::InitInstance(const QStringList& arguments) {
    SetApplicationNames();
    MoveFromOldPlaces();
    recentFiles_.Load();
    settings_.Load();
    // Before the first window, so every text is made in the chosen language.
    InstallTranslations(ResolveLanguage(settings_.language(), QLocale::system().uiLanguages()));

    // The one document type: this document, this frame, this view.
    doc_ = std::make_unique<Document>();
    doc_->core().setCodePage(settings_.codePage());
    connect(doc_.get(), &Document::fileUsed, this, [this](const QString& path) {
        recentFiles_.Add(path);
        RecentFilesChanged();
    });

    frame_ = std::make_unique<MainWindow>(*this, *doc_);
    if (!frame_->Create()) {
        ShellMessageBox::Information(nullptr, tr("Failed to create empty document."));
        frame_.reset();
        return false;
    }
    RecentFilesChanged();
    doc_->OnNewDocument();

    // The first argument that is not an option names the file to open.
    QString file;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (!arguments[i].startsWith(QLatin1Char('-'))) {
            file = arguments[i];
            break;
        }
    }
    // A first start opens larger than the form, as a new window does, and
    // InitialUpdate shrinks it to fit once the bars have their real sizes;
    // later starts keep the size and place the window was closed with.
    const bool restored = WindowState::Restore(*frame_);
    frame_->setKeepSize(restored);
    if (!restored) frame_->resize(frame_->view()->FormSize() + QSize(200, 200));
    // Neither a form in a wide font nor a place on a monitor that is gone
    // may put the window beyond the screens there are; again once it is
    // shown, as its frame is known then.
    WindowState::FitToScreen(*frame_);
    if (!file.isEmpty() && !doc_->OnOpenDocument(file)) return false;

    frame_->show();
    frame_->InitialUpdate();
    WindowState::FitToScreen(*frame_);
    startupDirectory = QDir::currentPath().left(kMaxPath);
    ReadConfigFile();
    recovery_ = std::make_unique<RecoveryKeeper>(*doc_);
    OfferRecovery();
    return true;
}

void Application::OfferRecovery() {
    for (const RecoveryKeeper::LeftOver& copy : recovery_->FindLeftOvers()) {
        const QString name = copy.document.isEmpty() ? Document::DefaultTitle()
                                                     : QDir::toNativeSeparators(copy.document);
        const QString question =
            tr("Sonvik2 did not close normally. Restore the unsaved changes to %1?").arg(name);
        if (ShellMessageBox::YesNo(frame_.get(), question, true) == ShellMessageBox::Yes &&
            doc_->SaveModified() && doc_->OpenRecovered(copy.image, copy.document)) {
            frame_->InitialUpdate();
        }
        recovery_->Discard(copy);
    }
}

void Application::ReadConfigFile() {
    // Three little-endian 32-bit values, each kept at its prior value when the
    // file ends before it. They do not seed the port choice: every start
    // begins with "COM1" at 115200 bps.
    configValues[0] = 0;
    configValues[1] = 4;
    QFile file(QStringLiteral("ird.cfg"));
    if (!file.open(QIODevice::ReadOnly)) return;
    configRead = true;
    for (int32_t& value : configValues) {
        uint8_t bytes[4];
        if (file.read(reinterpret_cast<char*>(bytes), 4) != 4) break;
        value = static_cast<int32_t>(GetLE32(bytes));
    }
}

void Application::RecentFilesChanged() {
    if (frame_) frame_->UpdateRecentFileMenu(recentFiles_.files());
}

bool Application::OpenDocumentFile(const QString& path) {
    if (!doc_->SaveModified()) return false;
    if (!doc_->OnOpenDocument(path)) return false;
    frame_->InitialUpdate();
    return true;
}

void Application::OnFileNew() {
    if (!doc_->SaveModified()) return;
    doc_->OnNewDocument();
    frame_->InitialUpdate();
}

void Application::OnFileOpen() {
    const QString dir = doc_->pathName().isEmpty() ? QDir::currentPath()
                                                   : QFileInfo(doc_->pathName()).absolutePath();
    const QString path = ShellFileDialog::GetOpenFileName(frame_.get(), tr("Open"), dir);
    if (path.isEmpty()) return;
    OpenDocumentFile(path);
}

void Application::OnOpenRecentFile(int index) {
    if (index < 0 || index >= recentFiles_.files().size()) return;
    const QString path = recentFiles_.files()[index];
    if (!doc_->SaveModified()) return;
    // A file that cannot be opened any more leaves the list.
    if (!doc_->OnOpenDocument(path)) {
        recentFiles_.Remove(static_cast<int>(recentFiles_.files().indexOf(path)));
        RecentFilesChanged();
        return;
    }
    frame_->InitialUpdate();
}

void Application::OnAppAbout() {
    AboutDialog dialog(frame_.get());
    dialog.exec();
}

}  // namespace sonvik
