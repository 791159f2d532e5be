/*
 * Runs one production for the mpeg, dvd and video commands around a TDovodAZI object. Load reads
 * the settings, options and project, and rejects a project with no albums or bad durations. The
 * command then sets the production's fields and calls Run or RunWithProgress. These resume the
 * production thread, wait until it is idle, and turn the outcome or a caught signal into an exit
 * code and messages on standard error. PrepareOutputFolder and RemoveOutputFolderIfMade share
 * madeFolder_, so that only a folder this object created is removed.
 */
#include "cli/CliProduction.h"
#include "cli/CliOptions.h"
#include "cli/CliProgress.h"
#include "cli/CliText.h"
#include "core/ProjectFile.h"
#include <QDir>
#include <QFileInfo>
#include <cstdio>

// The canceller's callback calls Cancel on production_, which is how a signal stops a running run.
CliProduction::CliProduction() : canceller_([this] { production_.Cancel(); }) {}

bool CliProduction::Load(const CliOptions& options, const QString& projectPath, QString* error) {
    if (!options.LoadProject(production_, projectPath, error)) return false;
    if (production_.AlbumCount() == 0) {
        *error = CliText::tr("\"%1\" holds no album with photos").arg(projectPath);
        return false;
    }
    *error = production_.DurationProblem();
    if (!error->isEmpty()) *error += CliText::tr(" (--photo-duration, --trans-duration or the settings)");
    return error->isEmpty();
}

int CliProduction::Run() {
    // A signal that came before the run cancels it before it starts; one that
    // came while it was being resumed is given to the run again.
    if (!canceller_.Signalled()) {
        production_.Resume();
        if (canceller_.Signalled()) production_.Cancel();
        // Blocks until this run has ended, whether it succeeded, failed or was cancelled.
        production_.WaitUntilIdle();
    }
    // Notes and skipped files are printed on every outcome, cancellation included, before the
    // status is decided.
    for (const QString& note : production_.LastRunNotes())
        std::fprintf(stderr, "%s\n", qPrintable(note));
    ReportSkippedPhotos();
    // A signal takes precedence over the run's own result, so a cancelled run reports cancellation
    // rather than the failure the cancel caused.
    if (canceller_.Signalled()) {
        CliFail(CliText::tr("The run was cancelled."));
        return canceller_.ExitCode();
    }
    if (!production_.LastRunSucceeded()) return CliFail(production_.LastRunError());
    return 0;
}

int CliProduction::RunWithProgress() {
    CliProgress progress;
    production_.OnMenuProgress = [&progress](TDovodAZI&, int percent) {
        progress.Report(CliText::tr("Menu"), percent);
    };
    production_.OnAlbumProgress = [&progress](TDovodAZI&, int album, int percent) {
        // album is zero-based, so album 0 shows as "Album 1".
        progress.Report(CliText::tr("Album %1").arg(album + 1), percent);
    };
    production_.OnFolderProgress = [&progress](TDovodAZI&, int percent) {
        progress.Report(CliText::tr("DVD folder"), percent);
    };
    const int status = Run();
    // Cleared before progress goes out of scope, since the lambdas hold a reference to it.
    production_.OnMenuProgress = nullptr;
    production_.OnAlbumProgress = nullptr;
    production_.OnFolderProgress = nullptr;
    // Any non-zero status ends the last bar with "Cancelled" or "Failed", depending on whether a
    // signal arrived.
    if (status == 0)
        progress.Finish();
    else
        progress.FinishUnfinished(canceller_.Signalled() ? CliText::tr("Cancelled") : CliText::tr("Failed"));
    return status;
}

bool CliProduction::PrepareOutputFolder(const QString& folder, const QStringList& existingFiles,
                                        QString* error) {
    if (!existingFiles.isEmpty()) {
        *error = CliText::tr("%1 already exists; it is not overwritten").arg(existingFiles.front());
        return false;
    }
    // Checked before mkpath, so a folder that already existed is never recorded and never removed
    // later.
    const bool existed = QFileInfo(folder).isDir();
    if (!QDir().mkpath(folder)) {
        *error = CliText::tr("Cannot create the output folder \"%1\"").arg(folder);
        return false;
    }
    if (!existed) madeFolder_ = folder;
    return true;
}

void CliProduction::RemoveOutputFolderIfMade() {
    // rmdir removes only an empty folder, so any files left in it keep the folder in place.
    if (!madeFolder_.isEmpty()) QDir().rmdir(madeFolder_);
}

// What the videos left out, whether the run went on to the end or not.
void CliProduction::ReportSkippedPhotos() const {
    // Undecoded music is listed first, then unreadable photos. %n lets translations choose the
    // plural form from the count.
    const QStringList music = production_.LastRunSkippedMusic();
    if (!music.isEmpty())
        std::fprintf(stderr, "%s\n",
                     qPrintable(CliText::tr(
                         "%n music files could not be decoded and were left out of the videos:", nullptr,
                         int(music.size()))));
    for (const QString& reason : music)
        std::fprintf(stderr, "  %s\n", qPrintable(reason));
    const QStringList skipped = production_.LastRunSkippedPhotos();
    if (skipped.isEmpty()) return;
    std::fprintf(stderr, "%s\n",
                 qPrintable(CliText::tr("%n photos could not be read and were left out of the videos:",
                                        nullptr, int(skipped.size()))));
    for (const QString& file : skipped)
        std::fprintf(stderr, "  %s\n", qPrintable(file));
}
