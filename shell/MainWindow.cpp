// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "shell/MainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolBar>

#include "database/Texts.h"
#include "shell/Application.h"
#include "shell/Document.h"
#include "shell/ListCommands.h"
#include "shell/MainView.h"
#include "shell/PrintCommands.h"
#include "shell/Sheet.h"
#include "shell/WindowState.h"
#include "ui/logic/CommandIds.h"

namespace sonvik {
namespace {

// Builds the main window's menus, toolbar and status bar from the shared command table, hosts the
// form view in a scroll area, and sends every triggered action back through OnCommand to the
// handler the table names. Create must run after construction and before the window is used: it
// makes the actions, and later steps look them up in actions_ by command id. Create binds the
// document to the view and window, and the destructor unbinds it. Captions, Undo/Redo texts and
// the recent-file entries are refreshed from the document's signals and through the public update
// methods. A static flag lets a test make the next Create fail.
bool& failNextCreate() {
    static bool fail = false;
    return fail;
}

// Appended after the document title in every caption UpdateCaption builds.
const QString kFrameTitle = QStringLiteral("Sonvik2N");

}  // namespace

// The constructor only names the window and sets its icon; the bars and view wait for Create, so
// action() and view() return null until Create has run.
MainWindow::MainWindow(Application& app, Document& doc)
    : app_(app), doc_(doc), print_(std::make_unique<PrintCommands>(doc, this)) {
    setObjectName(QStringLiteral("mainFrame"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/sonvik2.svg")));
}

// Clears the document's pointer to the view, which Qt deletes together with this window while the
// document is held only by reference.
MainWindow::~MainWindow() {
    doc_.AttachView(nullptr);
}

void MainWindow::setFailNextCreate(bool fail) {
    failNextCreate() = fail;
}

// A linear search of the table that returns null for an id not in it; OnCommand and CommandPrompt
// both accept that null.
const MainWindow::Command* MainWindow::FindCommand(int commandId) {
    for (const Command& command : Commands()) {
        if (command.id == commandId) return &command;
    }
    return nullptr;
}

QString MainWindow::CommandPrompt(int commandId) {
    const Command* command = FindCommand(commandId);
    // tr here uses this class's context, the same "sonvik::MainWindow" context MAIN_WINDOW_TEXT
    // marks the table's literals with, so they translate.
    return command && command->prompt ? tr(command->prompt) : QString();
}

QAction* MainWindow::MakeAction(const Command& command) {
    // Parented to the window, which deletes it; the command id is stored as a property so
    // UpdateRecentFileMenu can find the entry's key in actions_ again.
    auto* action = new QAction(command.text ? tr(command.text) : QString(), this);
    action->setProperty(cmd::kProperty, command.id);
    action->setStatusTip(CommandPrompt(command.id));
    action->setShortcuts(command.keys);
    if (command.checkable) {
        action->setCheckable(true);
        // Every checkable item starts checked; where the real start state differs, the caller
        // corrects it, as BuildMenus does for Details.
        action->setChecked(true);
    }
    const int id = command.id;
    // The id is captured by value so one handler can serve several ids, for example the four
    // recent-file entries.
    connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
    actions_.insert(id, action);
    return action;
}

bool MainWindow::Create() {
    // The flag is cleared first, so only the one Create that follows fails.
    if (failNextCreate()) {
        failNextCreate() = false;
        return false;
    }
    BuildMenus();
    // BuildMenus runs first because the toolbar reuses the actions it makes through actions_.
    if (!BuildToolBar() || !BuildStatusBar()) return false;

    // The form scrolls when the window is smaller than it, as a form view
    // does, and grows with a larger window.
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    // Only a frame around the form: no stop of its own for the Tab key.
    scroll_->setFocusPolicy(Qt::NoFocus);
    // setWidgetResizable lets the view grow with the window beyond the form; MainView's
    // minimumSizeHint sets how far it shrinks before the scroll bars appear.
    view_ = new MainView(doc_, scroll_);
    scroll_->setWidget(view_);
    setCentralWidget(scroll_);
    doc_.AttachView(view_);
    doc_.setDialogParent(this);
    // Later title changes keep the caption current through this connection; the call below sets it
    // for the current state.
    connect(&doc_, &Document::titleChanged, this, &MainWindow::UpdateCaption);
    UpdateCaption();
    // Sets the Undo/Redo texts and their enabled state for whatever history the document already
    // has.
    UpdateHistoryActions();
    return true;
}

void MainWindow::BuildMenus() {
    // Item ids in menu order; a separator is 0, the recent files go at kRecentFiles.
    constexpr int kSeparator = 0;
    constexpr int kRecentFiles = -1;
    const struct {
        const char* title;
        std::initializer_list<int> items;
    } menus[] = {
        {QT_TR_NOOP("&File"),
         {cmd::kFileOpen, cmd::kFileSave, cmd::kFileSaveAs, kSeparator, cmd::kConvertToModel,
          cmd::kApplyOrderFrom, cmd::kImportFrom, cmd::kFileExport, cmd::kImportCsv, cmd::kCompareWith,
          kSeparator, cmd::kFilePrint, cmd::kFilePrintPreview, cmd::kFilePrintSetup, kSeparator,
          kRecentFiles, cmd::kAppExit}},
        {QT_TR_NOOP("&Edit"),
         {cmd::kEditUndo, cmd::kEditRedo, kSeparator, cmd::kEditPrograms, cmd::kReplaceInNames,
          kSeparator, cmd::kChangesSinceSaved}},
        {QT_TR_NOOP("&View"), {cmd::kViewToolbar, cmd::kViewStatusBar, cmd::kViewDetails}},
        {QT_TR_NOOP("Send/Receive"), {cmd::kSendToStb, cmd::kReceiveFromStb}},
        {QT_TR_NOOP("&Tools"),
         {cmd::kPortSetting, cmd::kPlatformSettings, kSeparator, cmd::kFindDuplicates,
          cmd::kUpdateTransponders}},
        {QT_TR_NOOP("&Help"), {cmd::kHelpGuide, cmd::kAppAbout}},
    };
    // Actions are made for every command with a menu text or a key; popup-only commands get none
    // here, and the four recent-file ids are left to UpdateRecentFileMenu.
    for (const Command& command : Commands()) {
        // Menu items, and keys without one; the recent files come and go.
        if ((command.text || !command.keys.isEmpty()) &&
            !(command.id >= cmd::kFileMru1 && command.id < cmd::kFileMru1 + 4)) {
            MakeAction(command);
        }
    }
    for (const auto& menu : menus) {
        QMenu* m = menuBar()->addMenu(tr(menu.title));
        // The first menu built, File, is kept for the recent-file entries.
        if (!fileMenu_) fileMenu_ = m;
        for (int id : menu.items) {
            if (id == kSeparator) {
                m->addSeparator();
            } else if (id == kRecentFiles) {
                // This separator, just above Exit, is the anchor that insertActions puts the
                // recent files in front of.
                recentAnchor_ = m->addSeparator();
            } else {
                m->addAction(actions_.value(id));
            }
        }
    }
    // Keys without a menu item belong to the window.
    for (const Command& command : Commands()) {
        // Shortcuts fire only for actions added to a widget; putting these on the window makes
        // keys such as Ctrl+N and Ctrl+F work anywhere in it.
        if (!command.text && !command.keys.isEmpty()) addAction(actions_.value(command.id));
    }
    // The stored choice replaces the checked start state MakeAction gives every checkable action.
    actions_.value(cmd::kViewDetails)->setChecked(ListCommands::DetailsShown());
    connect(&doc_, &Document::historyChanged, this, &MainWindow::UpdateHistoryActions);
    // An empty list makes the greyed "Recent File" placeholder until the real list arrives.
    UpdateRecentFileMenu({});
}

bool MainWindow::BuildToolBar() {
    toolBar_ = new QToolBar(tr("Standard"), this);
    toolBar_->setObjectName(QStringLiteral("toolBar"));
    toolBar_->setProperty(cmd::kProperty, cmd::kViewToolbar);
    // A movable band shows its gripper.
    toolBar_->setMovable(true);
    toolBar_->setIconSize(QSize(16, 16));
    constexpr int kSeparator = 0;
    for (int id : {cmd::kFileOpen, cmd::kFileSave, kSeparator, cmd::kEditUndo, cmd::kEditRedo,
                   kSeparator, cmd::kReceiveFromStb, cmd::kSendToStb, kSeparator, cmd::kAppAbout}) {
        if (id == kSeparator) {
            toolBar_->addSeparator();
            continue;
        }
        // Each id in the list above has a row in the table, so FindCommand finds one for every
        // button.
        const Command& command = *FindCommand(id);
        QAction* action = actions_.value(id);
        // The table's icon name picks a resource: "open", for example, gives :/icons/open.svg.
        action->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(command.icon))));
        if (command.toolTip) action->setToolTip(tr(command.toolTip));
        toolBar_->addAction(action);
        // The transfer buttons have no tool tip of their own; Qt would show
        // the text. Undo and Redo name their step in theirs.
        if (!command.toolTip && id != cmd::kEditUndo && id != cmd::kEditRedo) {
            // The filter is installed on the button widget, not the action, because
            // QEvent::ToolTip is delivered to the widget under the mouse.
            toolBar_->widgetForAction(action)->installEventFilter(this);
        }
    }
    addToolBar(Qt::TopToolBarArea, toolBar_);

