#include "app/StartUp.h"
#include "app/QuitSignals.h"
#include "app/SingleInstance.h"
#include "app/WindowPlacement.h"
#include "burn/DebugLog.h"
#include "burn/TCDDVDBurner.h"
#include "core/AppPaths.h"
#include "core/ProjectFile.h"
#include "core/Prompter.h"
#include "core/Settings.h"
#include "production/MenuPictures.h"
#include "production/TDVDMenu.h"
#include "production/TDovodAZI.h"
#include "ui/MainMenu.h"
#include "ui/TForm1.h"
#include "ui/TSettingForm.h"
#include "workflow/AlbumWorkspace.h"
#include "workflow/PreviewPlayer.h"
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QIcon>
#include <QScopeGuard>
#include <QSessionManager>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <memory>
#include <utility>

namespace {} // namespace

int StartUp::Run(const QStringList& arguments) {
    const QString commandLineText = CommandLineText(arguments);
    SingleInstance instance;
    if (instance.HandOver(commandLineText)) return 0;
    instance.Listen();

    QApplication::setApplicationName("Quendra DVD Slideshow");
    QApplication::setDesktopFileName("quendra-dvd-slideshow");
    QApplication::setWindowIcon(QIcon(":/icons/quendra-dvd-slideshow.svg"));
    PrepareFolders();
    TForm1 window;
    StartUp startUp(window, window.Prompts());
    startUp.Prepare();
    instance.OnReceived = [&startUp](const QString& text) { startUp.TakeHandOver(text); };
    const QuitSignals quitSignals([&startUp](int signal) { startUp.QuitOnSignal(signal); });
    // The session ends: the save question as on close, where the session
    // lets the program ask; Cancel asks the session to stay.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &window,
                     [&startUp](QSessionManager& session) {
                         if (session.allowsInteraction() && !startUp.Commands().AskToSave()) session.cancel();
                         session.release();
                     });
    window.show();
    startUp.OpenFromCommandLine(commandLineText);
    return QApplication::exec();
}

QString StartUp::CommandLineText(const QStringList& arguments) {
    QStringList quoted;
    for (const QString& argument : arguments)
        quoted.append('"' + QDir::current().absoluteFilePath(argument) + '"');
    return quoted.join(' ');
}

QString StartUp::NamedFile(const QString& commandLineText) {
    return commandLineText.mid(1, commandLineText.size() - 2);
}

void StartUp::PrepareFolders() {
    DebugLog::Delete();
    QDir().mkdir(AppPaths::DefaultWorkFolder());
}

StartUp::StartUp(TForm1& window, Prompter& prompter)
    : window_(window), prompter_(prompter), commands_(window.Production(), window.Menu(), window.Workspace(),
                                                      prompter, AppPaths::StateFile("recent-projects")),
      settings_(window.Production(), window.Menu(), prompter, AppPaths::ConfigFile()),
      menus_(new MainMenu(window, commands_)), recovery_(std::make_unique<RecoveryCopy>(commands_)) {
    window_.OnCloseRequest = [this] { return CloseRequested(); };
    commands_.StopPlayer = [this] {
        PreviewPlayer& player = window_.Player();
        if (player.PoweredOn()) player.Power();
    };
    settings_.History = &window_.Workspace().History();
    settings_.OnApplied = [this] {
        AlbumWorkspace& workspace = window_.Workspace();
        for (int album = 0; album < workspace.AlbumList().EntryCount(); ++album)
            workspace.UpdateAlbumCaption(album);
        workspace.UpdateSizeEstimate();
    };
    menus_->OpenSettings = [this] {
        TSettingForm form(settings_, &window_);
        form.Run();
        window_.update();
    };
    OpenWizard = [this] { ShowWizard(); };
    menus_->OpenWizard = [this] {
        if (OpenWizard) OpenWizard();
    };
}

StartUp::~StartUp() {
    window_.OnCloseRequest = nullptr;
    commands_.OnFileChanged = nullptr;
    delete wizard_;
    delete menus_;
}

void StartUp::Prepare() {
    TDovodAZI& production = window_.Production();
    production.ApplyStartValues(AppPaths::DataFolder(), AppPaths::DefaultWorkFolder());
    production.ToolFolder = AppPaths::ToolFolder();
    RebuildMenu(production, window_.Menu());
    window_.Burn().RefreshDrives(); // the burn page shows what the scan finds
    QString error;
    QString notice;
    const VideoFormat before = production.Format;
    if (!Settings::Load(production, AppPaths::SettingsFileToRead(), &error, &notice))
        prompter_.message(error);
    if (!notice.isEmpty()) prompter_.message(notice);
    if (production.Format.IsWide() != before.IsWide()) {
        // The start layout was made for the 4:3 frame the settings replaced.
        production.LayOutMenuButtons();
        RebuildMenu(production, window_.Menu());
    }
    DesktopIntegration::WriteWhenMissing(QApplication::applicationFilePath(), StartDesktopTool);
    showWizard_ = Settings::ReadShowWizard(AppPaths::SettingsFileToRead());
    WindowPlacement::Restore(window_);
}

