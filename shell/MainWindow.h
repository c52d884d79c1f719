#pragma once

// The main window: menu, toolbar in a movable band, status bar, accelerators,
// and the routing of every command id to its handler.
#include <QHash>
#include <QMainWindow>
#include <memory>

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
    QAction* MakeAction(int commandId, const QString& text, const QKeySequence& key = {});
    void BuildMenus();
    void AddExchangeItems();
    bool BuildToolBar();
    bool BuildStatusBar();
    void AddAccelerators();
    void RoutePageCommand(int commandId);

    // The link dialogs plug in here.
    void OnReceiveFromStb();
    void OnSendToStb();
    void OnPortSetting();
    void OnPlatformSettings();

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
