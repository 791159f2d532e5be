#pragma once
#include "core/TProject.h"
#include <QString>
#include <QStringList>
#include <optional>

// The options every quendra-cli command takes. They override the settings
// file for one run.
class CliOptions {
public:
    // Removes the common options from `arguments`; false with `error` set on
    // a bad value or a missing one.
    bool Parse(QStringList& arguments, QString* error);

    // A project with the program's start values, the settings file loaded
    // over them and then these options over both. False with `error` when the
    // settings file cannot be read.
    bool PrepareProject(TProject& project, QString* error) const;
    // Applies the options to a project whose settings are already loaded.
    void ApplyTo(TProject& project) const;

private:
    std::optional<bool> pal_;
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
