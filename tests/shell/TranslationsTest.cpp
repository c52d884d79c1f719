// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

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
#include <string>

#include "database/ReferenceOrder.h"
#include "database/Texts.h"
#include "shell/EditingPages.h"
#include "shell/MainWindow.h"
#include "shell/ShellSettings.h"
#include "shell/Translations.h"
#include "tests/shell/ShellFixture.h"

namespace sonvik::testing {
namespace {

// Shell fixture for the language tests; every test here installs the editing pages, and teardown
// puts English back so a language chosen by one test does not carry over to the next.
class TranslationsTest : public ShellTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The pages are installed before any Start, so the started window has the page tabs that
        // the tests look for among the texts it shows.
        InstallEditingPages();
    }
    void TearDown() override {
        ShellTest::TearDown();
        // Translations are installed for the whole process, so English is reinstalled after the
        // base teardown; later tests compare against English texts.
        InstallTranslations(QStringLiteral("en"));
    }

    // The texts a user sees first: the menu titles, the page tabs and the labels.
    QStringList Seen() const {
        QStringList seen;
        // Menu titles are collected first, so element 0 of the result is the first menu's title,
        // which the language test checks.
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
    const char* openItem;  // an item of the command table, in the File menu
    const char* pageTab;
    const char* statusText;  // a text of the Qt-free core
};

// One row per language: openItem is the first item of the first menu, and statusText is the
// translation of the core text looked up through Translate.
constexpr Expected kExpected[] = {
    {"en", "&File", "&Open...", "Satellite/Transponder", "The file could not be read."},
    {"de", "&Datei", "Ö&ffnen...", "Satellit/Transponder",
     "Die Datei konnte nicht gelesen werden."},
    {"ko", "파일(&F)", "열기(&O)...", "위성/트랜스폰더", "파일을 읽을 수 없습니다."},
};

TEST_F(TranslationsTest, TheEditorStartsInEachLanguageTheSettingsChoose) {
    for (const Expected& expected : kExpected) {
        SCOPED_TRACE(expected.language);
        {
            // The settings object is destroyed at the end of this block, so the chosen language is
            // written before Start reads the settings.
            std::unique_ptr<QSettings> settings(NewAppSettings());
            settings->setValue(QStringLiteral("Platform/Language"),
                               QString::fromLatin1(expected.language));
        }
        // A three-program file is opened so that the pages, and with them their tab texts, exist.
        ASSERT_TRUE(Start({MakeFile("three.ird", 3)}));
        const QStringList seen = Seen();
        EXPECT_EQ(seen.value(0), QString::fromUtf8(expected.fileMenu));
        // The first action of the first menu's drop-down, which for "en" is "&Open...".
        EXPECT_EQ(frame().menuBar()->actions().value(0)->menu()->actions().value(0)->text(),
                  QString::fromUtf8(expected.openItem));
        EXPECT_TRUE(seen.contains(QString::fromUtf8(expected.pageTab)))
            << seen.join(u'|').toStdString();
        // Translate takes the language that Start installed from the setting, not one passed here.
        EXPECT_EQ(Translate("The file could not be read."), expected.statusText);
        // The application is torn down so the next row starts again and reads its own language
        // setting.
        app_.reset();
    }
}

// Worked cases: a supported setting wins even over a system list ("de" over "ko-KR"). With no
// setting, the first system locale whose language part is supported is used, with '-' or '_' as
// the separator: "fr-FR" is passed over and "de_AT" gives "de". No supported entry, or an
// unsupported setting such as "xx" with no system locales, gives "en".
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

// Collects each distinct %1 to %9 as a set, so order and repetition do not matter. %n and %0 are
// not counted, and "%12" yields "%1".
QSet<QString> Placeholders(const QString& text) {
    QSet<QString> found;
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found.insert(match.captured());
    return found;
}

struct TranslationFileCase {
    const char* language;
    // For example, 2 for "de" and 1 for "ko".
    int pluralForms;  // how many forms a text with a count has in the language
};

class TranslationFile : public ::testing::TestWithParam<TranslationFileCase> {};

// The forms of a <translation> with numerus="yes", the reader past its end.
QStringList NumerusForms(QXmlStreamReader& xml) {
    QStringList forms;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"numerusform")
            forms << xml.readElementText();
        else
            xml.skipCurrentElement();
    }
    return forms;
}

