/*
 * Carries out the whole-project commands on the shared production object, workspace and undo
 * history, talking to the user only through the Prompter. Each command that replaces the project
 * first passes MayReplaceProject and AskToSave. ReadInto then loads the file into a copy and swaps
 * it in only on success; Load and LoadUnsaved differ in the name they keep and in whether the
 * history is left clean. Saving goes through WriteTo, which brings the menu in line before
 * ProjectFile::Save and marks the history clean afterwards.
 */
#include "workflow/ProjectCommands.h"
#include "core/AppPaths.h"
#include "core/IniFile.h"
#include "core/ProjectFile.h"
#include "core/Prompter.h"
#include "production/MenuPictures.h"
#include "production/TDVDMenu.h"
#include "production/TDovodAZI.h"
#include "workflow/AlbumWorkspace.h"
#include <QFileInfo>

const QString ProjectCommands::kSaveQuestion =
    QT_TR_NOOP("The project has changed.\nDo you want to save the changes?");
const QString ProjectCommands::kFilter = "*.ids (*.ids)";

namespace {

const char* const kMakingDvd = QT_TRANSLATE_NOOP("ProjectCommands", "Making dvd now...");
// The workspace page on which the menu control already shows the buttons as the albums hold them;
// WriteTo rebuilds the menu only when another page is shown.
constexpr int kMenuPageNumber = 2;
constexpr int kListedMissingFiles = 10;

// Builds the note for files a project names but lacks: with 13 missing, the first 10 are listed
// one per line, then "... and 3 more"; with 10 or fewer, no such line is added.
QString MissingFilesNote(const QStringList& missing) {
    QString text =
        ProjectCommands::tr("%n file(s) of this project were not found:\n", nullptr, int(missing.size()));
    text += missing.mid(0, kListedMissingFiles).join('\n');
    if (missing.size() > kListedMissingFiles)
        text += ProjectCommands::tr("\n... and %1 more").arg(missing.size() - kListedMissingFiles);
    return text + ProjectCommands::tr(
                      "\n\nMissing photos stay in the project, marked \"not found\", and are left out of the "
                      "videos until they are back (a disk plugged in again). Missing music is left out.");
}

} // namespace

ProjectCommands::ProjectCommands(TDovodAZI& production, TDVDMenu& menu, AlbumWorkspace& workspace,
                                 Prompter& prompter, const QString& recentListFile)
    : production_(production), menu_(menu), workspace_(workspace), prompter_(prompter),
      recent_(recentListFile) {}

bool ProjectCommands::MayReplaceProject() {
    // While photos are being added, the command is refused without a message.
    if (workspace_.Adding()) return false;
    // The production thread reads the project while it runs.
    if (production_.Busy) {
        prompter_.message(ProjectCommands::tr(kMakingDvd));
        return false;
    }
    if (StopPlayer) StopPlayer();
    return true;
}

bool ProjectCommands::HasUnsavedWork() const {
    // An empty album list never counts as unsaved work, so New or Open on an empty project asks
    // nothing.
    return workspace_.AlbumList().EntryCount() > 0 && HasChanges();
}

bool ProjectCommands::AskToSave() {
    if (!HasUnsavedWork()) return true;
    // Calling tr on the UTF-8 bytes translates the text that QT_TR_NOOP only marked; any answer
    // but Cancel lets the caller go on.
    switch (prompter_.questionYesNoCancel(tr(kSaveQuestion.toUtf8().constData()), tr("Confirm"),
                                          Prompter::Icon::Question)) {
    case Prompter::Answer::Cancel:
        return false;
    case Prompter::Answer::No:
        return true;
    case Prompter::Answer::Yes:
        break;
    }
    // On Yes, the caller may go on only if the save really happened; Save may open Save As, and a
    // cancelled dialog or a failed write returns false here.
    return Save();
}

bool ProjectCommands::New() {
    if (!MayReplaceProject() || !AskToSave()) return false;
    openedName_.clear();
    savedName_.clear();
    // The albums' music stays; the disc menu starts as at start-up, so that
    // nothing of the old project's menu ends up on the new disc.
    for (TSlideLists& album : production_.Albums)
        album.SetSlides({});
    // Clearing the history here and marking it clean below makes the new, empty project the saved
    // state.
    workspace_.History().Clear();
    production_.ApplyStartMenu(AppPaths::DataFolder());
    recovered_ = false;
    QString menuError;
    RebuildMenu(production_, menu_, &menuError);
    workspace_.ClearWorkspace();
    workspace_.ShowPage(1);
    workspace_.UpdateSizeEstimate();
    MarkUnchanged();
    if (OnFileChanged) OnFileChanged();
    return true;
}

bool ProjectCommands::Open() {
    if (!MayReplaceProject() || !AskToSave()) return false;
    // An empty path means the dialog was cancelled; the old project stays.
    const QString path = ChooseProjectToOpen();
    if (path.isEmpty()) return false;
    return Load(path);
}

bool ProjectCommands::OpenPath(const QString& path) {
    if (!MayReplaceProject() || !AskToSave()) return false;
    return Load(path);
}

QString ProjectCommands::ChooseProjectToOpen() {
    const QString current = CurrentFile();
    return prompter_.chooseOpenFile(tr("Open"), current.isEmpty() ? QString() : QFileInfo(current).path(),
                                    kFilter);
}

