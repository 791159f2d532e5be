#pragma once
#include "core/TProject.h"
#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <optional>

class CliCommandLine;

// The options every quendra-cli command takes. They override the settings
// file for one run.
class CliOptions {
public:
    // The options as QCommandLineParser takes them.
    static QList<QCommandLineOption> Definitions();
    // Takes the options from a parsed command line; false with `error` set
    // on a bad value. Of --pal and --ntsc, and of --loop and --no-loop, the
    // last one given holds.
    bool Read(const CliCommandLine& commandLine, QString* error);

    // A project with the program's start values, the settings file loaded
    // over them and then these options over both. False with `error` when the
    // settings file cannot be read.
    bool PrepareProject(TProject& project, QString* error) const;
    // PrepareProject, then the project file `path` loaded into `project`.
    bool LoadProject(TProject& project, const QString& path, QString* error) const;
    // Applies the options to a project whose settings are already loaded.
    void ApplyTo(TProject& project) const;

private:
    std::optional<bool> pal_;
    std::optional<VideoFormat::Aspect> aspect_;
    std::optional<int> photoDuration_;
    std::optional<int> transDuration_;
    std::optional<int> cutting_;
    std::optional<int> amplitude_;
    std::optional<int> backColor_;
    std::optional<bool> loop_;
    std::optional<QString> workFolder_;
};

// Parses a colour given as a Windows value in decimal or as #RRGGBB into
// 0x00BBGGRR.
bool ParseColorOption(const QString& text, int* color);
// Prints "quendra-cli: message" to standard error and returns 1.
int CliFail(const QString& message);
