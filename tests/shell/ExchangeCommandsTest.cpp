// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// File -> Convert To Model, Apply Order From, Export, Print and its preview
// and set-up, driven through the main window's commands with the dialogs
// answered by their test hooks.
#include <QAction>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTreeWidget>
#include <cstring>
#include <string>

#include "database/ModelImage.h"
#include "export/Csv.h"
#include "shell/ConvertModelDialog.h"
#include "shell/Document.h"
#include "shell/ExchangeCommands.h"
#include "shell/MainWindow.h"
#include "shell/PrintedLists.h"
#include "shell/ShellDialogs.h"
#include "tests/common/EmptyDatabase.h"
#include "tests/shell/ShellFixture.h"
#include "ui/logic/CommandIds.h"

namespace sonvik::testing {
namespace {

// Builds channel databases in memory, writes them as model images under the scratch folder, and
// drives the main window's exchange commands against them. The checks cover the document, the undo
// text, the status bar, the pages' refresh log and any message box shown. No dialog blocks. Before
// each OnCommand, the next model, file name or print answer is queued through a static test hook,
// so each hook must be set before the command that uses it. Print answers send the output to PDF
// files, and the test counts the page objects in those files. SetName zero-fills a fixed byte
// field and then copies at most `length` bytes of the name, so a name that fills the field has no
// terminator. The last test checks PlanPages on its own by spelling each planned page as letters.
void SetName(uint8_t* field, size_t length, const std::string& name) {
    std::memset(field, 0, length);
    std::memcpy(field, name.data(), std::min(length, name.size()));
}

// One satellite named `satellite`, three transponders, `programs` programs
// P0, P1, ... each with its own service ID, all of them in the TV list in
// order, none in the Radio list, and a favourite group "Fav" holding P1, P0.
std::unique_ptr<ChannelDatabase> ListsDatabase(ModelCode code, int programs,
                                               const std::string& satellite = "Astra") {
    auto db = EmptyDatabase(code);
    SetName(db->satellites[0].name, kSatelliteNameLength, satellite);
    // Frequencies are 11000, 11001 and 11002, and polarizations alternate 0, 1, 0. Program p sits
    // on transponder p % 3, so P4 is on transponder 1.
    for (size_t t = 0; t < 3; ++t) {
        db->transponders[t].frequencyMhz = static_cast<uint16_t>(11000 + t);
        db->transponders[t].setPolarization(static_cast<uint32_t>(t % 2));
    }
    // Groups 0 to 3 are named TV, Radio, All and Fav below. The loop fills only groups 0 and 2,
    // and Radio's count is never set here.
    FavoriteGroup* lists = db->groups.data();
    for (int p = 0; p < programs; ++p) {
        ProgramRecord& program = db->programs[static_cast<size_t>(p)];
        // Appended, not "P" + ...: GCC 12 misreads that at -O3 as an overlapping copy.
        std::string name = "P";
        name += std::to_string(p);
        SetName(program.name, kProgramNameLength, name);
        program.setTransponderIndex(static_cast<uint32_t>(p % 3));
        program.serviceId = static_cast<uint16_t>(100 + p);
        lists[0].programIndices[p] = static_cast<uint16_t>(p);
        lists[2].programIndices[p] = static_cast<uint16_t>(p);
    }
    // The chained assignment gives TV and All the same count.
    lists[0].count = lists[2].count = static_cast<uint16_t>(programs);
    // Fav lists P1 before P0, the reverse of the TV order.
    lists[3].count = 2;
    lists[3].programIndices[0] = 1;
    lists[3].programIndices[1] = 0;
    const char* names[] = {"TV", "Radio", "All", "Fav"};
    for (size_t g = 0; g < 4; ++g) SetName(lists[g].name, kGroupNameLength, names[g]);
    // The record counts are set last. Only these counts say how many of the records written above
    // are in use.
    db->satelliteCount = 1;
    db->transponderCount = 3;
    db->programCount = programs;
    db->groupCount = 4;
    return db;
}

std::vector<uint16_t> TvList(const ChannelDatabase& db) {
    // Copies only the first `count` indices of the TV list, so the result can be compared with a
    // plain vector.
    return {db.groups[0].programIndices, db.groups[0].programIndices + db.groups[0].count};
}

// The page objects of a PDF file.
int PdfPages(const QString& path) {
    // The negative lookahead skips the "/Type /Pages" tree node, so each page object is counted
    // once. Reading the file as Latin-1 maps every byte to one character, so the binary streams
    // cannot break the text conversion.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    return static_cast<int>(QString::fromLatin1(ReadAll(path)).count(page));
}

// A print dialog answer that sends the printer's output to a PDF file.
ShellPrintDialog::Answer ToPdf(const QString& path) {
    // The path is captured by value because the answer is called later, from inside the print
    // command, after ToPdf has returned.
    return [path](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    };
}

class ExchangeTest : public ShellTest {
protected:
    QString WriteDatabase(const QString& name, ChannelDatabase& db) {
        // BuildImage reports how many bytes of the zeroed work buffer it used, and only that
        // prefix becomes the file.
        std::vector<uint8_t> image(kWorkBufferSize, 0);
        const BuildResult built = BuildImage(db, image, CodePage());
        // This uses EXPECT, not ASSERT, because Google Test's fatal assertions only work in
        // functions that return void.
        EXPECT_TRUE(built.status.ok()) << built.status.message();
        const QString path = Path(name);
        EXPECT_TRUE(WriteAll(path, QByteArray(reinterpret_cast<const char*>(image.data()),
                                              static_cast<qsizetype>(built.length))));
        return path;
    }
    QString StatusText() const { return frame().statusBar()->currentMessage(); }
    QString UndoText() const { return frame().action(cmd::kEditUndo)->text(); }
};

TEST_F(ExchangeTest, ConvertDialogListsTheSevenModelsWithTheCurrentOneMarked) {
    // The dialog is built on its own, with no window and no database, from the current model code
    // alone.
    ConvertModelDialog dialog(kModel300005, nullptr);
    QTreeWidget* list = dialog.modelList();
    ASSERT_EQ(list->topLevelItemCount(), 7);
    QStringList rows;
    for (int r = 0; r < list->topLevelItemCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < list->columnCount(); ++c) cells << list->topLevelItem(r)->text(c);
        rows << cells.join(' ');
    }
    EXPECT_EQ(
        rows,
        (QStringList{"model 5 400 4000 3900 30", "model 0x209 360 4000 3900 30",
                     "model 0x8209 360 4000 3900 25", "model 0x300005 (current) 360 4000 3900 30",
                     "model 0x400005 400 4000 3400 30", "model 0x600005 400 4000 3900 30",
                     "model 0x600009 400 4000 3900 30"}));
    QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    EXPECT_EQ(dialog.chosenModel(), kModel300005);
    EXPECT_FALSE(ok->isEnabled()) << "converting to the model it has changes nothing";
    // Row 4 of the order checked above is model 0x400005.
    list->setCurrentItem(list->topLevelItem(4));
    EXPECT_EQ(dialog.chosenModel(), kModel400005);
    EXPECT_TRUE(ok->isEnabled());
}

TEST_F(ExchangeTest, ConvertIsOneStepAndTheDocumentNeverAgainStandsForItsFile) {
    // 21 bytes of satellite name, which model 5 holds 16 of.
    auto db = ListsDatabase(kModel300005, 3, "Satellite of 21 bytes");
    const QString path = WriteDatabase("a.ird", *db);
    const QByteArray original = ReadAll(path);
    ASSERT_TRUE(Start({path}));
    PageLog().clear();

    // The hook answers the model dialog that the next command would open.
    ExchangeCommands::setNextModel(kModel5);
    frame().OnCommand(cmd::kConvertToModel);
    EXPECT_EQ(doc().database().activeModel, kModel5);
    EXPECT_EQ(doc().database().capacity.maxSatellites, 400u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(doc().database().satellites[0].name)),
              "Satellite of 21 ");
    EXPECT_TRUE(doc().IsModified());
    // The converted document has no path, so the title falls back to the plain program name and
    // Save cannot write over the file.
    EXPECT_EQ(doc().pathName(), "");
    EXPECT_EQ(frame().windowTitle(), "Sonvik2* - Sonvik2N");
    EXPECT_EQ(UndoText(), "&Undo Convert To Model");
    EXPECT_EQ(StatusText(), "Converted to model 5; 1 satellite name was cut to 16 bytes.");
    // Each page is refreshed once, page 0 and then page 1.
    EXPECT_EQ(PageLog(), (std::vector<std::string>{"refresh 0", "refresh 1"}));

