// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// Every page and dialog of the editor as a screen reader meets it, over the
// model-5 example: each control the keyboard reaches has a name, and each
// list shown has one item for every row and column it shows, each with a
// place on the screen. A new dialog is one more line in kSurfaces.
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QListView>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QTableView>
#include <QTest>
#include <QTreeView>
#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "shell/AboutDialog.h"
#include "shell/ConvertModelDialog.h"
#include "shell/Document.h"
#include "shell/EditingPages.h"
#include "shell/MainView.h"
#include "shell/MainWindow.h"
#include "shell/SettingsDialog.h"
#include "shell/Sheet.h"
#include "shell/ShellDialogs.h"
#include "tests/shell/ShellFixture.h"
#include "text/CodePageTextCodec.h"
#include "ui/logic/CommandIds.h"
#include "ui/logic/DuplicatesDialogLogic.h"
#include "ui/logic/EditProgramsDialogLogic.h"
#include "ui/logic/EntryDialogLogic.h"
#include "ui/logic/ImportDialogLogic.h"
#include "ui/logic/ReplaceNamesDialogLogic.h"
#include "ui/logic/TransponderUpdateDialogLogic.h"
#include "ui/qt/CompareWindow.h"
#include "ui/qt/DuplicatesDialog.h"
#include "ui/qt/EditProgramsDialog.h"
#include "ui/qt/EntryDialogs.h"
#include "ui/qt/ImportDialog.h"
#include "ui/qt/QtControls.h"
#include "ui/qt/ReplaceNamesDialog.h"
#include "ui/qt/TransponderUpdateDialog.h"
#include "ui/transfer/PortSettingDialog.h"
#include "ui/transfer/ReceiveDialog.h"
#include "ui/transfer/SendDialog.h"

namespace sonvik::testing {
namespace {

// Declared ahead so Surface's std::function and the lambdas in kSurfaces can name the fixture
// before its definition.
class AccessibilityTest;

// One parameter of the suite. name also becomes the test's name, so each must be unique and made
// only of letters, digits or underscores.
struct Surface {
    const char* name;
    // Makes the window to look at; the test keeps what it makes to the end.
    std::function<QWidget*(AccessibilityTest&)> open;
};

// googletest prints a parameter through PrintTo in failure output; without it the Surface would
// appear as raw bytes.
void PrintTo(const Surface& surface, std::ostream* os) {
    *os << surface.name;
}

class AccessibilityTest : public ShellTest, public ::testing::WithParamInterface<Surface> {
public:
    void SetUp() override {
        ShellTest::SetUp();
        InstallEditingPages();
        // Each surface is opened over the loaded example. The program check makes sure its lists
        // have rows for the item counts to test.
        ASSERT_TRUE(Start({QStringLiteral(SONVIK_BINARY_DIR "/examples/example-model5.ird")}));
        ASSERT_GT(doc().database().programCount, 0);
        // The codec reads the document's code page, and the message service is parented to the
        // main window. Both are shared by the surfaces' lambdas.
        codec_ = std::make_unique<CodePageTextCodec>(&doc().core().codePage());
        messages_ = std::make_unique<QtMessageService>(&frame());
    }
    // Dialogs are destroyed before the logic objects and printers in kept_ that they refer to, and
    // both before the shell's own teardown.
    void TearDown() override {
        windows_.clear();
        kept_.clear();
        ShellTest::TearDown();
    }

    // The main window with page `index` of the sheet in front.
    QWidget* MainWindowAt(int index, bool details = false) {
        // Details are switched on before the page is chosen, so the details variant is the one
        // shown.
        if (details) frame().OnCommand(cmd::kViewDetails);
        frame().view()->sheet()->setCurrentIndex(index);
        return &frame();
    }
    // The fixture owns each dialog until TearDown. The plain pointer returned is static_cast back
    // to Dialog by callers that need its own members.
    template <typename Dialog, typename... Args>
    QWidget* Open(Args&&... args) {
        auto dialog = std::make_unique<Dialog>(std::forward<Args>(args)...);
        QWidget* window = dialog.get();
        windows_.push_back(std::move(dialog));
        return window;
    }
    // Keeps what a dialog refers to until the dialog is gone.
    template <typename T, typename... Args>
    T& Keep(Args&&... args) {
        // A shared_ptr<void> made from make_shared<T> still destroys a T, so one vector can keep
        // objects of any type. The reference stays valid until TearDown.
        auto kept = std::make_shared<T>(std::forward<Args>(args)...);
        kept_.push_back(kept);
        return *kept;
    }

