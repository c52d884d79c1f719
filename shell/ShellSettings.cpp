// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "shell/ShellSettings.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>
#include <memory>
#include <string>

#include "text/Encoding.h"

namespace sonvik {
namespace {
// The group keeps these keys apart from the others that share the same settings file.
const QString kGroup = QStringLiteral("Platform");
const QString kDefaultCodePage = QStringLiteral("CP949");
}  // namespace

void SetApplicationNames() {
    // With an empty organisation, QStandardPaths builds the folders from the application name
    // alone.
    QCoreApplication::setOrganizationName(QString());
    QCoreApplication::setApplicationName(QString::fromLatin1(kAppName));
}

QString SettingsFile() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QLatin1Char('/') +
           QString::fromLatin1(kAppName) + QStringLiteral(".conf");
}

QSettings* NewAppSettings() {
    return new QSettings(SettingsFile(), QSettings::NativeFormat);
}

ShellSettings::ShellSettings() {
    // The defaults are set first, so Load changes only what the file holds a non-empty value for.
    for (int i = 0; i < kPortCount; ++i) ports_[static_cast<size_t>(i)] = DefaultPortDevice(i);
    // By name, as a chosen one, so messages quote names as text.
    setCodePageName(kDefaultCodePage);
}

QString ShellSettings::DefaultPortDevice(int index) {
    return QStringLiteral("/dev/ttyS%1").arg(index);
}

void ShellSettings::Load() {
    std::unique_ptr<QSettings> settings(NewAppSettings());
    settings->beginGroup(kGroup);
    for (int i = 0; i < kPortCount; ++i) {
        // Keys COM1 to COM4 belong to indexes 0 to 3; a missing or empty value keeps the default
        // set in the constructor.
        const QString device = settings->value(QStringLiteral("COM%1").arg(i + 1)).toString();
        if (!device.isEmpty()) ports_[static_cast<size_t>(i)] = device;
    }
    // A stored name the core no longer knows falls back to the default.
    if (!setCodePageName(settings->value(QStringLiteral("CodePage")).toString())) {
        setCodePageName(kDefaultCodePage);
    }
    // The language is taken as stored, with no check; a missing key gives "", which follows the
    // system.
    language_ = settings->value(QStringLiteral("Language")).toString();
}

void ShellSettings::Store() const {
    std::unique_ptr<QSettings> settings(NewAppSettings());
    settings->beginGroup(kGroup);
    for (int i = 0; i < kPortCount; ++i) {
        // Every value is written, defaults included; QSettings writes them to the file no later
        // than when it is destroyed at the end of this scope.
        settings->setValue(QStringLiteral("COM%1").arg(i + 1), ports_[static_cast<size_t>(i)]);
    }
    settings->setValue(QStringLiteral("CodePage"), codePageName_);
    settings->setValue(QStringLiteral("Language"), language_);
}

QString ShellSettings::portDevice(int index) const {
    if (index < 0 || index >= kPortCount) return {};
    return ports_[static_cast<size_t>(index)];
}

void ShellSettings::setPortDevice(int index, const QString& device) {
    if (index < 0 || index >= kPortCount) return;
    // A blank or all-space device restores the default: "  " at index 2 gives /dev/ttyS2, while "
    // /dev/ttyUSB0 " is stored trimmed.
    ports_[static_cast<size_t>(index)] =
        device.trimmed().isEmpty() ? DefaultPortDevice(index) : device.trimmed();
}

bool ShellSettings::setCodePageName(const QString& name) {
    // Names are trimmed and made upper case, so " cp936 " is looked up as "CP936"; the lookup
    // fills `probe`, so a failure leaves both the name and the code page as they were.
    const QString upper = name.trimmed().toUpper();
    CodePage probe;
    if (upper.isEmpty() || !text::CodePageByName(upper.toStdString(), probe).ok()) return false;
    codePageName_ = upper;
    codePage_ = probe;
    return true;
}

QStringList ShellSettings::KnownCodePages() {
    // CP949, the default, comes first; the dialog offers these in this order.
    return {QStringLiteral("CP949"), QStringLiteral("CP936"),  QStringLiteral("CP950"),
            QStringLiteral("CP932"), QStringLiteral("CP1252"), QStringLiteral("LATIN1")};
}

}  // namespace sonvik