    // Save asks for a name (cancelled here) and never writes the original.
    frame().OnCommand(cmd::kFileSave);
    // No next file name was queued, so the Save As dialog returns nothing and the command writes
    // no file.
    EXPECT_EQ(ShellFileDialog::lastTitle(), "Save As");
    // The file's bytes are compared in full, so any rewrite of the original would show here.
    EXPECT_EQ(ReadAll(path), original);

    // Undo brings the model back and rebuilds the pages; the name does not come back.
    PageLog().clear();
    frame().OnCommand(cmd::kEditUndo);
    EXPECT_EQ(doc().database().activeModel, kModel300005);
    EXPECT_EQ(doc().database().capacity.maxSatellites, 360u);
    // Undo returns to the unmodified state but not to the file: pathName stays empty.
    EXPECT_FALSE(doc().IsModified());
    EXPECT_EQ(doc().pathName(), "");
    EXPECT_EQ(frame().windowTitle(), "Sonvik2 - Sonvik2N");
    EXPECT_EQ(PageLog(), (std::vector<std::string>{"refresh 0", "refresh 1"}));
    frame().OnCommand(cmd::kEditRedo);
    EXPECT_EQ(doc().database().activeModel, kModel5);
    EXPECT_TRUE(doc().IsModified());
    // Nothing in the convert, save, undo and redo sequence shows a message box.
    EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(ExchangeTest, ConvertRefusesWhatTheModelCannotHoldAndChangesNothing) {
    // MakeFile gives 400 satellites, more than the 360 that model 0x300005 holds.
    ASSERT_TRUE(Start({MakeFile("big.ird", 400)}));
    ExchangeCommands::setNextModel(kModel300005);
    frame().OnCommand(cmd::kConvertToModel);
    EXPECT_EQ(Shown(), (QStringList{"The database does not fit model 0x300005:\n"
                                    "400 satellites; model 0x300005 holds at most 360"}));
    EXPECT_EQ(doc().database().activeModel, kModel5);
    EXPECT_FALSE(doc().IsModified());
    EXPECT_EQ(doc().title(), "big.ird");
    // A disabled Undo shows that the refusal recorded no step.
    EXPECT_FALSE(frame().action(cmd::kEditUndo)->isEnabled());
}

TEST_F(ExchangeTest, ApplyOrderFromAReferenceOfAnotherModel) {
    auto db = ListsDatabase(kModel5, 3);
    const QString path = WriteDatabase("a.ird", *db);
    auto referenceDb = ListsDatabase(kModel600009, 3);
    // The reference's TV list holds P2 and then P0, and leaves P1 out.
    referenceDb->groups[0].count = 2;
    referenceDb->groups[0].programIndices[0] = 2;
    referenceDb->groups[0].programIndices[1] = 0;
    const QString reference = WriteDatabase("ref.ird", *referenceDb);
    ASSERT_TRUE(Start({path}));
    PageLog().clear();

    ShellFileDialog::setNextFileName(reference);
    frame().OnCommand(cmd::kApplyOrderFrom);
    EXPECT_EQ(ShellFileDialog::lastTitle(), "Apply Order From");
    // The two programs the reference lists come first, in its order, and the unlisted P1 follows:
    // {2, 0, 1}.
    EXPECT_EQ(TvList(doc().database()), (std::vector<uint16_t>{2, 0, 1}));
    // The TV list 2 of 3, the Radio list 0 of 0, "Fav" 2 of 2.
    EXPECT_EQ(StatusText(), "4 of 5 programs placed by the reference list");
    EXPECT_EQ(UndoText(), "&Undo Apply Order");
    // Apply Order reloads both pages, where Convert only refreshes them.
    EXPECT_EQ(PageLog(), (std::vector<std::string>{"reload 0", "reload 1"}));
    // Unlike Convert, the document keeps standing for its file.
    EXPECT_EQ(doc().pathName(), QFileInfo(path).absoluteFilePath());

    // A file that is no database is refused and changes nothing.
    frame().OnCommand(cmd::kEditUndo);
    ASSERT_TRUE(WriteAll(reference, "not a database"));
    ShellFileDialog::setNextFileName(reference);
    frame().OnCommand(cmd::kApplyOrderFrom);
    const QStringList shown = Shown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("The reference list cannot be used.\n\n" + reference + ": "))
        << shown[0].toStdString();
    EXPECT_EQ(TvList(doc().database()), (std::vector<uint16_t>{0, 1, 2}));
    EXPECT_FALSE(doc().IsModified());
}

