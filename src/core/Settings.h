#pragma once
#include <QString>
#include <cstdint>

class TProject;

// The settings file (section "Settings" of config.ini): the durations,
// background colour, music loop, video format and aspect, framing values, work folder
// and DVD counter that apply to every project.
class Settings {
public:
    // What the settings dialog shows and writes; durations as typed.
    struct DialogFields {
        QString photoDuration;
        QString transDuration;
        int32_t backColor = 0;
        int cutting = 20;
        int amplitude = 50;
        bool audioLoop = true;
        bool pal = false;
        bool wide = false; // 16:9 discs ("Aspect")
        QString workFolder;
    };

    // Reads the file into the project. A missing file reads every key as "0".
    // A value that is not a whole number costs only its key, which keeps the
    // project's value; every other key is read. Then false, and `error` names
    // the file and each bad key with its value, once. "Aspect" (4:3 or 16:9)
    // is missing from older files and reads as 4:3; any other value reads as
    // 4:3 too and `notice` says so, without failing the load.
    static bool Load(TProject& project, const QString& path, QString* error, QString* notice = nullptr);
    // The main window's save: writes the keys in their fixed order, keeping
    // the file's other keys (ShowWizard). While `path` does not exist yet it
    // starts from the shipped defaults (AppPaths::ShippedSettingsFile).
    // Falls back to the second default work folder in memory when the work
    // folder is gone. The old file stays intact when the write fails.
    static bool SaveFromMainWindow(TProject& project, const QString& path, QString* error);

    // The settings dialog's save: its fields, keys in the dialog's order,
    // the durations as typed; the file's other keys (DVDNumber, ShowWizard)
    // stay as they are. The old file stays intact when the write fails.
    static bool SaveFromDialog(const DialogFields& fields, const QString& path, QString* error);

    // "ShowWizard": read at start-up (from AppPaths::SettingsFileToRead),
    // written by the wizard's check box; like the main window's save, the
    // first write starts from the shipped defaults.
    static bool ReadShowWizard(const QString& path);
    static bool WriteShowWizard(const QString& path, bool show, QString* error);
};
