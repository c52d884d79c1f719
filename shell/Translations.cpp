// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "shell/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "database/Texts.h"

namespace sonvik {
namespace {

std::string TranslateWithQt(const char* context, const char* text, int n) {
    return QCoreApplication::translate(context, text, nullptr, n).toStdString();
}

// What the last InstallTranslations put in, taken out by the next.
QTranslator* g_ours = nullptr;
QTranslator* g_qt = nullptr;

void Uninstall(QTranslator*& translator) {
    if (!translator) return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
}

bool Known(const QString& code) {
    for (const Language& language : Languages()) {
        if (!code.isEmpty() && language.code == code) return true;
    }
    return false;
}

}  // namespace

QList<Language> Languages() {
    return {{QString(), QCoreApplication::translate("sonvik::Languages", "System")},
            {QStringLiteral("en"), QStringLiteral("English")},
            {QStringLiteral("de"), QStringLiteral("Deutsch")},
            {QStringLiteral("ko"), QStringLiteral("한국어")}};
}

QString ResolveLanguage(const QString& setting, const QStringList& systemLanguages) {
    if (Known(setting)) return setting;
    for (const QString& ui : systemLanguages) {
        // "de-DE", "ko_KR", "de" all name their language first.
        const QString code = ui.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
        if (Known(code.toLower())) return code.toLower();
    }
    return QStringLiteral("en");
}

bool InstallTranslations(const QString& language) {
    Uninstall(g_ours);
    Uninstall(g_qt);
    SetTranslator(nullptr);
    auto ours = std::make_unique<QTranslator>();
    if (!ours->load(QStringLiteral(":/i18n/sonvik2_%1.qm").arg(language))) return false;
    g_ours = ours.release();
    QCoreApplication::installTranslator(g_ours);
    SetTranslator(&TranslateWithQt);
    // English has only its plural forms to translate; Qt's texts are English already.
    if (language == QLatin1String("en")) return true;
    // Qt's own texts (Yes, No, Cancel, the file dialogs) when the system has them.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_%1").arg(language),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        g_qt = qt.release();
        QCoreApplication::installTranslator(g_qt);
    }
    return true;
}

}  // namespace sonvik