TEST_F(ExchangeTest, ExportWritesTheProgramsCsvOrSaysWhyNot) {
    auto db = ListsDatabase(kModel5, 3);
    ASSERT_TRUE(Start({WriteDatabase("a.ird", *db)}));

    // A name without an extension gets ".csv".
    ShellFileDialog::setNextFileName(Path("programs"));
    frame().OnCommand(cmd::kFileExport);
    EXPECT_EQ(ShellFileDialog::lastTitle(), "Export");
    std::string expected;
    // The expected text comes from the same exporter with the document's own code page, so only
    // the command's file handling is under test.
    ASSERT_TRUE(csv::Export(doc().database(), csv::Table::kPrograms, doc().core().codePage().name(),
                            expected)
                    .ok());
    const QByteArray written = ReadAll(Path("programs.csv"));
    EXPECT_EQ(written.toStdString(), expected);
    EXPECT_TRUE(written.startsWith("index,name,type,satellite,frequency,polarization,"));
    // Four CRLF line ends: the header line plus one line for each of the three programs.
    EXPECT_EQ(written.count("\r\n"), 4);
    EXPECT_TRUE(Shown().isEmpty());

    // A folder that does not exist makes the write fail after the name is chosen.
    ShellFileDialog::setNextFileName(Path("missing/programs.csv"));
    frame().OnCommand(cmd::kFileExport);
    const QStringList shown = Shown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("Failed to export the programs.\n\n"))
        << shown[0].toStdString();
    EXPECT_FALSE(doc().IsModified());
}

