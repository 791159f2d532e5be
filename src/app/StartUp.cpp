#include "app/StartUp.h"
#include "app/SingleInstance.h"
#include "app/WindowPlacement.h"
#include "burn/DebugLog.h"
#include "burn/TCDDVDBurner.h"
#include "core/AppPaths.h"
#include "core/ProjectFile.h"
#include "core/Prompter.h"
#include "core/Settings.h"
#include "core/VideoFormat.h"
#include "production/MenuPictures.h"
#include "production/TDVDMenu.h"
#include "production/TDovodAZI.h"
#include "ui/TForm1.h"
#include "workflow/AlbumWorkspace.h"
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QTimer>

namespace {

const QString kSaveQuestion = "The project has changed.\nDo you want to save the changes?";
const QString kMakingDvd = "Making dvd now...";
const QString kProjectFilter = "*.ids (*.ids)";

} // namespace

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

StartUp::StartUp(TForm1& window, Prompter& prompter) : window_(window), prompter_(prompter) {
    window_.OnCloseRequest = [this] { return CloseRequested(); };
}

StartUp::~StartUp() {
    window_.OnCloseRequest = nullptr;
}

void StartUp::Prepare() {
    TDovodAZI& production = window_.Production();
    VideoFormat::SetNtsc();
    production.ApplyStartValues(AppPaths::DataFolder(), AppPaths::DefaultWorkFolder());
    production.ToolFolder = AppPaths::ToolFolder();
    RebuildMenu(production, window_.Menu());
    window_.Burner().GetDriverID();
    QString error;
    if (!Settings::Load(production, AppPaths::SettingsFileToRead(), &error)) prompter_.message(error);
    DesktopIntegration::WriteWhenMissing(QApplication::applicationFilePath(), StartDesktopTool);
    showWizard_ = Settings::ReadShowWizard(AppPaths::SettingsFileToRead());
    WindowPlacement::Restore(window_);
}

void StartUp::OpenFromCommandLine(const QString& commandLineText) {
    const QString path = NamedFile(commandLineText);
    if (!path.isEmpty() && QFileInfo(path).isFile()) {
        QTimer::singleShot(kOpenDelayMs, &timers_, [this, path] { LoadProject(path); });
        return;
    }
    if (showWizard_)
        QTimer::singleShot(1, &timers_, [this] {
            if (OpenWizard) OpenWizard();
        });
}

void StartUp::TakeHandOver(const QString& commandLineText) {
    const QString path = NamedFile(commandLineText);
    if (path.isEmpty() || !QFileInfo(path).isFile()) return;
    LoadProject(path);
    window_.raise();
    window_.activateWindow();
}

bool StartUp::LoadProject(const QString& path) {
    TDovodAZI& production = window_.Production();
    if (window_.Workspace().Adding()) return false;
    // The production thread reads the project while it runs.
    if (production.Busy) {
        prompter_.message(kMakingDvd);
        return false;
    }
    // Loaded into a copy, so that a file that fails half-way leaves the
    // current project whole.
    TProject loaded = production;
    QString error;
    if (!ProjectFile::Load(loaded, path, &error)) {
        prompter_.message(error);
        return false;
    }
    static_cast<TProject&>(production) = loaded;
    window_.Workspace().RebuildWorkspace(); // the size estimate included
    return true;
}

bool StartUp::CloseRequested() {
    QString error;
    if (!Settings::SaveFromMainWindow(window_.Production(), AppPaths::ConfigFile(), &error))
        prompter_.message(error);
    if (window_.Workspace().AlbumList().EntryCount() > 0) {
        switch (prompter_.questionYesNoCancel(kSaveQuestion, "Confirm")) {
        case Prompter::Answer::Cancel:
            return false;
        case Prompter::Answer::Yes:
            if (!SaveProject()) return false;
            break;
        case Prompter::Answer::No:
            break;
        }
    }
    WindowPlacement::Save(window_);
    return true;
}

// A cancelled chooser or a failed write keeps the window open, so that
// nothing the user wanted to keep is lost.
bool StartUp::SaveProject() {
    QString path = ProjectFileName;
    if (path.isEmpty()) {
        path = prompter_.chooseSaveFile("Save As", {}, kProjectFilter);
        if (path.isEmpty()) return false;
        if (QFileInfo(path).suffix().isEmpty()) path += ".ids";
    }
    // On the "Edit Menu" page the menu control holds the buttons being edited.
    const IMenuButtons* menu = window_.ActivePage() == 2 ? &window_.Menu() : nullptr;
    QString error;
    if (!ProjectFile::Save(window_.Production(), path, menu, &error)) {
        prompter_.message(error);
        return false;
    }
    ProjectFileName = path;
    return true;
}
