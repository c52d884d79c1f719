// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// Tools -> "Update Transponders..." over the model-5 example: the list
// chosen in the file dialog, the dialog answered by its hook, the update as
// one undo step with its report in the status bar, and a refused list.
#include <QAction>
#include <QCheckBox>
#include <QStatusBar>
#include <QTableView>
#include <span>
#include <vector>

#include "database/TransponderUpdate.h"
#include "shell/Document.h"
#include "shell/EditingPages.h"
#include "shell/MainWindow.h"
#include "shell/ShellDialogs.h"
#include "shell/Translations.h"
#include "shell/UpdateTranspondersCommand.h"
#include "tests/shell/ShellFixture.h"
#include "ui/logic/CommandIds.h"
#include "ui/qt/TransponderUpdateDialog.h"

namespace sonvik::testing {
namespace {

// Astra 19.2°E: 11744 is 11745 now, 12603 V is new, 10744 is missing. Thor
// 0.8°W keeps 10778 and misses two. The example's other satellites have no entry.
constexpr char kList[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<satellites>
	<sat name="19.2E Astra 1KR/1L/1M/1N" flags="1" position="192">
		<transponder frequency="11494000" symbol_rate="22000000" polarization="0"/>
		<transponder frequency="11745000" symbol_rate="22000000" polarization="0"/>
		<transponder frequency="12188000" symbol_rate="27500000" polarization="0"/>
		<transponder frequency="12603000" symbol_rate="22000000" polarization="1"/>
	</sat>
	<sat name="0.8W Thor 5/6/7" position="-8">
		<transponder frequency="10778000" symbol_rate="30000000" polarization="1"/>
	</sat>
</satellites>
)";

// Every test starts on the model-5 example file with the editing pages installed.
class UpdateTranspondersTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        InstallEditingPages();
        ASSERT_TRUE(Start({QStringLiteral(SONVIK_BINARY_DIR "/examples/example-model5.ird")}));
    }
    std::vector<uint8_t> Records() const {
        // Copies the database's record bytes into a vector, so a snapshot taken before a change
        // can be compared with the bytes after it or after an undo.
        const std::span<const uint8_t> bytes = RecordBytes(doc().database());
        return {bytes.begin(), bytes.end()};
    }
    QString WriteList(const QByteArray& xml) {
        const QString path = Path(QStringLiteral("satellites.xml"));
        // A failed write is recorded as a failure, but the path is still returned so the test goes
        // on.
        EXPECT_TRUE(WriteAll(path, xml));
        return path;
    }
};

TEST_F(UpdateTranspondersTest, ToolsMenuShowsTheDialogAndAppliesOneStepThatUndoes) {
    QAction* item = frame().action(cmd::kUpdateTransponders);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "Update Transponders...");
    const std::vector<uint8_t> before = Records();
    const int programs = doc().database().programCount;

    // The next file dialog returns this path instead of asking the user.
    ShellFileDialog::setNextFileName(WriteList(kList));
    QString preset;
    // The hook answers the dialog in place of a user. It reads column 1 of the first row, ticks
    // the remove-missing box and returns true to accept.
    UpdateTranspondersCommand::setNextAnswer([&](TransponderUpdateDialog& dialog) {
        preset = dialog.table()->model()->index(0, 1).data().toString();
        dialog.removeMissingBox()->setChecked(true);
        return true;
    });
    item->trigger();
    EXPECT_EQ(ShellFileDialog::lastTitle(), "Update Transponders");
    // The first satellite of the list is preset in the dialog's table.
    EXPECT_EQ(preset, "19.2E Astra 1KR/1L/1M/1N");
    // Traced from the list above: Astra's 11744 becomes 11745 (1 updated), 12603 V is added, and
    // Astra's 10744 plus Thor's two missing transponders make 3 removed. Because remove-missing
    // was ticked, their 9 programs go too.
    EXPECT_EQ(frame().statusBar()->currentMessage(),
              "2 satellites updated: 1 transponder updated, 1 added, 3 removed (9 programs).");
    EXPECT_EQ(doc().database().programCount, programs - 9);
    EXPECT_EQ(doc().core().history().UndoName(), "Update Transponders");
    // The update reports in the status bar only; no message is shown.
    EXPECT_TRUE(Shown().isEmpty());

    // A single undo must restore the record bytes exactly, which proves the update was one step.
    ASSERT_TRUE(doc().core().Undo());
    EXPECT_EQ(Records(), before);
}

