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
#include "shell/ExchangeCommands.h"
#include "shell/ListCommands.h"
#include "shell/PrintCommands.h"
#include "shell/SettingsDialog.h"
#include "shell/Sheet.h"
#include "shell/Application.h"
#include "shell/Document.h"
#include "shell/MainView.h"
#include "shell/TransferCommands.h"
#include "shell/WindowState.h"
#include "ui/logic/CommandIds.h"

namespace sonvik {
namespace {

bool& failNextCreate() {
    static bool fail = false;
    return fail;
}

const QString kFrameTitle = QStringLiteral("Sonvik2N");

}  // namespace

MainWindow::MainWindow(Application& app, Document& doc)
    : app_(app), doc_(doc), print_(std::make_unique<PrintCommands>(doc, this)) {
    setObjectName(QStringLiteral("mainFrame"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/sonvik2.svg")));
}

MainWindow::~MainWindow() {
    doc_.AttachView(nullptr);
}

void MainWindow::setFailNextCreate(bool fail) {
    failNextCreate() = fail;
}

QString MainWindow::CommandPrompt(int commandId) {
    switch (commandId) {
        case cmd::kFileNew:
            return tr("Create a new document");
        case cmd::kFileOpen:
            return tr("Open an existing document");
        case cmd::kFileSave:
            return tr("Save the active document");
        case cmd::kFileSaveAs:
            return tr("Save the active document with a new name");
        case cmd::kFilePrint:
            return tr("Print the active document");
        case cmd::kFilePrintPreview:
            return tr("Display full pages");
        case cmd::kFilePrintSetup:
            return tr("Change the printer and printing options");
        case cmd::kConvertToModel:
            return tr("Convert the database to another receiver model");
        case cmd::kApplyOrderFrom:
            return tr("Order the program lists after those of another database file");
        case cmd::kFileExport:
            return tr("Write the programs to a CSV file");
        case cmd::kAppExit:
            return tr("Quit the application; prompts to save documents");
        case cmd::kAppAbout:
            return tr("Display program information, version number and copyright");
        case cmd::kViewToolbar:
            return tr("Show or hide the toolbar");
        case cmd::kViewStatusBar:
            return tr("Show or hide the status bar");
        case cmd::kAddSatellite:
            return tr("Add Satellite");
        case cmd::kPlatformSettings:
            return tr("Choose the serial devices and the code page of names");
        case cmd::kViewDetails:
            return tr("Show the program lists as tables with satellite, frequency and service ID");
        case cmd::kFindDuplicates:
            return tr("List duplicate programs and delete the ones ticked");
        default:
            if (commandId >= cmd::kFileMru1 && commandId < cmd::kFileMru1 + 4)
                return tr("Open this document");
            return {};
    }
}

QAction* MainWindow::MakeAction(int commandId, const QString& text, const QKeySequence& key) {
    auto* action = new QAction(text, this);
    action->setProperty(cmd::kProperty, commandId);
    action->setStatusTip(CommandPrompt(commandId));
    if (!key.isEmpty()) action->setShortcut(key);
    connect(action, &QAction::triggered, this, [this, commandId] { OnCommand(commandId); });
    actions_.insert(commandId, action);
    return action;
}

bool MainWindow::Create() {
    if (failNextCreate()) {
        failNextCreate() = false;
        return false;
    }
    BuildMenus();
    AddAccelerators();
    if (!BuildToolBar() || !BuildStatusBar()) return false;

    // The form scrolls when the window is smaller than it, as a form view
    // does, and grows with a larger window.
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    view_ = new MainView(doc_, scroll_);
    scroll_->setWidget(view_);
    setCentralWidget(scroll_);
    doc_.AttachView(view_);
    doc_.setDialogParent(this);
    connect(&doc_, &Document::titleChanged, this, &MainWindow::UpdateCaption);
    UpdateCaption();
    UpdateHistoryActions();
    return true;
}

void MainWindow::BuildMenus() {
    fileMenu_ = menuBar()->addMenu(tr("&File"));
    fileMenu_->addAction(MakeAction(cmd::kFileOpen, tr("&Open..."), QKeySequence::Open));
    fileMenu_->addAction(MakeAction(cmd::kFileSave, tr("&Save"), QKeySequence::Save));
    fileMenu_->addAction(MakeAction(cmd::kFileSaveAs, tr("Save &As...")));
    AddExchangeItems();
    fileMenu_->addSeparator();
    recentAnchor_ = fileMenu_->addSeparator();
    fileMenu_->addAction(MakeAction(cmd::kAppExit, tr("E&xit")));
    UpdateRecentFileMenu({});

    // The edit history. A focused text field keeps its own Ctrl+Z: Qt gives
    // it the key before any shortcut of the window.
    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    QAction* undo = MakeAction(cmd::kEditUndo, tr("&Undo"));
    undo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace)});
    QAction* redo = MakeAction(cmd::kEditRedo, tr("&Redo"));
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    edit->addAction(undo);
    edit->addAction(redo);
    connect(&doc_, &Document::historyChanged, this, &MainWindow::UpdateHistoryActions);

