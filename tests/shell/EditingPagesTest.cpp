// The editor's real pages inside the shell's sheet: filled on load, page
// commands routed to them, their edits marking the document modified.
#include <QTreeWidget>

#include "shell/CommandIds.h"
#include "shell/EditingPages.h"
#include "shell/MainFrame.h"
#include "shell/Sheet.h"
#include "shell/Sonvik2Doc.h"
#include "shell/Sonvik2View.h"
#include "tests/shell/ShellFixture.h"

namespace sonvik::testing {
namespace {

class EditingPagesTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        InstallEditingPages();
    }

    QTreeWidget* SatelliteList() const {
        for (auto* tree : frame().view()->sheet()->findChildren<QTreeWidget*>()) {
            if (tree->property("controlId").toInt() == 1003) return tree;
        }
        return nullptr;
    }
};

TEST_F(EditingPagesTest, LoadFillsThePagesAndDeletingMarksTheDocumentModified) {
    ASSERT_TRUE(Start({MakeFile("three.ird", 3)}));
    QTreeWidget* satellites = SatelliteList();
    ASSERT_NE(satellites, nullptr);
    ASSERT_EQ(satellites->topLevelItemCount(), 3);
    EXPECT_EQ(satellites->topLevelItem(1)->text(0), "[B]");
    EXPECT_FALSE(doc().IsModified());

    // "Delete Satellite" through the main window reaches the page.
    frame().OnCommand(cmd::kDeleteSatellite);
    EXPECT_EQ(doc().database().satelliteCount, 2);
    EXPECT_EQ(SatelliteList()->topLevelItemCount(), 2);
    EXPECT_TRUE(doc().IsModified());
}

}  // namespace
}  // namespace sonvik::testing
