#pragma once
#include "cli/SignalCanceller.h"
#include "production/TDovodAZI.h"
#include <QString>

class CliOptions;

// What the production commands ("mpeg", "dvd", "video") share: the production object,
// loading the project with the settings and options, and one run of the
// production thread. While the object lives, Ctrl+C, SIGTERM, SIGHUP and SIGQUIT cancel the
// run at once (the renderer stops, the running tool ends) instead of ending
// the process, so that the command can still remove what it made.
class CliProduction {
public:
    CliProduction();

    TDovodAZI& Production() { return production_; }
    // Settings, options and the project file; false with `error` when one
    // fails or the project has no album with photos.
    bool Load(const CliOptions& options, const QString& projectPath, QString* error);
    // Resumes the thread and waits for the run's end. 0 when the run
    // succeeded; otherwise prints why (a signal makes it "The run was
    // cancelled.") and returns the exit code: 128 + the signal's number after
    // a signal, else 1. Names the photos the run left out because they
    // could not be read.
    int Run();
    // Run() with a progress line per stage: "Menu", "Album N", "DVD folder".
    int RunWithProgress();

    // The output folder of a command that writes files of its own there:
    // refused when files of the run are there already (`existingFiles`;
    // nothing is overwritten), else made when missing.
    bool PrepareOutputFolder(const QString& folder, const QStringList& existingFiles, QString* error);
    // After a failed run: the output folder goes again if this run made it
    // (and it is empty).
    void RemoveOutputFolderIfMade();

private:
    void ReportSkippedPhotos() const;

    TDovodAZI production_;
    QString madeFolder_;
    SignalCanceller canceller_; // after production_: ends before it
};