    QMenu* view = menuBar()->addMenu(tr("&View"));
    for (int id : {cmd::kViewToolbar, cmd::kViewStatusBar}) {
        QAction* toggle =
            MakeAction(id, id == cmd::kViewToolbar ? tr("&Toolbar") : tr("&Status Bar"));
        toggle->setCheckable(true);
        toggle->setChecked(true);
        view->addAction(toggle);
    }
    QAction* details = MakeAction(cmd::kViewDetails, tr("Details"));
    details->setCheckable(true);
    details->setChecked(ListCommands::DetailsShown());
    view->addAction(details);

    QMenu* transfer = menuBar()->addMenu(tr("Send/Receive"));
    transfer->addAction(MakeAction(cmd::kSendToStb, tr("Send To STB")));
    transfer->addAction(MakeAction(cmd::kReceiveFromStb, tr("Receive From STB")));

    QMenu* tools = menuBar()->addMenu(tr("&Tools"));
    tools->addAction(MakeAction(cmd::kPortSetting, tr("Port Setting")));
    tools->addAction(MakeAction(cmd::kPlatformSettings, tr("&Settings...")));
    tools->addSeparator();
    tools->addAction(MakeAction(cmd::kFindDuplicates, tr("Find Duplicates...")));

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->addAction(MakeAction(cmd::kAppAbout, tr("&About Sonvik2...")));
}

void MainWindow::AddExchangeItems() {
    fileMenu_->addSeparator();
    fileMenu_->addAction(MakeAction(cmd::kConvertToModel, tr("&Convert To Model...")));
    fileMenu_->addAction(MakeAction(cmd::kApplyOrderFrom, tr("Apply O&rder From...")));
    fileMenu_->addAction(MakeAction(cmd::kFileExport, tr("&Export...")));
    fileMenu_->addSeparator();
    fileMenu_->addAction(MakeAction(cmd::kFilePrint, tr("&Print..."), QKeySequence::Print));
    fileMenu_->addAction(MakeAction(cmd::kFilePrintPreview, tr("Print Pre&view...")));
    fileMenu_->addAction(MakeAction(cmd::kFilePrintSetup, tr("Print Set&up...")));
}

void MainWindow::AddAccelerators() {
    struct Accelerator {
        int id;
        QList<QKeySequence> keys;
    };
    // Keys without a menu item; only "New" does something. The edit keys stay
    // with a focused text field, which overrides them. Print (Ctrl+P) has its
    // item in the "File" menu.
    const Accelerator accelerators[] = {
        {cmd::kFileNew, {QKeySequence(Qt::CTRL | Qt::Key_N)}},
        {cmd::kEditCut,
         {QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete)}},
        {cmd::kEditCopy,
         {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)}},
        {cmd::kEditPaste,
         {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)}},
        {cmd::kNextPane, {QKeySequence(Qt::Key_F6)}},
        {cmd::kPrevPane, {QKeySequence(Qt::SHIFT | Qt::Key_F6)}},
        {cmd::kFind, {QKeySequence(Qt::CTRL | Qt::Key_F)}},
    };
    for (const Accelerator& accelerator : accelerators) {
        QAction* action = MakeAction(accelerator.id, QString());
        action->setShortcuts(accelerator.keys);
        addAction(action);
    }
}

