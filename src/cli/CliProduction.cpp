#include "cli/CliProduction.h"
#include "cli/CliOptions.h"
#include "core/ProjectFile.h"
#include <cstdio>

CliProduction::CliProduction() : canceller_([this] { production_.Cancel(); }) {}

bool CliProduction::Load(const CliOptions& options, const QString& projectPath, QString* error) {
    if (!options.LoadProject(production_, projectPath, error)) return false;
    if (production_.AlbumCount() > 0) return true;
    *error = QString("\"%1\" holds no album with photos").arg(projectPath);
    return false;
}

int CliProduction::Run() {
    // A signal that came before the run cancels it before it starts; one that
    // came while it was being resumed is given to the run again.
    if (!canceller_.Signalled()) {
        production_.Resume();
        if (canceller_.Signalled()) production_.Cancel();
        production_.WaitUntilIdle();
    }
    ReportSkippedPhotos();
    if (canceller_.Signalled()) {
        CliFail("The run was cancelled.");
        return canceller_.ExitCode();
    }
    if (!production_.LastRunSucceeded()) return CliFail(production_.LastRunError());
    return 0;
}

// What the videos left out, whether the run went on to the end or not.
void CliProduction::ReportSkippedPhotos() const {
    const QStringList skipped = production_.LastRunSkippedPhotos();
    if (skipped.isEmpty()) return;
    std::fprintf(stderr, "%lld photos could not be read and were left out of the videos:\n",
                 static_cast<long long>(skipped.size()));
    for (const QString& file : skipped)
        std::fprintf(stderr, "  %s\n", qPrintable(file));
}
