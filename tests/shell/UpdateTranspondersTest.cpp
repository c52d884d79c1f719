// Tools -> "Update Transponders..." over the model-5 example: the list
// chosen in the file dialog, the dialog answered by its hook, the update as
// one undo step with its report in the status bar, and a refused list.
#include <QAction>
#include <QCheckBox>
#include <QStatusBar>
#include <QTableView>
#include <span>
#include <vector>

#include "shell/Document.h"
#include "shell/EditingPages.h"
#include "shell/MainWindow.h"
#include "shell/ShellDialogs.h"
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

class UpdateTranspondersTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        InstallEditingPages();
        ASSERT_TRUE(Start({QStringLiteral(SONVIK_BINARY_DIR "/examples/example-model5.ird")}));
    }
    std::vector<uint8_t> Records() const {
        const std::span<const uint8_t> bytes = RecordBytes(doc().database());
        return {bytes.begin(), bytes.end()};
    }
    QString WriteList(const QByteArray& xml) {
        const QString path = Path(QStringLiteral("satellites.xml"));
        EXPECT_TRUE(WriteAll(path, xml));
        return path;
    }
};

TEST_F(UpdateTranspondersTest, ToolsMenuShowsTheDialogAndAppliesOneStepThatUndoes) {
    QAction* item = frame().action(cmd::kUpdateTransponders);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "Update Transponders...");
    const std::vector<uint8_t> before = Records();
    const int programs = doc().database().settings.programCount;

    ShellFileDialog::setNextFileName(WriteList(kList));
    QString preset;
    UpdateTranspondersCommand::setNextAnswer([&](TransponderUpdateDialog& dialog) {
        preset = dialog.table()->model()->index(0, 1).data().toString();
        dialog.removeMissingBox()->setChecked(true);
        return true;
    });
    item->trigger();
    EXPECT_EQ(ShellFileDialog::lastTitle(), "Update Transponders");
    EXPECT_EQ(preset, "19.2E Astra 1KR/1L/1M/1N");
    EXPECT_EQ(frame().statusBar()->currentMessage(),
              "Transponders of 2 satellites updated from the list: 1 updated, 1 added, 3 removed "
              "(9 programs).");
    EXPECT_EQ(doc().database().settings.programCount, programs - 9);
    EXPECT_EQ(doc().core().history().UndoName(), "Update Transponders");
    EXPECT_TRUE(Shown().isEmpty());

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
    EXPECT_EQ(doc().core().history().StepCount(), 0u);
    UpdateTranspondersCommand::setNextAnswer(nullptr);
}

}  // namespace
}  // namespace sonvik::testing
