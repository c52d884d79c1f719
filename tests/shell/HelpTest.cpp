// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// Help -> "Sonvik2 Help": the guide speaks of every menu item the editor
// has, and F1 opens the guide that belongs to the program, or says where it
// looked.
#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QUrl>

#include "shell/EditingPages.h"
#include "shell/HelpCommands.h"
#include "shell/MainWindow.h"
#include "tests/shell/ShellFixture.h"
#include "ui/logic/CommandIds.h"

namespace sonvik::testing {
namespace {

// Takes the URLs the editor asks the desktop to open, so no browser starts.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void Open(const QUrl& url) { opened.append(url); }
};

class HelpTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher_, "Open");
    }
    void TearDown() override {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        HelpCommands::setProgramFolder(QString());
        ShellTest::TearDown();
    }
    // Writes a guide at `relative` under the scratch folder.
    QString PutGuide(const QString& relative) {
        const QString path = Path(relative);
        EXPECT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        EXPECT_TRUE(WriteAll(path, "<!DOCTYPE html>"));
        return path;
    }

    UrlCatcher catcher_;
};

// An item's text as a sentence of the guide names it: without the "&" that
// marks its access key, and without the "..." that only says a dialog
// follows, so the guide may name the item with or without it.
QString Spoken(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    if (text.endsWith(QStringLiteral("..."))) text.chop(3);
    return text.trimmed();
}

// Every item of `menu` and its submenus, the submenus' own titles included,
// but no separators and no recent files (their text is a path that comes
// and goes).
void CollectItems(const QMenu& menu, QStringList& items) {
    for (const QAction* action : menu.actions()) {
        const int id = action->property(cmd::kProperty).toInt();
        if (action->isSeparator() || (id >= cmd::kFileMru1 && id < cmd::kFileMru1 + 4)) continue;
        items.append(Spoken(action->text()));
        if (action->menu()) CollectItems(*action->menu(), items);
    }
}

TEST_F(HelpTest, GuideNamesEveryMenuItem) {
    // The real pages, over a real database, so their popups are there too.
    InstallEditingPages();
    ASSERT_TRUE(Start({QStringLiteral(SONVIK_BINARY_DIR "/examples/example-model5.ird")}));
    QStringList items;
    for (const QAction* top : frame().menuBar()->actions()) {
        items.append(Spoken(top->text()));
        if (top->menu()) CollectItems(*top->menu(), items);
    }
    const int menuBarItems = static_cast<int>(items.size());
    // The pages' popup menus are children of the pages, not of the menu bar.
    for (const QMenu* popup : frame().findChildren<QMenu*>()) {
        if (!popup->menuAction()->associatedObjects().isEmpty())
            continue;  // a submenu or the bar's
        CollectItems(*popup, items);
    }
    ASSERT_GT(items.size(), menuBarItems) << "no popup menu of the pages was found";
    for (const char* known :
         {"File", "Export", "Undo", "Sonvik2 Help", "Add Satellite", "Sort", "By Service ID"}) {
        EXPECT_TRUE(items.contains(QString::fromLatin1(known))) << known << " was not walked";
    }

    QFile file(QStringLiteral(SONVIK_SOURCE_DIR "/docs/guide.md"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Line breaks of the Markdown fall anywhere, inside an item's name too.
    const QString guide = QString::fromUtf8(file.readAll()).simplified();
    QStringList missing;
    for (const QString& item : items) {
        if (!guide.contains(item) && !missing.contains(item)) missing.append(item);
    }
    EXPECT_TRUE(missing.isEmpty())
        << "docs/guide.md does not mention: " << missing.join(QStringLiteral(", ")).toStdString();
}

TEST_F(HelpTest, GuideIsLookedForInstalledThenInTheBuild) {
    const QString installedBin = Path(QStringLiteral("usr/bin"));
    const QString installed = Path(QStringLiteral("usr/share/doc/sonvik2/guide.html"));
    const QString buildBin = Path(QStringLiteral("build/bin"));
    const QString built = Path(QStringLiteral("build/docs/guide.html"));
    EXPECT_EQ(HelpCommands::FindGuide(installedBin), QString());

    PutGuide(QStringLiteral("usr/share/doc/sonvik2/guide.html"));
    PutGuide(QStringLiteral("build/docs/guide.html"));
    EXPECT_EQ(HelpCommands::FindGuide(installedBin), installed);
    EXPECT_EQ(HelpCommands::FindGuide(buildBin), built);
    // Both beside one program: the installed one, which came with it.
    PutGuide(QStringLiteral("usr/docs/guide.html"));
    EXPECT_EQ(HelpCommands::FindGuide(installedBin), installed);
    // A folder named like the guide is no guide.
    QFile::remove(built);
    ASSERT_TRUE(QDir().mkpath(built));
    EXPECT_EQ(HelpCommands::FindGuide(buildBin), QString());
}

TEST_F(HelpTest, TheBuildsOwnGuideIsFoundBesideItsPrograms) {
    // The test runs from <build>/bin, as the editor does from the build.
    EXPECT_EQ(HelpCommands::FindGuide(QCoreApplication::applicationDirPath()),
              QStringLiteral(SONVIK_BINARY_DIR "/docs/guide.html"));
}

TEST_F(HelpTest, F1OpensTheGuideInTheBrowser) {
    ASSERT_TRUE(Start());
    const QString guide = PutGuide(QStringLiteral("prefix/share/doc/sonvik2/guide.html"));
    HelpCommands::setProgramFolder(Path(QStringLiteral("prefix/bin")));
    QAction* help = frame().action(cmd::kHelpGuide);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->shortcut(), QKeySequence(Qt::Key_F1));
    help->trigger();
    EXPECT_EQ(catcher_.opened, QList<QUrl>{QUrl::fromLocalFile(guide)});
    EXPECT_EQ(Shown(), QStringList());
}

TEST_F(HelpTest, WithoutAGuideItSaysWhereItLooked) {
    ASSERT_TRUE(Start());
    HelpCommands::setProgramFolder(Path(QStringLiteral("prefix/bin")));
    frame().action(cmd::kHelpGuide)->trigger();
    EXPECT_TRUE(catcher_.opened.isEmpty());
    const QStringList shown = Shown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("The user's guide was not found.")))
        << shown[0].toStdString();
    EXPECT_TRUE(shown[0].contains(Path(QStringLiteral("prefix/share/doc/sonvik2/guide.html"))))
        << shown[0].toStdString();
}

}  // namespace
}  // namespace sonvik::testing

#include "HelpTest.moc"