    // Accessors the kSurfaces lambdas need, since those lambdas are not members and cannot reach
    // the fixture's private or protected state.
    const ChannelDatabase& db() const { return doc().database(); }
    const CodePageTextCodec& codec() const { return *codec_; }
    QtMessageService& messages() { return *messages_; }
    MainWindow& window() { return frame(); }
    Document& document() { return doc(); }
    Application& app() { return *app_; }

private:
    std::unique_ptr<CodePageTextCodec> codec_;
    std::unique_ptr<QtMessageService> messages_;
    std::vector<std::unique_ptr<QWidget>> windows_;
    std::vector<std::shared_ptr<void>> kept_;
};

// A port path naming no real device, so the transfer dialogs open against nothing.
PortChoice NoPort() {
    PortChoice port;
    port.portName = "/nonexistent/sonvik-port";
    return port;
}

// Swaps the dialog's message box for one that does nothing, so an error the dialog reports never
// shows a modal box that would halt the test.
QWidget* Quiet(TransferDialog* dialog) {
    dialog->setMessageBox([](QWidget*, const QString&) {});
    return dialog;
}

// Each entry builds one window. INSTANTIATE_TEST_SUITE_P turns every entry into its own test.
const Surface kSurfaces[] = {
    {"SatellitePage", [](AccessibilityTest& t) { return t.MainWindowAt(0); }},
    {"ChannelPage", [](AccessibilityTest& t) { return t.MainWindowAt(1); }},
    {"ChannelPageDetails", [](AccessibilityTest& t) { return t.MainWindowAt(1, true); }},
    {"NameDialog",
     [](AccessibilityTest& t) {
         // Keep holds the logic, which the dialog refers to, for as long as the dialog lives.
         return t.Open<NameDialog>(t.Keep<NameDialogLogic>(t.codec()), t.messages(), &t.window());
     }},
    {"TransponderInfoDialog",
     [](AccessibilityTest& t) {
         return t.Open<TransponderInfoDialog>(t.Keep<TransponderInfoDialogLogic>(), t.messages(),
                                              &t.window());
     }},
    {"ProgramInfoDialog",
     [](AccessibilityTest& t) {
         return t.Open<ProgramInfoDialog>(t.Keep<ProgramInfoDialogLogic>(t.db(), t.codec()),
                                          t.messages(), &t.window());
     }},
    {"PositionDialog",
     [](AccessibilityTest& t) {
         return t.Open<PositionDialog>(t.Keep<PositionDialogLogic>(5), t.messages(), &t.window());
     }},
    {"EditProgramsDialog",
     [](AccessibilityTest& t) {
         return t.Open<EditProgramsDialog>(
             t.Keep<EditProgramsDialogLogic>(t.db(), std::vector<int>{0, 1}), &t.window());
     }},
    {"ReplaceNamesDialog",
     [](AccessibilityTest& t) {
         return t.Open<ReplaceNamesDialog>(
             t.Keep<ReplaceNamesDialogLogic>(t.document().core(), t.document().core().codePage()),
             t.messages(), &t.window());
     }},
    {"SettingsDialog",
     [](AccessibilityTest& t) { return t.Open<SettingsDialog>(t.app().settings(), &t.window()); }},
    {"AboutDialog", [](AccessibilityTest& t) { return t.Open<AboutDialog>(&t.window()); }},
    {"ConvertModelDialog",
     [](AccessibilityTest& t) {
         return t.Open<ConvertModelDialog>(t.db().activeModel, &t.window());
     }},
    {"DuplicatesDialog",
     [](AccessibilityTest& t) {
         auto& logic = t.Keep<DuplicatesDialogLogic>(t.db(), t.codec());
         // The example holds no duplicates: one set of two, as the scan reports them.
         if (logic.rows.empty()) {
             logic.rows = {{0, 0, "Alpen Eins", "Astra", "11494 Hor", "101", false},
                           {0, 7, "Alpen Eins", "Astra", "11494 Hor", "101", true}};
         }
         return t.Open<DuplicatesDialog>(logic, &t.window());
     }},
    {"TransponderUpdateDialog",
     [](AccessibilityTest& t) {
         TransponderList list;
         ListedSatellite astra;
         astra.position = 192;
         astra.name = "19.2E Astra 1KR/1L/1M/1N";
         astra.transponders.push_back({0, 11494, 22000, 1, {}});
         list.satellites.push_back(astra);
         list.satelliteElements = 1;
         list.transponders = 1;
         auto& logic = t.Keep<TransponderUpdateDialogLogic>(t.db(), t.codec(), std::move(list));
         return t.Open<TransponderUpdateDialog>(logic, &t.window());
     }},
    {"CompareWindow",
     [](AccessibilityTest& t) {
         // The example against itself with a program renamed and the TV list reversed.
         auto& other = t.Keep<std::unique_ptr<ChannelDatabase>>(MakeChannelDatabase());
         // Assigning through the DatabaseRecords base copies the example's records into the new
         // database.
         static_cast<DatabaseRecords&>(*other) = t.db();
         // Overwriting the first character renames program 0, giving the compare window a
         // difference to list.
         other->programs[0].name[0] = 'X';
         FavoriteGroup& tv = other->groups[kTvListSlot];
         std::reverse(tv.programIndices, tv.programIndices + tv.count);
         auto* window = static_cast<CompareWindow*>(
             t.Open<CompareWindow>(std::make_unique<CodePageTextCodec>(&t.codec().codePage()),
                                   CompareLogic::DocumentSide::kA, &t.window()));
         // Compare fills the window before it is shown, so its lists have rows to check.
         window->Compare(t.db(), *other);
         return window;
     }},
    {"ImportDialog",
     [](AccessibilityTest& t) {
         // The example against itself: every satellite with all its programs here.
         auto& logic = t.Keep<ImportDialogLogic>(t.db(), t.db(), t.codec());
         return t.Open<ImportDialog>(logic, QStringLiteral("example-model5.ird"), &t.window());
     }},
    {"SendDialog",
     [](AccessibilityTest& t) {
         // The source of bytes to send only returns an error.
         auto* send = static_cast<SendDialog*>(t.Open<SendDialog>(
             NoPort(),
             [](std::vector<uint8_t>&) { return Status::Error(StatusCode::kNoDatabase, {}); },
             &t.window()));
         return Quiet(send);
     }},
    {"ReceiveDialog",
     [](AccessibilityTest& t) {
         return Quiet(static_cast<ReceiveDialog*>(t.Open<ReceiveDialog>(NoPort(), &t.window())));
     }},
    {"PortSettingDialog",
     [](AccessibilityTest& t) {
         auto* dialog = static_cast<PortSettingDialog*>(t.Open<PortSettingDialog>(
             QList<SerialDevice>{{"ttyUSB0", "/dev/ttyUSB0", "FT232R USB UART"}}, &t.window()));
         // portIndex 0 selects the only device listed.
         dialog->portIndex = 0;
         dialog->baudIndex = 4;
         return dialog;
     }},
    {"PageSetupDialog",
     [](AccessibilityTest& t) {
         // The dialog needs a QPrinter that outlives it, so Keep holds one. NameControls runs
         // before show, so the check sees the controls as it leaves them.
         QWidget* dialog = t.Open<QPageSetupDialog>(&t.Keep<QPrinter>(), &t.window());
         ShellPrintDialog::NameControls(*dialog);
         return dialog;
     }},
    {"PrintDialog",
     [](AccessibilityTest& t) {
         QWidget* dialog = t.Open<QPrintDialog>(&t.Keep<QPrinter>(), &t.window());
         ShellPrintDialog::NameControls(*dialog);
         return dialog;
     }},
};

// Class and object name, used to say which widget failed.
std::string Describe(const QWidget* w) {
    return std::string(w->metaObject()->className()) + " \"" + w->objectName().toStdString() + "\"";
}

// Only widgets Tab reaches count. A widget that hands its focus to a proxy is skipped, because the
// keyboard lands on the proxy instead.
bool Focusable(const QWidget* w) {
    return (w->focusPolicy() & Qt::TabFocus) && w->focusProxy() == nullptr;
}

// The name a screen reader speaks for a control.
QString SpokenName(QWidget* w) {
    // A widget with no accessible interface gives an empty name, so it fails as unnamed.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    if (iface == nullptr) return {};
    // Here a drop-down's Name is the item it shows, not what it is for.
    const QString name =
        qobject_cast<QComboBox*>(w) ? w->accessibleName() : iface->text(QAccessible::Name);
    // The part inside that takes the keys (an editable drop-down's text field)
    // is announced on its own and needs its own name.
    QAccessibleInterface* inner = iface->focusChild();
    // An editable drop-down passes only if its inner line edit has a name of its own. Otherwise
    // the empty result fails it, whatever the outer name is.
    if (inner != nullptr && inner != iface && qobject_cast<QWidget*>(inner->object()) != nullptr &&
        inner->text(QAccessible::Name).isEmpty()) {
        return {};
    }
    // Trimming makes a name made only of spaces count as empty.
    return name.trimmed();
}

// The rows a view shows: every row of the model, or of a tree those not
// inside a closed branch.
int ShownRows(const QAbstractItemView* view) {
    // indexBelow steps only through expanded rows. A tree with 3 top rows, one open with 2
    // children, counts 5.
    if (const auto* tree = qobject_cast<const QTreeView*>(view)) {
        int rows = 0;
        for (QModelIndex i = tree->model()->index(0, 0); i.isValid(); i = tree->indexBelow(i))
            ++rows;
        return rows;
    }
    // Any other view shows every row under its root index.
    return view->model()->rowCount(view->rootIndex());
}

int ShownColumns(const QAbstractItemView* view) {
    const int columns = view->model()->columnCount(view->rootIndex());
    int shown = 0;
    for (int c = 0; c < columns; ++c) {
        if (const auto* tree = qobject_cast<const QTreeView*>(view)) {
            shown += tree->isColumnHidden(c) ? 0 : 1;
        } else if (const auto* table = qobject_cast<const QTableView*>(view)) {
            shown += table->isColumnHidden(c) ? 0 : 1;
        }
    }
    // A list view shows a single model column, so it counts as one whatever columnCount reports.
    return qobject_cast<const QListView*>(view) ? 1 : shown;
}

// Items are children with a list item, cell or tree item role; header entries are skipped. Each
// item needs a nonempty rectangle, and their number must equal rows times shown columns, such as 4
// rows by 7 shown columns giving 28.
void ExpectRowsAsShown(QAbstractItemView* view) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(view);
    ASSERT_NE(iface, nullptr) << Describe(view);
    int items = 0;
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* item = iface->child(i);
        const QAccessible::Role role = item->role();
        if (role != QAccessible::ListItem && role != QAccessible::Cell &&
            role != QAccessible::TreeItem) {
            continue;  // column and row headers
        }
        ++items;
        EXPECT_FALSE(item->rect().isEmpty())
            << Describe(view) << " item " << i << " \""
            << item->text(QAccessible::Name).toStdString() << "\" has no place on the screen";
    }
    EXPECT_EQ(items, ShownRows(view) * ShownColumns(view)) << Describe(view);
}

