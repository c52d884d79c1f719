// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// File -> "Compare With..." and Edit -> "Changes Since Saved" over the real
// pages: the Compare window's tree, its filter and colours, double-click into
// the pages, and the window following the document's edits and undos.
#include <QApplication>
#include <QBrush>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>
#include <functional>
#include <map>
#include <set>

#include "database/EditOps.h"
#include "shell/CompareCommands.h"
#include "shell/Document.h"
#include "shell/EditingPages.h"
#include "shell/MainView.h"
#include "shell/MainWindow.h"
#include "shell/Sheet.h"
#include "shell/ShellDialogs.h"
#include "tests/database/SmallDatabase.h"
#include "tests/shell/ShellFixture.h"
#include "ui/logic/CommandIds.h"
#include "ui/qt/ChannelPage.h"
#include "ui/qt/CompareWindow.h"

namespace sonvik::testing {
namespace {

using Counts = std::map<QString, int>;

class CompareCommandsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        InstallEditingPages();
    }

    // Writes the tables, then changed by `edit`, as a file of the scratch folder.
    QString WriteDatabase(const QString& name, const SmallTables& tables = TablesToCompare(),
                          const std::function<void(ChannelDatabase&)>& edit = {}) {
        auto db = SmallDatabase(tables);
        if (edit) edit(*db);
        const std::vector<uint8_t> image = FileImageOf(*db);
        const QString path = Path(name);
        EXPECT_TRUE(WriteAll(path, QByteArray(reinterpret_cast<const char*>(image.data()),
                                              static_cast<qsizetype>(image.size()))));
        return path;
    }

    QList<CompareWindow*> Windows() const { return frame().findChildren<CompareWindow*>(); }

    // Each section row's text with its number of items.
    static Counts SectionCounts(const CompareWindow& window) {
        const QAbstractItemModel* model = window.tree()->model();
        Counts counts;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex section = model->index(row, 0);
            counts[section.data().toString()] = model->rowCount(section);
        }
        return counts;
    }

    // The first item of a section whose text begins with `sign`.
    static QModelIndex ItemOf(const CompareWindow& window, const QString& section,
                              const QString& sign) {
        const QAbstractItemModel* model = window.tree()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex s = model->index(row, 0);
            if (!s.data().toString().startsWith(section)) continue;
            for (int i = 0; i < model->rowCount(s); ++i) {
                const QModelIndex item = model->index(i, 0, s);
                if (item.data().toString().startsWith(sign + QLatin1Char(' '))) return item;
            }
        }
        return {};
    }

    static void DoubleClick(CompareWindow& window, const QModelIndex& index) {
        QTreeView* tree = window.tree();
        tree->scrollTo(index);
        const QPoint at = tree->visualRect(index).center();
        // Qt's double-click needs the press that starts it.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    }

    ChannelPage& Channels() const { return *frame().view()->findChildren<ChannelPage*>().front(); }
};