bool ProjectCommands::Load(const QString& path) {
    if (!ReadInto(path)) return false;
    // The names change only after ReadInto succeeded, so a failed load keeps the old file as the
    // current one.
    openedName_ = path;
    savedName_.clear();
    recovered_ = false;
    MarkUnchanged();
    Remember(path);
    return true;
}

bool ProjectCommands::LoadUnsaved(const QString& path) {
    if (!ReadInto(path)) return false;
    openedName_.clear();
    savedName_.clear();
    // Clear leaves the stack clean; resetClean then makes no state clean, so HasChanges stays true
    // until a save and the recovered project is offered for saving.
    workspace_.History().Clear();
    workspace_.History().Stack().resetClean(); // no state is the saved one
    recovered_ = true;
    if (OnFileChanged) OnFileChanged();
    return true;
}

ProjectHistory& ProjectCommands::History() {
    return workspace_.History();
}

void ProjectCommands::MarkUnchanged() {
    workspace_.History().MarkClean();
}

bool ProjectCommands::HasChanges() const {
    // Every edit of the project is a step of the history.
    return !workspace_.History().IsClean();
}

QByteArray ProjectCommands::Snapshot() const {
    return ProjectFile::ToBytes(production_);
}

bool ProjectCommands::ReadInto(const QString& path) {
    if (!MayReplaceProject()) return false;
    QString error = ProjectFile::NotAProject(path);
    if (!error.isEmpty()) {
        prompter_.message(error);
        return false;
    }
    IniFile ini;
    if (!ini.Load(path, &error)) {
        prompter_.message(error);
        return false;
    }
    // The "Slides" section is required only of a regular file; other paths pass on to
    // ProjectFile::Load as they are.
    if (QFileInfo(path).isFile() && !ini.HasSection("Slides")) {
        prompter_.message(tr("\"%1\" is not a Quendra DVD Slideshow project.").arg(path));
        return false;
    }
    // Loaded into a copy, so that a file that fails half-way leaves the
    // current project whole.
    TProject loaded = production_;
    QStringList missing;
    QStringList ignored;
    if (!ProjectFile::Load(loaded, ini, path, &error, &missing, &ignored)) {
        prompter_.message(error);
        return false;
    }
    // Assigns only the TProject part of production_, so the production's own state beyond the
    // project is kept.
    static_cast<TProject&>(production_) = loaded;
    workspace_.History().Clear();  // its steps were the old project's
    workspace_.RebuildWorkspace(); // the size estimate included
    if (!missing.isEmpty()) prompter_.message(MissingFilesNote(missing), tr("Note"), Prompter::Icon::Warning);
    if (!ignored.isEmpty())
        prompter_.message(ProjectFile::IgnoredValuesMessage(path, ignored), tr("Note"),
                          Prompter::Icon::Warning);
    return true;
}

bool ProjectCommands::RefuseEmptyProject() {
    // An empty album list is refused with a message; true means the save must stop.
    if (workspace_.AlbumList().EntryCount() > 0) return false;
    prompter_.message(tr("No Image in Project"), tr("Can't save"), Prompter::Icon::Warning);
    return true;
}

bool ProjectCommands::Save() {
    if (RefuseEmptyProject()) return false;
    // With no file name yet, Save turns into Save As and so asks for one.
    if (CurrentFile().isEmpty()) return SaveAs();
    return WriteTo(CurrentFile());
}

bool ProjectCommands::SaveAs() {
    if (RefuseEmptyProject()) return false;
    QString path = prompter_.chooseSaveFile(tr("Save As"), CurrentFile(), kFilter);
    if (path.isEmpty()) return false;
    // A name without a suffix gets ".ids": "trip" becomes "trip.ids", while "trip.old" is kept as
    // typed.
    if (QFileInfo(path).suffix().isEmpty()) {
        path += ".ids";
        // The dialog asked about the name as typed, not about this one.
        if (QFileInfo::exists(path) &&
            !prompter_.question(tr("%1 already exists.\nDo you want to replace it?").arg(path),
                                tr("Confirm Save As"), Prompter::Icon::Warning))
            return false;
    }
    if (!WriteTo(path)) return false;
    // The saved name is set only after a good write, so a failed Save As leaves CurrentFile as it
    // was.
    savedName_ = path;
    if (OnFileChanged) OnFileChanged();
    return true;
}

bool ProjectCommands::WriteTo(const QString& path) {
    // The albums hold the buttons, kept inside the menu as the control keeps
    // them; off the "Edit Menu" page the control is brought in line with
    // them (on it, it shows them so already).
    production_.KeepMenuButtonsInside();
    if (workspace_.Page() != kMenuPageNumber) {
        QString menuError;
        RebuildMenu(production_, menu_, &menuError);
    }
    QString error;
    // On failure nothing is marked clean, so the project still has changes and the save question
    // still comes.
    if (!ProjectFile::Save(production_, path, nullptr, &error)) {
        prompter_.message(tr("The project was not saved.\n") + error, tr("Can't save"),
                          Prompter::Icon::Warning);
        return false;
    }
    MarkUnchanged();
    // A successful write also ends the recovered state, so Recovered() turns false.
    recovered_ = false;
    Remember(path);
    return true;
}

void ProjectCommands::SetSavedName(const QString& path) {
    savedName_ = path;
    if (OnFileChanged) OnFileChanged();
}

void ProjectCommands::Remember(const QString& path) {
    recent_.Add(path);
    if (OnFileChanged) OnFileChanged();
}