TEST_P(AccessibilityTest, EveryControlIsNamedAndEveryListHasItsRows) {
    QWidget* window = GetParam().open(*this);
    ASSERT_NE(window, nullptr);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // Lets pending events run, so layouts and views settle before the accessibility tree is read.
    QApplication::processEvents();

    int controls = 0;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Hidden ones (the other page, a closed drop-down's list) are not met.
        if (!w->isVisible() || w->window() != window) continue;
        // Views are checked whether or not they take focus, so a list that Tab skips still needs
        // its items.
        if (auto* view = qobject_cast<QAbstractItemView*>(w)) ExpectRowsAsShown(view);
        if (!Focusable(w)) continue;
        ++controls;
        EXPECT_FALSE(SpokenName(w).isEmpty())
            << Describe(w) << " has no name, or the field inside it has none";
    }
    // At least one named control guards against a surface that opened an empty window or the wrong
    // one.
    EXPECT_GT(controls, 0);
}

INSTANTIATE_TEST_SUITE_P(Surfaces, AccessibilityTest, ::testing::ValuesIn(kSurfaces),
                         [](const ::testing::TestParamInfo<Surface>& param) {
                             // The suite's test names come from Surface::name.
                             return std::string(param.param.name);
                         });

}  // namespace
}  // namespace sonvik::testing
