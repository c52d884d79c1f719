// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// The command table: every command of the menus, toolbar, accelerators and
// the pages' popups in one place, with its text, prompt, keys and handler.
#include <QApplication>
#include <QStatusBar>
#include <QToolBar>

#include "shell/Application.h"
#include "shell/CompareCommands.h"
#include "shell/BulkEditCommands.h"
#include "shell/Document.h"
#include "shell/ExchangeCommands.h"
#include "shell/HelpCommands.h"
#include "shell/ImportCommand.h"
#include "shell/ListCommands.h"
#include "shell/MainView.h"
#include "shell/MainWindow.h"
#include "shell/PrintCommands.h"
#include "shell/SettingsDialog.h"
#include "shell/Sheet.h"
#include "shell/TransferCommands.h"
#include "shell/UpdateTranspondersCommand.h"
#include "ui/logic/CommandIds.h"

// Defines the table MainWindow builds its actions from, and the member handlers the table points
// to, each a short forward to the application, the document or a command helper. Menus and toolbar
// are laid out by id in BuildMenus and BuildToolBar, so a row's place here does not set its menu
// position. Window shortcuts, however, are added in table order, and FindCommand returns the first
// row with a given id. MAIN_WINDOW_TEXT marks each literal for translation in the
// sonvik::MainWindow context without translating it, so MainWindow's tr finds it at run time.
#define MAIN_WINDOW_TEXT(text) QT_TRANSLATE_NOOP("sonvik::MainWindow", text)