    QAction* toggle = actions_.value(cmd::kViewToolbar);
    // visibilityChanged fires however the bar is hidden or shown, so the View item's check mark
    // follows every route, not only ToggleBar.
    connect(toolBar_, &QToolBar::visibilityChanged, toggle,
            [this, toggle] { toggle->setChecked(!toolBar_->isHidden()); });
    return true;
}

bool MainWindow::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setProperty(cmd::kProperty, cmd::kViewStatusBar);
    // A normal widget: prompts cover it, and it shows again when they clear.
    auto* ready = new QLabel(tr("Ready"), bar);
    ready->setObjectName(QStringLiteral("readyPane"));
    bar->addWidget(ready, 1);
    for (const char* name : {"CAP", "NUM", "SCRL"}) {
        auto* indicator = new QLabel(QString::fromLatin1(name), bar);
        indicator->setObjectName(QStringLiteral("indicator%1").arg(QLatin1String(name)));
        indicator->setFrameShape(QFrame::Panel);
        indicator->setFrameShadow(QFrame::Sunken);
        // Qt cannot tell the lock keys' state; the panes stay greyed.
        indicator->setEnabled(false);
        bar->addPermanentWidget(indicator);
    }
    return true;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Returning true consumes the event, so Qt shows no text as the filtered buttons' tool tip;
    // every other event passes on.
    if (event->type() == QEvent::ToolTip) return true;
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::UpdateCaption() {
    // A modified document shows a "*" behind its title.
    const QString mark = doc_.IsModified() ? QStringLiteral("*") : QString();
    // For example, a modified document titled a.dat gives "a.dat* - Sonvik2N".
    setWindowTitle(doc_.title() + mark + QStringLiteral(" - ") + kFrameTitle);
}