TEST_F(UpdateTranspondersTest, ARefusedListNamesItsLinesAndChangesNothing) {
    const std::vector<uint8_t> before = Records();
    ShellFileDialog::setNextFileName(
        WriteList("<satellites>\n"
                  "<sat name=\"19.2E Astra\" position=\"192\"/>\n"
                  "<sat name=\"13.0E\" position=\"13.0\"/>\n"
                  "<sat name=\"none\"/>\n"
                  "</satellites>\n"));
    bool dialogShown = false;
    // This only records whether the dialog was reached; a refused list must stop before it.
    UpdateTranspondersCommand::setNextAnswer([&](TransponderUpdateDialog&) {
        dialogShown = true;
        return true;
    });
    frame().OnCommand(cmd::kUpdateTransponders);
    EXPECT_FALSE(dialogShown);
    const QStringList shown = Shown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("The transponder list cannot be used."))
        << shown[0].toStdString();
    EXPECT_TRUE(
        shown[0].contains("line 3: <sat> without a numeric position\n"
                          "line 4: <sat> without a numeric position"))
        << shown[0].toStdString();
    EXPECT_EQ(Records(), before);
    // The history has no step, so nothing can be undone.
    EXPECT_EQ(doc().core().history().StepCount(), 0u);
    // The hook was never used here, so it is cleared so that it cannot answer a later test's
    // dialog.
    UpdateTranspondersCommand::setNextAnswer(nullptr);
}

// The report's counts each take their language's form; irdtool, with no
// translator, prints them as written.
struct ReportText {
    const char* language;
    int n;
    const char* summary;
    const char* removed;
};

constexpr ReportText kReportTexts[] = {
    {"en", 1, "Read 1 satellite, 1 transponder (1 skipped, 1 duplicate dropped)",
     "0 updated, 0 unchanged, 0 added, 1 removed (1 program)"},
    {"en", 2, "Read 2 satellites, 2 transponders (2 skipped, 2 duplicates dropped)",
     "0 updated, 0 unchanged, 0 added, 2 removed (2 programs)"},
    {"de", 1, "1 Satelliten, 1 Transponder gelesen (1 übersprungen, 1 Duplikat verworfen)",
     "0 aktualisiert, 0 unverändert, 0 hinzugefügt, 1 entfernt (1 Programm)"},
    {"de", 2, "2 Satelliten, 2 Transponder gelesen (2 übersprungen, 2 Duplikate verworfen)",
     "0 aktualisiert, 0 unverändert, 0 hinzugefügt, 2 entfernt (2 Programme)"},
    {"ko", 2, "위성 2개, 트랜스폰더 2개 읽음 (2개 건너뜀, 중복 2개 버림)",
     "0개 업데이트, 0개 그대로, 0개 추가, 2개 삭제 (프로그램 2개)"},
};

// Each row sets every count to n and checks both report texts under that language's translator.
TEST(UpdateTranspondersReport, CountsTakeTheirLanguagesForm) {
    for (const ReportText& c : kReportTexts) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.n));
        ASSERT_TRUE(InstallTranslations(QString::fromLatin1(c.language)));
        TransponderList list;
        // The chained assignment gives all four list counts the same value n.
        list.satelliteElements = list.transponders = list.skipped = list.duplicates = c.n;
        SatelliteUpdate plan;
        // The missing transponder count and the missing program count are both n, which is where
        // the "removed" figures come from.
        plan.missing = plan.missingPrograms = c.n;
        EXPECT_EQ(ListSummaryText(list), c.summary);
        EXPECT_EQ(SatelliteUpdateText(plan, true), c.removed);
    }
    // English is reinstalled for the tests that follow.
    InstallTranslations(QStringLiteral("en"));
}

}  // namespace
}  // namespace sonvik::testing
