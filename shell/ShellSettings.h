// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// Settings of this platform that the receiver's own program never needed:
// the device behind each of "COM1" to "COM4", the code page of names and the
// language of the editor's texts. They live in the same file as the
// recent-file list, in a group of their own. The link dialogs and the pages
// read them from here.
#include <QString>
#include <QStringList>
#include <array>

#include "database/CodePage.h"

class QSettings;

namespace sonvik {

// The application's name. Without an organisation, QStandardPaths makes of
// it the folder of the settings ($XDG_CONFIG_HOME/sonvik2) and of the data
// ($XDG_DATA_HOME/sonvik2, where the recovery copies live).
inline constexpr const char* kAppName = "sonvik2";

// Gives the application the name above; before anything is read or stored.
void SetApplicationNames();
// sonvik2.conf in the settings folder.
QString SettingsFile();
// A QSettings on that file; every reader and writer goes through this.
QSettings* NewAppSettings();

class ShellSettings {
public:
    static constexpr int kPortCount = 4;

    ShellSettings();  // the defaults
    void Load();
    void Store() const;

    // index 0 is "COM1"; the default for "COMn" is /dev/ttyS(n-1).
    QString portDevice(int index) const;
    void setPortDevice(int index, const QString& device);
    static QString DefaultPortDevice(int index);

    QString codePageName() const { return codePageName_; }
    // Accepts a name the text converter knows; false leaves it unchanged.
    bool setCodePageName(const QString& name);
    // The choices the dialog offers; any other name the converter knows may be typed.
    static QStringList KnownCodePages();
    // The lead bytes of the chosen code page, for the document core.
    const sonvik::CodePage& codePage() const { return codePage_; }

    // The language of the editor's texts: "" follows the system, else "en",
    // "de" or "ko". It takes effect at the next start.
    QString language() const { return language_; }
    void setLanguage(const QString& code) { language_ = code; }

private:
    std::array<QString, kPortCount> ports_;
    QString codePageName_;
    sonvik::CodePage codePage_;
    QString language_;
};

}  // namespace sonvik
