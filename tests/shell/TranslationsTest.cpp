// The editor in each of its languages, and the translation files complete:
// every text translated, its placeholders kept.
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTabWidget>
#include <QXmlStreamReader>
#include <memory>

#include "database/Texts.h"
#include "shell/EditingPages.h"
#include "shell/MainWindow.h"
#include "shell/ShellSettings.h"
#include "shell/Translations.h"
#include "tests/shell/ShellFixture.h"

namespace sonvik::testing {
namespace {

class TranslationsTest : public ShellTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        InstallEditingPages();
    }
    void TearDown() override {
        ShellTest::TearDown();
        InstallTranslations(QStringLiteral("en"));
    }

    // The texts a user sees first: the menu titles, the page tabs and the labels.
    QStringList Seen() const {
        QStringList seen;
        for (QAction* menu : frame().menuBar()->actions()) seen << menu->text();
        for (QTabWidget* tabs : frame().findChildren<QTabWidget*>()) {
            for (int i = 0; i < tabs->count(); ++i) seen << tabs->tabText(i);
        }
        for (QLabel* label : frame().findChildren<QLabel*>()) seen << label->text();
        return seen;
    }
};

struct Expected {
    const char* language;
    const char* fileMenu;
    const char* pageTab;
    const char* statusText;  // a text of the Qt-free core
};

constexpr Expected kExpected[] = {
    {"en", "&File", "Satellite/Transponder", "The file could not be read."},
    {"de", "&Datei", "Satellit/Transponder", "Die Datei konnte nicht gelesen werden."},
    {"ko", "파일(&F)", "위성/트랜스폰더", "파일을 읽을 수 없습니다."},
};

TEST_F(TranslationsTest, TheEditorStartsInEachLanguageTheSettingsChoose) {
    for (const Expected& expected : kExpected) {
        SCOPED_TRACE(expected.language);
        {
            std::unique_ptr<QSettings> settings(NewAppSettings());
            settings->setValue(QStringLiteral("Platform/Language"),
                               QString::fromLatin1(expected.language));
        }
        ASSERT_TRUE(Start({MakeFile("three.ird", 3)}));
        const QStringList seen = Seen();
        EXPECT_EQ(seen.value(0), QString::fromUtf8(expected.fileMenu));
        EXPECT_TRUE(seen.contains(QString::fromUtf8(expected.pageTab)))
            << seen.join(u'|').toStdString();
        EXPECT_EQ(Translate("The file could not be read."), expected.statusText);
        app_.reset();
    }
}

TEST(LanguageChoice, TheSettingWinsThenTheSystemThenEnglish) {
    const struct {
        const char* setting;
        QStringList system;
        const char* chosen;
    } cases[] = {
        {"de", {"ko-KR"}, "de"},
        {"", {"ko-KR", "de-DE"}, "ko"},
        {"", {"fr-FR", "de_AT"}, "de"},
        {"", {"fr-FR"}, "en"},
        {"xx", {}, "en"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ResolveLanguage(QString::fromLatin1(c.setting), c.system),
                  QString::fromLatin1(c.chosen))
            << c.setting << " " << c.system.join(u',').toStdString();
    }
}

QSet<QString> Placeholders(const QString& text) {
    QSet<QString> found;
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found.insert(match.captured());
    return found;
}

class TranslationFile : public ::testing::TestWithParam<const char*> {};

TEST_P(TranslationFile, EveryTextIsTranslatedWithItsPlaceholders) {
    QFile file(QStringLiteral(SONVIK_TS_DIR "/sonvik2_%1.ts").arg(QLatin1String(GetParam())));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QXmlStreamReader xml(&file);
    QString source;
    int messages = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            ++messages;
            const QString state = xml.attributes().value(QStringLiteral("type")).toString();
            const QString translation = xml.readElementText();
            EXPECT_TRUE(state.isEmpty()) << state.toStdString() << ": " << source.toStdString();
            EXPECT_FALSE(translation.isEmpty()) << source.toStdString();
            EXPECT_EQ(Placeholders(translation), Placeholders(source))
                << source.toStdString() << " -> " << translation.toStdString();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_GT(messages, 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationFile, ::testing::Values("de", "ko"));

}  // namespace
}  // namespace sonvik::testing