bool MainWindow::BuildToolBar() {
    toolBar_ = new QToolBar(tr("Standard"), this);
    toolBar_->setObjectName(QStringLiteral("toolBar"));
    toolBar_->setProperty(cmd::kProperty, cmd::kViewToolbar);
    // A movable band shows its gripper.
    toolBar_->setMovable(true);
    toolBar_->setIconSize(QSize(16, 16));
    const struct {
        int id;
        const char* icon;
        const char* tip;
    } buttons[] = {{cmd::kFileOpen, "open", QT_TR_NOOP("Open")},
                   {cmd::kFileSave, "save", QT_TR_NOOP("Save")},
                   {0, nullptr, nullptr},
                   {cmd::kEditUndo, "undo", nullptr},
                   {cmd::kEditRedo, "redo", nullptr},
                   {0, nullptr, nullptr},
                   {cmd::kReceiveFromStb, "receive", nullptr},
                   {cmd::kSendToStb, "send", nullptr},
                   {0, nullptr, nullptr},
                   {cmd::kAppAbout, "about", QT_TR_NOOP("About")}};
    for (const auto& button : buttons) {
        if (button.id == 0) {
            toolBar_->addSeparator();
            continue;
        }
        QAction* action = actions_.value(button.id);
        action->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(button.icon))));
        if (button.tip) action->setToolTip(tr(button.tip));
        toolBar_->addAction(action);
        // The transfer buttons have no tool tip of their own; Qt would show the text.
        if (!button.tip && button.id != cmd::kEditUndo && button.id != cmd::kEditRedo) {
            toolBar_->widgetForAction(action)->installEventFilter(this);
        }
    }
    addToolBar(Qt::TopToolBarArea, toolBar_);

    QAction* toggle = actions_.value(cmd::kViewToolbar);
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
    if (event->type() == QEvent::ToolTip) return true;
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::UpdateCaption() {
    // A modified document shows a "*" behind its title.
    const QString mark = doc_.IsModified() ? QStringLiteral("*") : QString();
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
        action->setText(QLatin1Char('&') + text);
        action->setToolTip(text);
        action->setEnabled(item.can);
    }
    UpdateCaption();
}

void MainWindow::UpdateRecentFileMenu(const QStringList& files) {
    for (QAction* action : recentActions_) {
        fileMenu_->removeAction(action);
        actions_.remove(action->property(cmd::kProperty).toInt());
        action->deleteLater();
    }
    recentActions_.clear();
    if (files.isEmpty()) {
        QAction* placeholder = MakeAction(cmd::kFileMru1, tr("Recent File"));
        placeholder->setEnabled(false);
        recentActions_.append(placeholder);
    }
    for (int i = 0; i < files.size() && i < 4; ++i) {
        // A "&" of the path is doubled so that it shows and does not underline.
        QString path = QDir::toNativeSeparators(files[i]);
        path.replace(QLatin1Char('&'), QStringLiteral("&&"));
        const QString text = QStringLiteral("&%1 %2").arg(i + 1).arg(path);
        recentActions_.append(MakeAction(cmd::kFileMru1 + i, text));
    }
    fileMenu_->insertActions(recentAnchor_, recentActions_);
}

void MainWindow::InitialUpdate() {
    if (keepSize_) return;
    if (layout()) layout()->activate();
    const QSize client = scroll_->size();
    const QSize form = view_->FormSize();
    const int shrinkX = std::max(0, client.width() - form.width());
    const int shrinkY = std::max(0, client.height() - form.height());
    if (shrinkX > 0 || shrinkY > 0) resize(width() - shrinkX, height() - shrinkY);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (doc_.SaveModified()) {
        WindowState::Store(*this);
        event->accept();
    } else {
        event->ignore();
    }
}

