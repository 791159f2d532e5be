#pragma once
#include "workflow/RecentProjects.h"
#include <QString>
#include <QStringList>
#include <functional>

class AlbumWorkspace;
class Prompter;
class TDovodAZI;
class TDVDMenu;

// The commands on the project as a whole: New, Open, Save, Save As, the
// question before a project with albums is dropped, and the recent projects.
// The project file is the name last chosen in the save dialog, else the name
// last opened. Talks to the user only through the Prompter.
//
// Threads: UI thread only.
class ProjectCommands {
public:
    static const QString kSaveQuestion;
    // The file dialogs' filter.
    static const QString kFilter;

    ProjectCommands(TDovodAZI& production, TDVDMenu& menu, AlbumWorkspace& workspace, Prompter& prompter,
                    const QString& recentListFile);

    // Called whenever the project file or the recent list changed (the
    // window title, the "File" menu). Unset: skipped.
    std::function<void()> OnFileChanged;

    // The file a save writes without asking; empty before any open or save.
    QString CurrentFile() const { return savedName_.isEmpty() ? openedName_ : savedName_; }
    QStringList RecentFiles() const { return recent_.Files(); }

    // Each returns false when it ended without doing its work (the user
    // cancelled, nothing to save, a file error that was shown).
    bool New();
    bool Open();
    bool Save();
    bool SaveAs();
    // Replaces the project by the file's and rebuilds the workspace. A file
    // chosen by the user (Open, the recent list) becomes the opened name; one
    // given by the command line or another start leaves both names empty, so
    // that a save asks where to write rather than overwrite another file. A
    // file that is not a project, or that does not load, is reported and the
    // current project stays. Photos and music the file names but that are
    // gone are listed to the user.
    enum class Source { Chosen, CommandLine };
    bool Load(const QString& path, Source source = Source::Chosen);
    // The save question, asked when the album list holds an album: false
    // for Cancel, and for Yes when the save was cancelled or failed, so that
    // nothing is dropped unsaved.
    bool AskToSave();
    // The open dialog; empty when cancelled.
    QString ChooseProjectToOpen();
    // The saved name, as a save dialog would have set it.
    void SetSavedName(const QString& path);

private:
    bool MayReplaceProject();
    bool WriteTo(const QString& path);
    bool RefuseEmptyProject();
    void Remember(const QString& path);

    TDovodAZI& production_;
    TDVDMenu& menu_;
    AlbumWorkspace& workspace_;
    Prompter& prompter_;
    RecentProjects recent_;
    QString openedName_;
    QString savedName_;
};
