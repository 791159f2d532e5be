#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

class IniFile;
class TProject;
class IMenuButtons;

// The ".ids" project file: albums with their photos, effects, slide records,
// button data and music, and the menu's music and background picture.
class ProjectFile {
public:
    // Writes the project to `path`, replacing the file. When `menu` is given
    // its button data is copied into the albums first. The previous file
    // stays intact when the write fails; `error` then names the file.
    static bool Save(TProject& project, const QString& path, const IMenuButtons* menu, QString* error);
    // What Save writes for `project` (without a menu), as bytes.
    static QByteArray ToBytes(const TProject& project);
    // Replaces the albums' contents, the menu music and (when the file names
    // an existing picture) the menu background by the file's. A missing photo
    // keeps its entry (so a save writes it back); missing music is skipped.
    // A number that is
    // not a whole number ends the load there: false, with `error` naming the
    // file, section and key; albums already read keep what was read.
    // `missing`, when given, receives the missing photo and music paths;
    // `ignored` the photos' own times, transitions and camera moves that
    // could not be used ("[Slides0] PhotoTime2=abc"): those photos keep the
    // album's way.
    static bool Load(TProject& project, const QString& path, QString* error, QStringList* missing = nullptr,
                     QStringList* ignored = nullptr);
    // How the values Load could not use are told to the user, in one message.
    static QString IgnoredValuesMessage(const QString& path, const QStringList& ignored);
    // Why a file cannot be a project by its text form alone (UTF-16, lines
    // ended by carriage returns alone), as a message naming it; empty when
    // its form is one a project can have.
    static QString NotAProject(const QString& path);
    // The same from the file's contents already read into `ini` (a caller
    // that looks at the file first need not parse it twice).
    static bool Load(TProject& project, const IniFile& ini, const QString& path, QString* error,
                     QStringList* missing = nullptr, QStringList* ignored = nullptr);

    // Whether a photo, music or picture path can be written to a project
    // file and read back: a line break cannot. Checked when files are added;
    // the message says why a file was refused.
    static bool CanStorePath(const QString& path);
    static QString UnstorablePathMessage(const QString& path);
};
