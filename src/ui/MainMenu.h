#pragma once
#include <QCoreApplication>
#include <QObject>
#include <QUrl>
#include <functional>

class ProjectCommands;
class QAction;
class QMenu;
class TForm1;

// The main window's "File", "Edit" and "Help" menus with Ctrl+N, Ctrl+O and
// Ctrl+S, forwarding to the project commands; the window title follows the
// project file. Lives as long as the window (its child).
//
// Threads: UI thread only.
class MainMenu : public QObject {
    Q_OBJECT

public:
    MainMenu(TForm1& window, ProjectCommands& commands);

    // "Edit" / "Options..." and "Wizard...". Unset: nothing happens.
    std::function<void()> OpenSettings;
    std::function<void()> OpenWizard;
    // Opens a link with the desktop's program for it; tests replace it.
    std::function<bool(const QUrl&)> OpenUrl;

    // The window title and the recent projects, after the project file changed.
    void Refresh();

private:
    void FillRecentMenu();
    // "Options..." and "Wizard..." follow the preview player's power.
    void FollowPlayer();
    // "Undo <step>" and "Redo <step>" follow the history, and are off while
    // the project may not change.
    void FollowHistory();
    // A production run started or ended.
    void FollowRun();

    TForm1& window_;
    ProjectCommands& commands_;
    QMenu* recentMenu_ = nullptr;
    QAction* options_ = nullptr;
    QAction* wizard_ = nullptr;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
};
