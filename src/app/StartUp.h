#pragma once
#include "app/DesktopIntegration.h"
#include "ui/MainMenu.h"
#include "ui/TWizardForm.h"
#include "workflow/ProjectCommands.h"
#include "workflow/RecoveryCopy.h"
#include "workflow/SettingFormModel.h"
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class Prompter;
class TForm1;

// The program's start and end around the main window, in this order: the
// command log deleted and the default work folder created; on the window
// (which has created the production object, the burner and the menu
// control) NTSC and the project's start values, the menu control drawn, the
// drive scan started, the settings loaded, the desktop entry and the ".ids"
// type written when missing, "ShowWizard" read; once the window shows, the
// project named on the command line opened after a second, else the start
// wizard when "ShowWizard" is set. Closing saves the settings, asks whether
// to save a project with albums and keeps the window's size and position.
//
// Threads: UI thread only.
class StartUp {
public:
    // Delay between the window showing and the command line's project loading.
    static constexpr int kOpenDelayMs = 1000;

    // The whole program once the QApplication exists (single instance
    // included); returns the exit code.
    static int Run(const QStringList& arguments);

    // The command-line text as the desktop's open command gives it: each
    // argument as an absolute path in double quotes, separated by blanks;
    // empty without arguments.
    static QString CommandLineText(const QStringList& arguments);
    // The file a command-line text names: the text without its first and
    // last character (the quotes around the path).
    static QString NamedFile(const QString& commandLineText);
    // Before the window exists: the command log deleted, the default work
    // folder created (failure ignored).
    static void PrepareFolders();

    // Takes over the window's close request until destroyed.
    StartUp(TForm1& window, Prompter& prompter);
    ~StartUp();
    StartUp(const StartUp&) = delete;
    StartUp& operator=(const StartUp&) = delete;

    // The window's part of the start, up to reading "ShowWizard"; then the
    // window takes the size and position it had when it last closed.
    void Prepare();
    // Once the window shows: a recovery copy left by a crash or a kill is
    // offered first ("Restore unsaved changes?": Yes opens it as an unsaved
    // project, No removes it); else the project `commandLineText` names,
    // 1000 ms later, when that file exists; else the start wizard (1 ms
    // later) when "ShowWizard" is set.
    void OpenFromCommandLine(const QString& commandLineText);
    // A later start's hand-over: the window comes to the front (also from
    // minimised) and the named project opens as "Open" does, the save
    // question first. While a modal window is open it waits for it to close.
    void TakeHandOver(const QString& commandLineText);
    static constexpr int kHandOverRetryMs = 250;
    // Replaces the project by the file's and rebuilds the album workspace.
    // A load error is shown and leaves the project as it was. Refused while
    // a production run or an adding of pictures works.
    bool LoadProject(const QString& path);
    // The window is asked to close: false keeps it open.
    bool CloseRequested();
    // SIGTERM, SIGINT or SIGHUP: the recovery copy brought up to date, the
    // settings and the window's place saved, then the program ends without
    // asking (a session ending or a kill
    // cannot wait for an answer).
    void QuitOnSignal(int signal);

    // Opens the start wizard (made at its first showing). Unset: nothing happens.
    std::function<void()> OpenWizard;
    // Starts the desktop's database tools after the desktop files were
    // written (detached unless changed).
    DesktopIntegration::ToolStarter StartDesktopTool = DesktopIntegration::StartDetached;
    // New, Open, Save, the save question and the project's file; the
    // window's "File" menu forwards to them.
    ProjectCommands& Commands() { return commands_; }
    RecoveryCopy& Recovery() { return *recovery_; }
    MainMenu& Menus() { return *menus_; }

private:
    void ShowWizard();
    void WhenWindowPlaced(std::function<void()> then);
    static constexpr int kPlacementPollMs = 20;
    static constexpr int kPlacementWaitMs = 3000;
    void TakePendingHandOver();
    void BringWindowToFront();

    TForm1& window_;
    Prompter& prompter_;
    ProjectCommands commands_;
    SettingFormModel settings_;
    QPointer<MainMenu> menus_;     // a child of the window
    QPointer<TWizardForm> wizard_; // likewise
    bool OfferRecovery();

    bool showWizard_ = false;
    std::unique_ptr<RecoveryCopy> recovery_;
    QString pendingHandOver_;
    QObject timers_; // owns the pending start timers: they end with this object
};