void StartUp::OpenFromCommandLine(const QString& commandLineText) {
    if (OfferRecovery()) return;
    const QString path = NamedFile(commandLineText);
    if (!path.isEmpty() && QFileInfo(path).isFile()) {
        QTimer::singleShot(kOpenDelayMs, &timers_, [this, path] { LoadProject(path); });
        return;
    }
    if (showWizard_)
        WhenWindowPlaced([this] {
            if (OpenWizard) OpenWizard();
        });
}

// The window manager places the main window after it is shown; the wizard,
// centred on it, waits for that (the window is on the screen), at most
// kPlacementWaitMs.
void StartUp::WhenWindowPlaced(std::function<void()> then) {
    auto* poll = new QTimer(&timers_);
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    QObject::connect(poll, &QTimer::timeout, poll, [this, poll, started, then = std::move(then)] {
        const QWindow* shown = window_.windowHandle();
        if (!(shown && shown->isExposed()) && started->elapsed() < kPlacementWaitMs) return;
        poll->stop();
        poll->deleteLater();
        then();
    });
    poll->start(kPlacementPollMs);
}

void StartUp::TakeHandOver(const QString& commandLineText) {
    const QString path = NamedFile(commandLineText);
    if (path.isEmpty() || !QFileInfo(path).isFile()) return;
    BringWindowToFront();
    pendingHandOver_ = path; // a later hand-over replaces one still waiting
    TakePendingHandOver();
}

// A modal window (the wizard, a dialog) keeps the user's attention until it
// closes: the project handed over waits for that, then opens like "Open".
void StartUp::TakePendingHandOver() {
    if (pendingHandOver_.isEmpty()) return;
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(kHandOverRetryMs, &timers_, [this] { TakePendingHandOver(); });
        return;
    }
    const QString path = std::exchange(pendingHandOver_, QString());
    commands_.OpenPath(path);
}

void StartUp::BringWindowToFront() {
    if (window_.isMinimized()) window_.setWindowState(window_.windowState() & ~Qt::WindowMinimized);
    window_.show();
    window_.raise();
    window_.activateWindow();
}

void StartUp::ShowWizard() {
    if (!wizard_) {
        const BurnPage::Services services{
            window_.Production(), window_.Burner(), prompter_,
            [this](std::function<void()> work) { window_.Post(std::move(work)); }};
        wizard_ = new TWizardForm(commands_, services, &window_);
    }
    wizard_->Run();
}

bool StartUp::LoadProject(const QString& path) {
    return commands_.Load(path);
}

bool StartUp::OfferRecovery() {
    // Checks start once the copy of the last run was dealt with.
    const auto start = qScopeGuard([this] { recovery_->Start(); });
    if (!recovery_->Exists()) return false;
    if (prompter_.question(QCoreApplication::translate(
                               "StartUp",
                               "Restore unsaved changes?\n\nThe program ended before the project was saved. "
                               "Yes opens the unsaved project; No discards it."),
                           QCoreApplication::translate("StartUp", "Confirm"), Prompter::Icon::Question) &&
        commands_.LoadUnsaved(recovery_->Path()))
        return true;
    recovery_->Remove();
    return false;
}

void StartUp::QuitOnSignal(int signal) {
    recovery_->Check(true);
    QString error;
    if (!Settings::SaveFromMainWindow(window_.Production(), AppPaths::ConfigFile(), &error))
        std::fprintf(stderr, "%s\n", qPrintable(error));
    WindowPlacement::Save(window_);
    // Every event loop ends, modal ones included; the window's end then
    // cancels a running production, which removes what it made.
    QApplication::exit(128 + signal);
}

bool StartUp::CloseRequested() {
    QString error;
    if (!Settings::SaveFromMainWindow(window_.Production(), AppPaths::ConfigFile(), &error))
        prompter_.message(error);
    // A cancelled or failed save keeps the window open, so that nothing the
    // user wanted to keep is lost.
    if (!commands_.AskToSave()) return false;
    recovery_->Remove(); // saved, or the user chose not to keep the changes
    WindowPlacement::Save(window_);
    return true;
}
