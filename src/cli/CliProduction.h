#pragma once
#include <QString>
#include <QStringList>

class CliOptions;
class TDovodAZI;

// What the production commands ("mpeg", "dvd") share: loading the project
// with the settings and options, and one run of the production thread that
// Ctrl+C or SIGTERM cancels.
class CliProduction {
public:
    // Settings, options and the project file; false with `error` when one
    // fails or the project has no album with photos.
    static bool Load(TDovodAZI& production, const CliOptions& options, const QString& projectPath,
                     QString* error);
    // Resumes the thread and waits for the run's end.
    static void Run(TDovodAZI& production);
};
