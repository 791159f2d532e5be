#pragma once
#include "workflow/RecentProjects.h"
#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <functional>

class AlbumWorkspace;
class ProjectHistory;
class Prompter;
class TDovodAZI;
class TDVDMenu;

// The commands on the project as a whole: New, Open, Save, Save As, the
// question before a project with changes is dropped, and the recent projects.
// The project file is the name last chosen in the save dialog, else the name
// last opened. A project has changes when what a save would write differs
// from what was last opened, saved or started by New: the undo history is
// not at its clean state (every edit of albums and photos is a step of it),
// or, for the edits made on the menu page, what a save would write differs.
// Talks to the user only through the Prompter.
//
// Threads: UI thread only.
class ProjectCommands {
    Q_DECLARE_TR_FUNCTIONS(ProjectCommands)

public:
    static const QString kSaveQuestion;
    // The file dialogs' filter.
    static const QString kFilter;

    ProjectCommands(TDovodAZI& production, TDVDMenu& menu, AlbumWorkspace& workspace, Prompter& prompter,
                    const QString& recentListFile);

    // Called whenever the project file or the recent list changed (the
    // window title, the "File" menu). Unset: skipped.
    std::function<void()> OnFileChanged;
    // Called before the project is replaced (New, Open, a hand-over): the
    // preview player is switched off, so that no menu or album key of the
    // old project stays live. Unset: skipped.
    std::function<void()> StopPlayer;

    // The file a save writes without asking; empty before any open or save.
    QString CurrentFile() const { return savedName_.isEmpty() ? openedName_ : savedName_; }
    QStringList RecentFiles() const { return recent_.Files(); }
    // The project's undo history (the workspace's).
    ProjectHistory& History();

    // Each returns false when it ended without doing its work (the user
    // cancelled, nothing to save, a file error that was shown).
    bool New();
    bool Open();
    bool Save();
    bool SaveAs();
    // Replaces the project by the file's and rebuilds the workspace; the file
    // becomes the opened name and the project has no changes, whether it was
    // chosen in a dialog or given by the command line or another start. A
    // file that is not a project, or that does not load, is reported and the
    // current project stays. Photos and music the file names but that are
    // gone are listed to the user.
    bool Load(const QString& path);
    // A project named by the user outside the Open dialog (the recent list,
    // another start): as Open, the save question first, then Load.
    bool OpenPath(const QString& path);
    // The save question, asked when the album list holds an album and the
    // project has changes: false for Cancel, and for Yes when the save was
    // cancelled or failed, so that nothing is dropped unsaved.
    bool AskToSave();
    bool HasChanges() const;
    // Albums with changes: what the save question would ask about.
    bool HasUnsavedWork() const;
    // The project came from a recovery copy and was not saved since.
    bool Recovered() const { return recovered_; }
    // What a save would write now.
    QByteArray Snapshot() const;
    // A project read from `path` (a recovery copy) replaces the current one
    // as an unsaved project: no name, and changes until it is saved.
    bool LoadUnsaved(const QString& path);
    // The open dialog; empty when cancelled.
    QString ChooseProjectToOpen();
    // The saved name, as a save dialog would have set it.
    void SetSavedName(const QString& path);

private:
    bool MayReplaceProject();
    bool WriteTo(const QString& path);
    bool RefuseEmptyProject();
    void Remember(const QString& path);
    bool ReadInto(const QString& path);
    void MarkUnchanged();

    TDovodAZI& production_;
    TDVDMenu& menu_;
    AlbumWorkspace& workspace_;
    Prompter& prompter_;
    RecentProjects recent_;
    QString openedName_;
    QString savedName_;
    bool recovered_ = false;
};