void MainWindow::UpdateHistoryActions() {
    const EditHistory& history = doc_.core().history();
    const struct {
        int id;
        bool can;
        const std::string& step;
        const char* verb;
        const char* verbAndStep;
    } items[] = {{cmd::kEditUndo, history.CanUndo(), history.UndoName(), QT_TR_NOOP("Undo"),
                  QT_TR_NOOP("Undo %1")},
                 {cmd::kEditRedo, history.CanRedo(), history.RedoName(), QT_TR_NOOP("Redo"),
                  QT_TR_NOOP("Redo %1")}};
    for (const auto& item : items) {
        QAction* action = actions_.value(item.id);
        // Step names are the core's English texts, translated where they are shown.
        const QString text =
            item.can ? tr(item.verbAndStep)
                           .arg(QCoreApplication::translate(kTextContext, item.step.c_str()))
                     : tr(item.verb);
        // The leading & makes the first letter the menu mnemonic; the tool tip keeps the text
        // without it.
        action->setText(QLatin1Char('&') + text);
        action->setToolTip(text);
        action->setEnabled(item.can);
    }
    UpdateCaption();
}

void MainWindow::UpdateRecentFileMenu(const QStringList& files) {
    // Old entries leave the menu and the id map before new ones are made; deleteLater defers each
    // deletion until control returns to the event loop.
    for (QAction* action : recentActions_) {
        fileMenu_->removeAction(action);
        actions_.remove(action->property(cmd::kProperty).toInt());
        action->deleteLater();
    }
    recentActions_.clear();
    // An empty list still shows one disabled entry under kFileMru1, so the File menu keeps a
    // "Recent File" line.
    if (files.isEmpty()) {
        QAction* placeholder = MakeAction(*FindCommand(cmd::kFileMru1));
        placeholder->setText(tr("Recent File"));
        placeholder->setEnabled(false);
        recentActions_.append(placeholder);
    }
    // At most four entries, one per kFileMru1 id; any further files are left out.
    for (int i = 0; i < files.size() && i < 4; ++i) {
        // A "&" of the path is doubled so that it shows and does not underline.
        QString path = QDir::toNativeSeparators(files[i]);
        path.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // For example, a second file C:\a&b.dat shows as "&2 C:\a&&b.dat", with 2 underlined.
        const QString text = QStringLiteral("&%1 %2").arg(i + 1).arg(path);
        QAction* entry = MakeAction(*FindCommand(cmd::kFileMru1 + i));
        entry->setText(text);
        recentActions_.append(entry);
    }
    // Inserted before the anchor, so the entries sit between the separator after Print Setup and
    // the one above Exit.
    fileMenu_->insertActions(recentAnchor_, recentActions_);
}