namespace sonvik {

// Built once, on the first call, as a function-local static; the returned reference stays valid
// for the life of the program, and the pointers FindCommand returns point into this vector. A row
// with a null text and no keys gets no action in BuildMenus and reaches its handler only when code
// calls OnCommand with its id, as the pages' popups do. The four recent-file rows share one
// handler, which tells them apart by id.
const std::vector<MainWindow::Command>& MainWindow::Commands() {
    using K = QKeySequence;
    using W = MainWindow;
    // Wraps a combination such as Qt::CTRL | Qt::Key_N in a one-key sequence; rows using standard
    // keys such as K::Open get the platform's own binding instead.
    const auto key = [](QKeyCombination combination) { return K(combination); };
    // clang-format off
    static const std::vector<Command> commands = {
        // id, menu text, status-bar prompt, keys, toolbar icon, tool tip, checkable, handler
        {cmd::kFileNew, nullptr, MAIN_WINDOW_TEXT("Create a new document"),
         {key(Qt::CTRL | Qt::Key_N)}, nullptr, nullptr, false, &W::FileNew},
        {cmd::kFileOpen, MAIN_WINDOW_TEXT("&Open..."), MAIN_WINDOW_TEXT("Open an existing document"),
         {K(K::Open)}, "open", MAIN_WINDOW_TEXT("Open"), false, &W::FileOpen},
        {cmd::kFileSave, MAIN_WINDOW_TEXT("&Save"), MAIN_WINDOW_TEXT("Save the active document"),
         {K(K::Save)}, "save", MAIN_WINDOW_TEXT("Save"), false, &W::FileSave},
        {cmd::kFileSaveAs, MAIN_WINDOW_TEXT("Save &As..."),
         MAIN_WINDOW_TEXT("Save the active document with a new name"), {}, nullptr, nullptr, false,
         &W::FileSaveAs},
        {cmd::kConvertToModel, MAIN_WINDOW_TEXT("&Convert To Model..."),
         MAIN_WINDOW_TEXT("Convert the database to another receiver model"), {}, nullptr, nullptr,
         false, &W::ConvertToModel},
        {cmd::kApplyOrderFrom, MAIN_WINDOW_TEXT("Apply O&rder From..."),
         MAIN_WINDOW_TEXT("Order the program lists after those of another database file"), {},
         nullptr, nullptr, false, &W::ApplyOrderFrom},
        {cmd::kImportFrom, MAIN_WINDOW_TEXT("&Import From..."),
         MAIN_WINDOW_TEXT("Add the channels of another database file, of any model"), {}, nullptr,
         nullptr, false, &W::ImportFrom},
        {cmd::kFileExport, MAIN_WINDOW_TEXT("&Export..."),
         MAIN_WINDOW_TEXT("Write the programs to a CSV file"), {}, nullptr, nullptr, false,
         &W::Export},
        {cmd::kCompareWith, MAIN_WINDOW_TEXT("Co&mpare With..."),
         MAIN_WINDOW_TEXT("Show what differs between the database and another database file"), {},
         nullptr, nullptr, false, &W::CompareWith},
        {cmd::kImportCsv, MAIN_WINDOW_TEXT("Import CSV..."),
         MAIN_WINDOW_TEXT("Read the programs back from a CSV file edited in a spreadsheet"), {},
         nullptr, nullptr, false, &W::ImportCsv},
        {cmd::kFilePrint, MAIN_WINDOW_TEXT("&Print..."), MAIN_WINDOW_TEXT("Print the active document"),
         {K(K::Print)}, nullptr, nullptr, false, &W::Print},
        {cmd::kFilePrintPreview, MAIN_WINDOW_TEXT("Print Pre&view..."),
         MAIN_WINDOW_TEXT("Display full pages"), {}, nullptr, nullptr, false, &W::PrintPreview},
        {cmd::kFilePrintSetup, MAIN_WINDOW_TEXT("Print Set&up..."),
         MAIN_WINDOW_TEXT("Change the printer and printing options"), {}, nullptr, nullptr, false,
         &W::PrintSetup},
        {cmd::kFileMru1, nullptr, MAIN_WINDOW_TEXT("Open this document"), {}, nullptr, nullptr,
         false, &W::OpenRecentFile},
        {cmd::kFileMru1 + 1, nullptr, MAIN_WINDOW_TEXT("Open this document"), {}, nullptr, nullptr,
         false, &W::OpenRecentFile},
        {cmd::kFileMru1 + 2, nullptr, MAIN_WINDOW_TEXT("Open this document"), {}, nullptr, nullptr,
         false, &W::OpenRecentFile},
        {cmd::kFileMru1 + 3, nullptr, MAIN_WINDOW_TEXT("Open this document"), {}, nullptr, nullptr,
         false, &W::OpenRecentFile},
        {cmd::kAppExit, MAIN_WINDOW_TEXT("E&xit"),
         MAIN_WINDOW_TEXT("Quit the application; prompts to save documents"), {}, nullptr, nullptr,
         false, &W::Exit},
        // The edit history. A focused text field keeps its own Ctrl+Z: Qt
        // gives it the key before any shortcut of the window.
        {cmd::kEditUndo, MAIN_WINDOW_TEXT("&Undo"), nullptr,
         {key(Qt::CTRL | Qt::Key_Z), key(Qt::ALT | Qt::Key_Backspace)}, "undo", nullptr, false,
         &W::Undo},
        {cmd::kEditRedo, MAIN_WINDOW_TEXT("&Redo"), nullptr,
         {key(Qt::CTRL | Qt::Key_Y), key(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}, "redo", nullptr, false,
         &W::Redo},
        {cmd::kChangesSinceSaved, MAIN_WINDOW_TEXT("C&hanges Since Saved"),
         MAIN_WINDOW_TEXT("Show what was added, removed, changed and moved since the last save"),
         {}, nullptr, nullptr, false, &W::ChangesSinceSaved},
        {cmd::kEditPrograms, MAIN_WINDOW_TEXT("Edit Programs..."),
         MAIN_WINDOW_TEXT("Set CAS, LOCK and Age Limit of every program selected in a list"), {},
         nullptr, nullptr, false, &W::RoutePageCommand},
        {cmd::kReplaceInNames, MAIN_WINDOW_TEXT("Replace in Names..."),
         MAIN_WINDOW_TEXT(
             "Find and replace text in the names of programs, satellites and favourite groups"),
         {key(Qt::CTRL | Qt::Key_H)}, nullptr, nullptr, false, &W::ReplaceInNames},
        {cmd::kViewToolbar, MAIN_WINDOW_TEXT("&Toolbar"),
         MAIN_WINDOW_TEXT("Show or hide the toolbar"), {}, nullptr, nullptr, true, &W::ToggleBar},
        {cmd::kViewStatusBar, MAIN_WINDOW_TEXT("&Status Bar"),
         MAIN_WINDOW_TEXT("Show or hide the status bar"), {}, nullptr, nullptr, true,
         &W::ToggleBar},
        {cmd::kViewDetails, MAIN_WINDOW_TEXT("Details"),
         MAIN_WINDOW_TEXT("Show the program lists as tables with satellite, frequency and service ID"),
         {}, nullptr, nullptr, true, &W::ToggleDetails},
        {cmd::kSendToStb, MAIN_WINDOW_TEXT("Send To STB"), nullptr, {}, "send", nullptr, false,
         &W::SendToStb},
        {cmd::kReceiveFromStb, MAIN_WINDOW_TEXT("Receive From STB"), nullptr, {}, "receive",
         nullptr, false, &W::ReceiveFromStb},
        {cmd::kPortSetting, MAIN_WINDOW_TEXT("Port Setting"), nullptr, {}, nullptr, nullptr, false,
         &W::PortSetting},
        {cmd::kPlatformSettings, MAIN_WINDOW_TEXT("&Settings..."),
         MAIN_WINDOW_TEXT("Choose the serial devices and the code page of names"), {}, nullptr,
         nullptr, false, &W::PlatformSettings},
        {cmd::kFindDuplicates, MAIN_WINDOW_TEXT("Find Duplicates..."),
         MAIN_WINDOW_TEXT("List duplicate programs and delete the ones ticked"), {}, nullptr,
         nullptr, false, &W::FindDuplicates},
        {cmd::kUpdateTransponders, MAIN_WINDOW_TEXT("Update Transponders..."),
         MAIN_WINDOW_TEXT("Update the transponders of the satellites from a satellites.xml list"),
         {}, nullptr, nullptr, false, &W::UpdateTransponders},
        {cmd::kHelpGuide, MAIN_WINDOW_TEXT("Sonvik2 &Help"),
         MAIN_WINDOW_TEXT("Open the user's guide in the web browser"), {key(Qt::Key_F1)}, nullptr,
         nullptr, false, &W::HelpGuide},
        {cmd::kAppAbout, MAIN_WINDOW_TEXT("&About Sonvik2..."),
         MAIN_WINDOW_TEXT("Display program information, version number and copyright"), {},
         "about", MAIN_WINDOW_TEXT("About"), false, &W::About},
        // The pages' popups, and the find field of the current page.
        {cmd::kFind, nullptr, nullptr, {key(Qt::CTRL | Qt::Key_F)}, nullptr, nullptr, false,
         &W::RoutePageCommand},
        {cmd::kAddSatellite, nullptr, MAIN_WINDOW_TEXT("Add Satellite"), {}, nullptr, nullptr,
         false, &W::RoutePageCommand},
        {cmd::kDeleteSatellite, nullptr, nullptr, {}, nullptr, nullptr, false, &W::RoutePageCommand},
        {cmd::kAddTransponder, nullptr, nullptr, {}, nullptr, nullptr, false, &W::RoutePageCommand},
        {cmd::kDeleteTransponder, nullptr, nullptr, {}, nullptr, nullptr, false, &W::RoutePageCommand},
        {cmd::kEditTransponder, nullptr, nullptr, {}, nullptr, nullptr, false, &W::RoutePageCommand},
        {cmd::kAddProgram, nullptr, nullptr, {}, nullptr, nullptr, false, &W::RoutePageCommand},
        {cmd::kDeleteProgram, nullptr, nullptr, {}, nullptr, nullptr, false, &W::RoutePageCommand},
        {cmd::kMoveUp, nullptr, nullptr, {}, nullptr, nullptr, false, &W::RoutePageCommand},
        {cmd::kMoveDown, nullptr, nullptr, {}, nullptr, nullptr, false, &W::RoutePageCommand},
        {cmd::kMoveToTop, nullptr, nullptr, {}, nullptr, nullptr, false, &W::RoutePageCommand},
        {cmd::kMoveToBottom, nullptr, nullptr, {}, nullptr, nullptr, false, &W::RoutePageCommand},
        {cmd::kMoveToPosition, nullptr, nullptr, {}, nullptr, nullptr, false, &W::RoutePageCommand},
        {cmd::kSortByName, nullptr, nullptr, {}, nullptr, nullptr, false, &W::RoutePageCommand},
        {cmd::kSortBySatellite, nullptr, nullptr, {}, nullptr, nullptr, false, &W::RoutePageCommand},
        {cmd::kSortByServiceId, nullptr, nullptr, {}, nullptr, nullptr, false, &W::RoutePageCommand},
    };
    // clang-format on
    return commands;
}

// ---- handlers -------------------------------------------------------------

void MainWindow::FileNew(int) {
    // New has no menu text, so only its Ctrl+N shortcut on the window reaches this handler.
    app_.OnFileNew();
}
void MainWindow::FileOpen(int) {
    // Opening goes to the application, as New and the recent files do, while Save and Save As go
    // to the document.
    app_.OnFileOpen();
}
void MainWindow::FileSave(int) {
    doc_.DoFileSave();
}
void MainWindow::FileSaveAs(int) {
    doc_.DoSave(QString());
}
void MainWindow::Exit(int) {
    // close() runs closeEvent, so Exit asks about a modified document just as closing the window
    // from its title bar does.
    close();
}
void MainWindow::About(int) {
    app_.OnAppAbout();
}
void MainWindow::HelpGuide(int) {
    // The window is the parent of any message the guide lookup shows.
    HelpCommands::OpenGuide(this);
}
void MainWindow::Undo(int) {
    // Undo and Redo leave their own menu texts alone; those follow the document through the
    // historyChanged connection made in BuildMenus.
    doc_.Undo();
}
void MainWindow::Redo(int) {
    doc_.Redo();
}

void MainWindow::ToggleBar(int commandId) {
    // The item's check mark follows the bar, whoever flipped it.
    QWidget* bar = commandId == cmd::kViewToolbar ? static_cast<QWidget*>(toolBar_) : statusBar();
    // isHidden, not isVisible, so a bar in a window not yet shown counts as showing unless it was
    // hidden explicitly.
    bar->setVisible(bar->isHidden());
    actions_.value(commandId)->setChecked(!bar->isHidden());
}

void MainWindow::ToggleDetails(int) {
    // ListCommands stores the setting and updates the action and pages, which is why it gets the
    // whole window.
    ListCommands::ToggleDetails(*this);
}
void MainWindow::ReceiveFromStb(int) {
    // The transfer commands take the application as well as the document; Port Setting below takes
    // no document.
    TransferCommands::Receive(app_, doc_, this);
}
void MainWindow::SendToStb(int) {
    TransferCommands::Send(app_, doc_, this);
}
void MainWindow::PortSetting(int) {
    TransferCommands::PortSetting(app_, this);
}

void MainWindow::PlatformSettings(int) {
    SettingsDialog dialog(app_.settings(), this);
    // On cancel neither Store nor ApplyPlatformSettings runs.
    if (dialog.exec() != QDialog::Accepted) return;
    // The settings are written first, then taken over by the document's core and its pages.
    app_.settings().Store();
    ApplyPlatformSettings();
}

void MainWindow::ConvertToModel(int) {
    // The exchange commands get the document and the window as their dialogs' parent.
    ExchangeCommands::ConvertToModel(doc_, this);
}
void MainWindow::ApplyOrderFrom(int) {
    ExchangeCommands::ApplyOrderFrom(doc_, this);
}
void MainWindow::ImportFrom(int) {
    ImportCommand::Run(doc_, this);
}
void MainWindow::Export(int) {
    ExchangeCommands::Export(doc_, this);
}
void MainWindow::Print(int) {
    // The three print commands share the PrintCommands object the constructor made for this
    // document and window.
    print_->Print();
}
void MainWindow::PrintPreview(int) {
    print_->Preview();
}
void MainWindow::PrintSetup(int) {
    print_->PageSetup();
}
void MainWindow::FindDuplicates(int) {
    // Takes the window by reference because it shows its dialog over the window and its result in
    // the window's status bar.
    ListCommands::FindDuplicates(doc_, *this);
}
void MainWindow::ReplaceInNames(int) {
    // Replace in Names also has Ctrl+H, which the window holds as the item's shortcut.
    BulkEditCommands::ReplaceInNames(doc_, this);
}
void MainWindow::ImportCsv(int) {
    BulkEditCommands::ImportCsv(doc_, this);
}
void MainWindow::UpdateTransponders(int) {
    // Update Transponders goes through its own command class and gets the window as its parent.
    UpdateTranspondersCommand::Run(doc_, this);
}
void MainWindow::CompareWith(int) {
    // The compare commands take the window by reference, as FindDuplicates does.
    CompareCommands::CompareWith(doc_, *this);
}
void MainWindow::ChangesSinceSaved(int) {
    CompareCommands::ChangesSinceSaved(doc_, *this);
}
void MainWindow::OpenRecentFile(int commandId) {
    // The entry's offset from kFileMru1 is its index in the shown list: kFileMru1 + 2 opens the
    // third file, the one labelled &3.
    app_.OnOpenRecentFile(commandId - cmd::kFileMru1);
}

void MainWindow::RoutePageCommand(int commandId) {
    // With no sheet, which is the case before a database is loaded, the page commands do nothing.
    Sheet* sheet = view_ ? view_->sheet() : nullptr;
    if (!sheet) return;
    // The sheet picks the page a command belongs to, such as Ctrl+F going to the current page's
    // find field; a command that no page takes is dropped.
    if (SheetPage* page = sheet->PageForCommand(commandId)) page->OnPageCommand(commandId);
}

}  // namespace sonvik
