// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// The main window: menu, toolbar in a movable band, status bar and
// accelerators, all built from one command table that also routes every
// command id to its handler.
#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QMainWindow>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QScrollArea;
class QToolBar;

namespace sonvik {

class Application;
class Document;
class MainView;
class PrintCommands;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(Application& app, Document& doc);
    ~MainWindow() override;

    // Builds the bars and the view; false when one of them could not be made.
    bool Create();

    MainView* view() const { return view_; }
    QToolBar* toolBar() const { return toolBar_; }
    // The action that runs a command id; for the recent files the first entry.
    QAction* action(int commandId) const { return actions_.value(commandId); }

    // Every command of the menu, toolbar, accelerators and the pages' popups.
    void OnCommand(int commandId);
    // Shrinks the window so its client area fits the form; never grows it.
    // Does nothing once the size came from the settings: that one is the user's.
    void InitialUpdate();
    void setKeepSize(bool keep) { keepSize_ = keep; }
    void UpdateCaption();
    // Undo and Redo name the step they would take and are enabled only then.
    void UpdateHistoryActions();
    void UpdateRecentFileMenu(const QStringList& files);

    // Takes the platform settings over after Tools -> Settings was accepted.
    void ApplyPlatformSettings();

    // The status-bar prompt of a command, empty when it has none.
    static QString CommandPrompt(int commandId);

    // Test hook: the next Create() fails as if a bar could not be made.
    static void setFailNextCreate(bool fail);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One command: what its menu item, toolbar button and keys show, and what
    // it runs. Texts are in this class's translation context.
    struct Command {
        int id;
        const char* text;    // the menu item; nullptr for a key or popup command
        const char* prompt;  // the status-bar prompt; nullptr for none
        QList<QKeySequence> keys;
        const char* icon;     // the toolbar button's icon; nullptr for none
        const char* toolTip;  // the button's own tool tip; nullptr for none
        bool checkable;
        void (MainWindow::*run)(int commandId);
    };
    // The command table (MainWindowCommands.cpp), and the menus and toolbar
    // built from it.
    static const std::vector<Command>& Commands();
    static const Command* FindCommand(int commandId);
    QAction* MakeAction(const Command& command);
    void BuildMenus();
    bool BuildToolBar();
    bool BuildStatusBar();

    // The handlers the table names.
    void FileNew(int);
    void FileOpen(int);
    void FileSave(int);
    void FileSaveAs(int);
    void Exit(int);
    void About(int);
    void HelpGuide(int);
    void Undo(int);
    void Redo(int);
    void ToggleBar(int commandId);
    void ToggleDetails(int);
    void ReceiveFromStb(int);
    void SendToStb(int);
    void PortSetting(int);
    void PlatformSettings(int);
    void ConvertToModel(int);
    void ApplyOrderFrom(int);
    void ImportFrom(int);
    void Export(int);
    void Print(int);
    void PrintPreview(int);
    void PrintSetup(int);
    void FindDuplicates(int);
    void ReplaceInNames(int);
    void ImportCsv(int);
    void UpdateTransponders(int);
    void CompareWith(int);
    void ChangesSinceSaved(int);
    void OpenRecentFile(int commandId);
    // The pages' popup commands and Ctrl+F go to the page that shows them.
    void RoutePageCommand(int commandId);

    Application& app_;
    Document& doc_;
    MainView* view_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QAction* recentAnchor_ = nullptr;  // the separator after the recent files
    QList<QAction*> recentActions_;
    QHash<int, QAction*> actions_;
    std::unique_ptr<PrintCommands> print_;
    bool keepSize_ = false;
};

}  // namespace sonvik
