#include "shell/ShellSettings.h"

#include <QSettings>
#include <QStringDecoder>
#include <memory>

namespace sonvik {
namespace {
const QString kGroup = QStringLiteral("Platform");
const QString kDefaultCodePage = QStringLiteral("CP949");
}  // namespace

QSettings* NewAppSettings() {
    return new QSettings(QString::fromLatin1(kSettingsKey), QString::fromLatin1(kAppTitle));
}

ShellSettings::ShellSettings() : codePageName_(kDefaultCodePage) {
    for (int i = 0; i < kPortCount; ++i) ports_[static_cast<size_t>(i)] = DefaultPortDevice(i);
}

QString ShellSettings::DefaultPortDevice(int index) {
    return QStringLiteral("/dev/ttyS%1").arg(index);
}

void ShellSettings::Load() {
    std::unique_ptr<QSettings> settings(NewAppSettings());
    settings->beginGroup(kGroup);
    for (int i = 0; i < kPortCount; ++i) {
        const QString device = settings->value(QStringLiteral("COM%1").arg(i + 1)).toString();
        if (!device.isEmpty()) ports_[static_cast<size_t>(i)] = device;
    }
    // A stored name the core no longer knows falls back to the default.
    if (!setCodePageName(settings->value(QStringLiteral("CodePage")).toString())) {
        codePageName_ = kDefaultCodePage;
    }
}

void ShellSettings::Store() const {
    std::unique_ptr<QSettings> settings(NewAppSettings());
    settings->beginGroup(kGroup);
    for (int i = 0; i < kPortCount; ++i) {
        settings->setValue(QStringLiteral("COM%1").arg(i + 1), ports_[static_cast<size_t>(i)]);
    }
    settings->setValue(QStringLiteral("CodePage"), codePageName_);
}

QString ShellSettings::portDevice(int index) const {
    if (index < 0 || index >= kPortCount) return {};
    return ports_[static_cast<size_t>(index)];
}

void ShellSettings::setPortDevice(int index, const QString& device) {
    if (index < 0 || index >= kPortCount) return;
    ports_[static_cast<size_t>(index)] =
        device.trimmed().isEmpty() ? DefaultPortDevice(index) : device.trimmed();
}

bool ShellSettings::setCodePageName(const QString& name) {
    const QString upper = name.trimmed().toUpper();
    if (upper.isEmpty() || !CodePage::Named(upper.toStdString())) return false;
    codePageName_ = upper;
    return true;
}

QStringList ShellSettings::KnownCodePages() {
    return {QStringLiteral("CP949"), QStringLiteral("CP936"),  QStringLiteral("CP950"),
            QStringLiteral("CP932"), QStringLiteral("CP1252"), QStringLiteral("LATIN1")};
}

CodePage ShellSettings::codePage() const {
    return CodePage::Named(codePageName_.toStdString()).value_or(CodePage());
}

QString ShellSettings::DecodeName(const char* bytes, qsizetype length) const {
    // Qt decodes the double-byte code pages through ICU here; a name it does
    // not know shows as Latin-1 rather than not at all.
    QStringDecoder decoder(codePageName_.toLatin1().constData());
    if (!decoder.isValid()) return QString::fromLatin1(bytes, length);
    return decoder.decode(QByteArrayView(bytes, length));
}

}  // namespace sonvik