void MainWindow::OnCommand(int commandId) {
    switch (commandId) {
        case cmd::kFileNew:
            app_.OnFileNew();
            return;
        case cmd::kFileOpen:
            app_.OnFileOpen();
            return;
        case cmd::kFileSave:
            doc_.DoFileSave();
            return;
        case cmd::kFileSaveAs:
            doc_.DoSave(QString());
            return;
        case cmd::kAppExit:
            close();
            return;
        case cmd::kAppAbout:
            app_.OnAppAbout();
            return;
        case cmd::kEditUndo:
            doc_.Undo();
            return;
        case cmd::kEditRedo:
            doc_.Redo();
            return;
        case cmd::kViewToolbar:
        case cmd::kViewStatusBar: {
            // The item's check mark follows the bar, whoever flipped it.
            QWidget* bar =
                commandId == cmd::kViewToolbar ? static_cast<QWidget*>(toolBar_) : statusBar();
            bar->setVisible(bar->isHidden());
            actions_.value(commandId)->setChecked(!bar->isHidden());
            return;
        }
        case cmd::kReceiveFromStb:
            OnReceiveFromStb();
            return;
        case cmd::kSendToStb:
            OnSendToStb();
            return;
        case cmd::kPortSetting:
            OnPortSetting();
            return;
        case cmd::kPlatformSettings:
            OnPlatformSettings();
            return;
        case cmd::kConvertToModel:
            ExchangeCommands::ConvertToModel(doc_, this);
            return;
        case cmd::kApplyOrderFrom:
            ExchangeCommands::ApplyOrderFrom(doc_, this);
            return;
        case cmd::kFileExport:
            ExchangeCommands::Export(doc_, this);
            return;
        case cmd::kFilePrint:
            print_->Print();
            return;
        case cmd::kFilePrintPreview:
            print_->Preview();
            return;
        case cmd::kFilePrintSetup:
            print_->PageSetup();
            return;
        case cmd::kViewDetails:
            ListCommands::ToggleDetails(*this);
            return;
        case cmd::kFindDuplicates:
            ListCommands::FindDuplicates(doc_, *this);
            return;
        default:
            break;
    }
    if (commandId >= cmd::kFileMru1 && commandId < cmd::kFileMru1 + 4) {
        app_.OnOpenRecentFile(commandId - cmd::kFileMru1);
        return;
    }
    RoutePageCommand(commandId);
    // Cut, copy, paste and the pane keys have nothing to do.
}

void MainWindow::RoutePageCommand(int commandId) {
    Sheet* sheet = view_ ? view_->sheet() : nullptr;
    if (!sheet) return;
    if (SheetPage* page = sheet->PageForCommand(commandId)) page->OnPageCommand(commandId);
}

void MainWindow::OnReceiveFromStb() {
    TransferCommands::Receive(app_, doc_, this);
}

void MainWindow::OnSendToStb() {
    TransferCommands::Send(app_, doc_, this);
}

void MainWindow::OnPortSetting() {
    TransferCommands::PortSetting(app_, this);
}

void MainWindow::OnPlatformSettings() {
    SettingsDialog dialog(app_.settings(), this);
    if (dialog.exec() != QDialog::Accepted) return;
    app_.settings().Store();
    ApplyPlatformSettings();
}

void MainWindow::ApplyPlatformSettings() {
    doc_.core().setCodePage(app_.settings().codePage());
    // The pages follow the document's code page; refilled, they show every
    // name through the new one and store edits in it.
    if (Sheet* sheet = view_ ? view_->sheet() : nullptr) {
        for (int i = 0; i < Sheet::kPageCount; ++i) sheet->page(i)->Refresh();
    }
}

}  // namespace sonvik
