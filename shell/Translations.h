// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// The editor's language: the system's, or the one chosen in the settings.
// English is the texts as written but for the singular of a count ("1
// program"); that, German and Korean come from translation files compiled
// into the program.
#include <QString>
#include <QStringList>

namespace sonvik {

struct Language {
    QString code;  // "" follows the system; otherwise "en", "de", "ko"
    QString name;  // as the settings list shows it, in its own language
};

// The choices of the settings, "System" first.
QList<Language> Languages();

// The language a setting stands for: the setting itself when it names one we
// have, the first system UI language we have for "", else English.
QString ResolveLanguage(const QString& setting, const QStringList& systemLanguages);

// Installs the translators of `language` into the application, Qt's own
// texts (standard buttons) included where the system has them, and hands the
// Qt-free code its translator. Call once, before
// any window is made. False when our translation of `language` is missing.
bool InstallTranslations(const QString& language);

}  // namespace sonvik
