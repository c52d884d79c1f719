// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// The application object: start-up in a fixed order, the values the whole
// program shares (start-up directory, port choice), the recent-file list and
// the file commands that replace the document.
#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>

#include "shell/RecentFileList.h"
#include "shell/ShellSettings.h"

namespace sonvik {

class MainWindow;
class RecoveryKeeper;
class Document;

class Application : public QObject {
    Q_OBJECT
public:
    Application();
    ~Application() override;

    // Sets everything up and carries out the command line (program name
    // first, then at most one file). False: the program ends, the reason was
    // shown.
    bool InitInstance(const QStringList& arguments);

    Document* document() const { return doc_.get(); }
    RecoveryKeeper* recovery() const { return recovery_.get(); }
    MainWindow* mainFrame() const { return frame_.get(); }
    RecentFileList& recentFiles() { return recentFiles_; }
    ShellSettings& settings() { return settings_; }

    // Opens a file as "Open" does, after the save prompt.
    bool OpenDocumentFile(const QString& path);
    void OnFileNew();
    void OnFileOpen();
    void OnOpenRecentFile(int index);
    void OnAppAbout();

    QString startupDirectory;
    int32_t portIndex = 0;
    int32_t baudIndex = 4;
    // A system serial device chosen after "COM4" (portIndex 4 and up): its
    // location, which the port is opened by; empty otherwise.
    QString portDevice;
    // The three values of "ird.cfg"; read, then left alone.
    std::array<int32_t, 3> configValues{0, 4, 0};
    bool configRead = false;

private:
    void ReadConfigFile();
    void RecentFilesChanged();
    // Offers the unsaved changes an editor that died left behind.
    void OfferRecovery();

    std::unique_ptr<Document> doc_;
    std::unique_ptr<RecoveryKeeper> recovery_;
    std::unique_ptr<MainWindow> frame_;
    RecentFileList recentFiles_;
    ShellSettings settings_;
};

}  // namespace sonvik