TEST_F(ExchangeTest, CommandsWithNothingLoadedSaySo) {
    ASSERT_TRUE(Start());
    const struct {
        int id;
        const char* message;
    } cases[] = {
        {cmd::kConvertToModel, "No database is loaded: there is nothing to convert."},
        {cmd::kApplyOrderFrom, "No database is loaded: there is nothing to reorder."},
        {cmd::kFileExport, "No database is loaded: there is nothing to export."},
        {cmd::kFilePrint, "No database is loaded: there is nothing to print."},
        {cmd::kFilePrintPreview, "No database is loaded: there is nothing to print."},
    };
    // Each round expects exactly this command's message, so Shown() is read once after every
    // command.
    for (const auto& c : cases) {
        frame().OnCommand(c.id);
        EXPECT_EQ(Shown(), QStringList{c.message}) << c.id;
    }
    // Print Setup needs no database; in testing mode its dialog is cancelled.
    frame().OnCommand(cmd::kFilePrintSetup);
    EXPECT_EQ(ShellPrintDialog::lastTitle(), "Page Setup");
    EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(ExchangeTest, PrintToPdfGivesThePagesThePlanHas) {
    auto small = ListsDatabase(kModel5, 3);
    ASSERT_TRUE(Start({WriteDatabase("small.ird", *small)}));
    ShellPrintDialog::setNextAnswer(ToPdf(Path("small.pdf")));
    frame().OnCommand(cmd::kFilePrint);
    EXPECT_EQ(ShellPrintDialog::lastTitle(), "Print");
    EXPECT_EQ(StatusText(), "1 page printed.");
    EXPECT_EQ(PdfPages(Path("small.pdf")), 1);

    // 600 programs, enough to spread over more than five pages.
    auto large = ListsDatabase(kModel5, 600);
    ASSERT_TRUE(app_->OpenDocumentFile(WriteDatabase("large.ird", *large)));
    ShellPrintDialog::setNextAnswer(ToPdf(Path("large.pdf")));
    frame().OnCommand(cmd::kFilePrint);
    const int pages = PdfPages(Path("large.pdf"));
    EXPECT_GT(pages, 5);
    EXPECT_EQ(StatusText(), QStringLiteral("%1 pages printed.").arg(pages));

    // The preview paints the same pages; a smaller paper set up before takes more.
    ShellPrintDialog::setNextAnswer(ToPdf(Path("preview.pdf")));
    frame().OnCommand(cmd::kFilePrintPreview);
    EXPECT_EQ(ShellPrintDialog::lastTitle(), "Print Preview");
    EXPECT_EQ(PdfPages(Path("preview.pdf")), pages);
    // The setup answer sets an A6 page size. The next Print keeps that paper, so more pages come
    // out than from the earlier print.
    ShellPrintDialog::setNextAnswer(
        [](QPrinter& printer) { return printer.setPageSize(QPageSize(QPageSize::A6)); });
    frame().OnCommand(cmd::kFilePrintSetup);
    ShellPrintDialog::setNextAnswer(ToPdf(Path("a6.pdf")));
    frame().OnCommand(cmd::kFilePrint);
    EXPECT_GT(PdfPages(Path("a6.pdf")), pages);
    EXPECT_TRUE(Shown().isEmpty());
}

// Pages as letters: Heading, Continued heading, Columns, Row, No entries, Gap.
std::string Plan(const std::vector<int>& listSizes, int linesPerPage) {
    // Only the sizes matter to the plan, so every list is filled with entries of program 0.
    std::vector<PrintedList> lists(listSizes.size());
    for (size_t l = 0; l < lists.size(); ++l) {
        lists[l].programs.assign(static_cast<size_t>(listSizes[l]), 0);
    }
    std::string plan;
    for (const PrintedPage& page : PlanPages(lists, linesPerPage)) {
        if (!plan.empty()) plan += '|';
        // A line's kind indexes the letters: kinds 0 to 5 give H, K, C, R, N and G.
        for (const PrintedLine& line : page) plan += "HKCRNG"[line.kind];
    }
    return plan;
}

TEST(PrintPlan, ListsBreakAcrossPagesWithTheirHeadingsRepeated) {
    const struct {
        std::vector<int> lists;
        int lines;
        const char* plan;
    } cases[] = {
        {{2, 0}, 10, "HCRRGHCN"},
        {{5}, 4, "HCRR|KCRR|KCR"},
        // No room for the gap, heading, titles and a row: the next list moves on.
        {{1, 1}, 6, "HCR|HCR"},
        {{1, 1}, 7, "HCRGHCR"},
        {{3}, 1, "HCRR|KCR"},  // too few lines are taken as four
        {{}, 10, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Plan(c.lists, c.lines), c.plan) << c.plan;
}

}  // namespace
}  // namespace sonvik::testing
