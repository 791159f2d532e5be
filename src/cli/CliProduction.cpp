#include "cli/CliProduction.h"
#include "cli/CliOptions.h"
#include "core/ProjectFile.h"
#include "production/TDovodAZI.h"
#include <csignal>

namespace {

TDovodAZI* runningProduction = nullptr;

// Only an atomic store: safe in a signal handler. The renderer and the tools
// see the flag within about a second.
void CancelOnSignal(int) {
    if (runningProduction) runningProduction->Cancelled = true;
}

} // namespace

bool CliProduction::Load(TDovodAZI& production, const CliOptions& options, const QString& projectPath,
                         QString* error) {
    if (!options.PrepareProject(production, error)) return false;
    if (!ProjectFile::Load(production, projectPath, error)) return false;
    if (production.AlbumCount() > 0) return true;
    *error = QString("\"%1\" holds no album with photos").arg(projectPath);
    return false;
}

void CliProduction::Run(TDovodAZI& production) {
    runningProduction = &production;
    std::signal(SIGINT, CancelOnSignal);
    std::signal(SIGTERM, CancelOnSignal);
    production.Resume();
    production.WaitUntilIdle();
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    runningProduction = nullptr;
}