void MainWindow::InitialUpdate() {
    // setKeepSize(true) marks a size restored from the settings; that size is left alone.
    if (keepSize_) return;
    // Activating the layout first gives the scroll area its real size even before the window is
    // shown.
    if (layout()) layout()->activate();
    const QSize client = scroll_->size();
    const QSize form = view_->FormSize();
    // Only the surplus is removed: a client 900 wide around a form 800 wide narrows the window by
    // 100, while a client narrower than the form gives 0 and keeps the width.
    const int shrinkX = std::max(0, client.width() - form.width());
    const int shrinkY = std::max(0, client.height() - form.height());
    if (shrinkX > 0 || shrinkY > 0) resize(width() - shrinkX, height() - shrinkY);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The window state is stored only when the close goes ahead; a false from SaveModified ignores
    // the event and keeps the window open.
    if (doc_.SaveModified()) {
        WindowState::Store(*this);
        event->accept();
    } else {
        event->ignore();
    }
}

void MainWindow::OnCommand(int commandId) {
    // Calls the table's member-function pointer on this window and passes the id, so shared
    // handlers such as ToggleBar and OpenRecentFile can tell their commands apart; an unknown id
    // does nothing.
    if (const Command* command = FindCommand(commandId)) (this->*command->run)(commandId);
}

void MainWindow::ApplyPlatformSettings() {
    // The core takes the new code page before the pages refresh, because they read and store names
    // through it.
    doc_.core().setCodePage(app_.settings().codePage());
    // The pages follow the document's code page; refilled, they show every
    // name through the new one and store edits in it.
    if (Sheet* sheet = view_ ? view_->sheet() : nullptr) {
        // Each of the sheet's kPageCount pages is refilled; with no sheet yet there is nothing to
        // refill.
        for (int i = 0; i < Sheet::kPageCount; ++i) sheet->page(i)->Refresh();
    }
}

}  // namespace sonvik