// Streams the language's .ts file. Each message's numerus attribute and its source text are
// remembered, and each translation element is then checked against them and counted as one
// message.
TEST_P(TranslationFile, EveryTextIsTranslatedWithItsPlaceholders) {
    const QString language = QLatin1String(GetParam().language);
    // For example "de" opens SONVIK_TS_DIR/sonvik2_de.ts.
    QFile file(QStringLiteral(SONVIK_TS_DIR "/sonvik2_%1.ts").arg(language));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QXmlStreamReader xml(&file);
    QString source;
    bool numerus = false;
    int messages = 0;
    while (!xml.atEnd()) {
        // Only start elements matter; end elements, text and other tokens are skipped.
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"message") {
            // Reset at every message, so a plural flag never carries into the next message.
            numerus = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
        } else if (xml.name() == u"source") {
            // A .ts message lists its source before its translation, so the failure messages below
            // name the right source.
            source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            ++messages;
            const QString state = xml.attributes().value(QStringLiteral("type")).toString();
            // Any type attribute, such as "unfinished" or "vanished", fails; a finished
            // translation has none.
            EXPECT_TRUE(state.isEmpty()) << state.toStdString() << ": " << source.toStdString();
            const QStringList forms =
                numerus ? NumerusForms(xml) : QStringList{xml.readElementText()};
            // A plural message must have exactly the language's number of forms, for example 2 for
            // "de" and 1 for "ko"; any other message has one.
            EXPECT_EQ(forms.size(), numerus ? GetParam().pluralForms : 1) << source.toStdString();
            for (const QString& translation : forms) {
                EXPECT_FALSE(translation.isEmpty()) << source.toStdString();
                // Each form keeps exactly the source's set of numbered placeholders.
                EXPECT_EQ(Placeholders(translation), Placeholders(source))
                    << source.toStdString() << " -> " << translation.toStdString();
            }
            // Only plural messages with at least one form reach the %n checks below.
            if (!numerus || forms.isEmpty()) continue;
            // The form of every count but one shows the number...
            EXPECT_TRUE(forms.last().contains(QStringLiteral("%n"))) << source.toStdString();
            // ...and in English it is the text as written.
            if (language == u"en") {
                EXPECT_EQ(forms.last(), source);
            }
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // At least one message is required, so an empty file does not pass with nothing checked.
    EXPECT_GT(messages, 0);
}

// Each language code is used as the suffix of its test name.
INSTANTIATE_TEST_SUITE_P(Languages, TranslationFile,
                         ::testing::Values(TranslationFileCase{"en", 2},
                                           TranslationFileCase{"de", 2},
                                           TranslationFileCase{"ko", 1}),
                         [](const ::testing::TestParamInfo<TranslationFileCase>& test) {
                             return std::string(test.param.language);
                         });

struct CountText {
    const char* language;
    int n;
    const char* deleted;  // the editor's own text
    const char* placed;   // a text of the Qt-free core
};

// Rows pick counts that reach different forms: English 0 takes the plural form like 21, German 1
// and 2 differ, and Korean has a single form.
constexpr CountText kCountTexts[] = {
    {"en", 1, "1 duplicate program deleted.", "1 of 1 program placed by the reference list"},
    {"en", 0, "0 duplicate programs deleted.", "0 of 0 programs placed by the reference list"},
    {"en", 21, "21 duplicate programs deleted.", "21 of 21 programs placed by the reference list"},
    {"de", 1, "1 doppeltes Programm gelöscht.",
     "1 von 1 Programm nach der Referenzliste eingeordnet"},
    {"de", 2, "2 doppelte Programme gelöscht.",
     "2 von 2 Programmen nach der Referenzliste eingeordnet"},
    {"ko", 1, "중복 프로그램 1개를 삭제했습니다.",
     "프로그램 1개 중 1개를 기준 목록에 따라 배치했습니다"},
    {"ko", 3, "중복 프로그램 3개를 삭제했습니다.",
     "프로그램 3개 중 3개를 기준 목록에 따라 배치했습니다"},
};

// Each row installs its language, then checks one text from the editor and one from the core under
// the same translator.
TEST(PluralForms, ACountTakesItsLanguagesForm) {
    for (const CountText& c : kCountTexts) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.n));
        ASSERT_TRUE(InstallTranslations(QString::fromLatin1(c.language)));
        // The count selects the plural form and replaces %n, for example n = 1 in "en" gives "1
        // duplicate program deleted.".
        EXPECT_EQ(QObject::tr("%n duplicate programs deleted.", nullptr, c.n),
                  QString::fromUtf8(c.deleted));
        // Both counts are n, so the row expects "n of n".
        EXPECT_EQ(OrderResultText({c.n, c.n}), c.placed);
    }
    // English is put back, since this test runs outside the fixture that would otherwise do it.
    InstallTranslations(QStringLiteral("en"));
}

}  // namespace
}  // namespace sonvik::testing