TEST_F(CompareCommandsTest, CompareWithShowsWhatDiffersAndSelectsInThePage) {
    const QString ours = WriteDatabase(QStringLiteral("ours.ird"));
    // Theirs: one program more at the end of the TV list, a PID changed, the
    // Radio list swapped, the group "Sport" gone.
    SmallTables t = TablesToCompare();
    t.programs.push_back({1, 202, "Sport Arena"});
    t.groups[0].entries.push_back(6);
    t.groups[1].entries = {5, 2};
    t.groups.pop_back();
    const QString theirs = WriteDatabase(QStringLiteral("theirs.ird"), t, [](ChannelDatabase& db) {
        db.programs[0].videoPid = 512;
    });
    ASSERT_TRUE(Start({ours}));
    ShellFileDialog::setNextFileName(theirs);
    frame().OnCommand(cmd::kCompareWith);
    ASSERT_EQ(Windows().size(), 1);
    CompareWindow& window = *Windows().front();
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.isModal());
    EXPECT_TRUE(window.windowTitle().contains(QStringLiteral("theirs.ird")));

    EXPECT_EQ(SectionCounts(window), (Counts{{"Programs (2)", 2},
                                             {"List \"TV\" (1)", 1},
                                             {"List \"Radio\" (2)", 2},
                                             {"List \"Sport\" (removed) (1)", 1}}));
    EXPECT_TRUE(window.summary().contains(QStringLiteral("1 program added")))
        << window.summary().toStdString();
    const QModelIndex changed = ItemOf(window, QStringLiteral("Programs"), QStringLiteral("~"));
    ASSERT_TRUE(changed.isValid());
    EXPECT_EQ(changed.data().toString(), QStringLiteral("~ \"Alpen Eins\""));
    ASSERT_EQ(window.tree()->model()->rowCount(changed), 1);
    EXPECT_EQ(window.tree()->model()->index(0, 0, changed).data().toString(),
              QStringLiteral("videoPid: 511 → 512"));
    // Each kind has its sign and its own colour.
    std::map<QString, QRgb> colours;
    for (const auto& [section, sign] : {std::pair{"Programs", "+"},
                                        {"Programs", "~"},
                                        {"List \"Radio\"", "↕"},
                                        {"List \"Sport\"", "−"}}) {
        const QModelIndex item =
            ItemOf(window, QString::fromUtf8(section), QString::fromUtf8(sign));
        ASSERT_TRUE(item.isValid()) << section << ' ' << sign;
        colours[QString::fromUtf8(sign)] =
            item.data(Qt::ForegroundRole).value<QBrush>().color().rgb();
    }
    std::set<QRgb> distinct;
    for (const auto& [sign, colour] : colours) distinct.insert(colour);
    EXPECT_EQ(distinct.size(), 4u);

    // The find field keeps the items that match, their sections with them.
    window.filterField()->setText(QStringLiteral("radio"));
    EXPECT_EQ(SectionCounts(window), (Counts{{"List \"Radio\" (2)", 2}}));
    window.filterField()->setText(QStringLiteral("VIDEOPID"));
    EXPECT_EQ(SectionCounts(window), (Counts{{"Programs (1)", 1}}));
    window.filterField()->clear();

    // A double-click on what our document holds selects it in its page,
    // clearing a find field that hides it.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ChannelPage& page = Channels();
    auto* favoriteFilter = page.findChild<QLineEdit*>(QStringLiteral("favoriteFilter"));
    ASSERT_NE(favoriteFilter, nullptr);
    favoriteFilter->setText(QStringLiteral("news"));
    DoubleClick(window, ItemOf(window, QStringLiteral("List \"Sport\""), QStringLiteral("−")));
    Sheet* sheet = frame().view()->sheet();
    EXPECT_EQ(sheet->currentIndex(), 1);
    EXPECT_EQ(favoriteFilter->text(), QString());
    EXPECT_EQ(page.logic().curGroup, 4);
    EXPECT_EQ(page.logic().activeList, ChannelPageLogic::kFavoriteList);
    EXPECT_EQ(page.logic().shownProgram, 4);

    sheet->setCurrentIndex(0);
    DoubleClick(window, ItemOf(window, QStringLiteral("Programs"), QStringLiteral("~")));
    EXPECT_EQ(sheet->currentIndex(), 1);
    EXPECT_EQ(page.logic().activeList, ChannelPageLogic::kChannelList);
    EXPECT_EQ(page.logic().shownProgram, 0);
    // What only the other file holds has no place in ours: nothing moves.
    sheet->setCurrentIndex(0);
    DoubleClick(window, ItemOf(window, QStringLiteral("Programs"), QStringLiteral("+")));
    EXPECT_EQ(sheet->currentIndex(), 0);
}

TEST_F(CompareCommandsTest, ChangesSinceSavedFollowsAnEditAndItsUndo) {
    ASSERT_TRUE(Start({WriteDatabase(QStringLiteral("ours.ird"))}));
    frame().OnCommand(cmd::kChangesSinceSaved);
    ASSERT_EQ(Windows().size(), 1);
    CompareWindow& window = *Windows().front();
    EXPECT_EQ(SectionCounts(window), Counts{});
    EXPECT_EQ(window.summary(), QStringLiteral("No differences."));

    ASSERT_TRUE(doc()
                    .core()
                    .Apply("Delete", [](ChannelDatabase& db) { return DeleteProgram(db, 5); })
                    .changed());
    doc().ReloadPages();
    // Compared again once the edit's events are through.
    QTRY_COMPARE(SectionCounts(window), (Counts{{"Programs (1)", 1}, {"List \"Radio\" (1)", 1}}));
    EXPECT_EQ(ItemOf(window, QStringLiteral("Programs"), QStringLiteral("−")).data().toString(),
              QStringLiteral("− \"Jazz Radio\" (Hotbird 10992 Ver, service ID 302)"));

    doc().Undo();
    QTRY_COMPARE(SectionCounts(window), Counts{});
    EXPECT_EQ(window.summary(), QStringLiteral("No differences."));
    doc().Redo();
    QTRY_COMPARE(SectionCounts(window).size(), 2u);

    // The command shows the one window again rather than a second one.
    frame().OnCommand(cmd::kChangesSinceSaved);
    EXPECT_EQ(Windows().size(), 1);
    // Saved: nothing differs from the saved state any more.
    doc().SetModifiedFlag(false);
    QTRY_COMPARE(SectionCounts(window), Counts{});
}

}  // namespace
}  // namespace sonvik::testing
