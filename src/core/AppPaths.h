#pragma once
#include <QString>

// Where the program finds and keeps its files. Every folder follows the XDG
// variables (and QUENDRA_DATA_DIR, QUENDRA_TOOL_FOLDER), read at each call,
// so tests can point them at temporary folders.
class AppPaths {
public:
    // Folder of the running executable.
    static QString ApplicationFolder();
    // Read-only application data ("Data"): beside the executable in the build
    // tree, <prefix>/share/quendra-dvd-slideshow/Data once installed.
    static QString DataFolder();
    static QString MusicFile(const QString& name) { return DataFolder() + "/Music/" + name; }
    // The settings file, $XDG_CONFIG_HOME/quendra-dvd-slideshow/config.ini.
    static QString ConfigFile();
    // The default settings shipped in the data folder (read-only).
    static QString ShippedSettingsFile();
    // The settings file to read: ConfigFile() once the program has saved
    // one, else the defaults shipped in the data folder.
    static QString SettingsFileToRead();
    // Writable per-user data, $XDG_DATA_HOME/quendra-dvd-slideshow.
    static QString UserDataFolder();
    // The writable menu picture folder, seeded from the built-in pictures.
    static QString MenuBackFolder();
    // Trace files ("dvddebug.txt", "a.ini" ...), $XDG_STATE_HOME/quendra-dvd-slideshow.
    static QString StateFolder();
    static QString StateFile(const QString& name) { return StateFolder() + "/" + name; }
    // Files the program can make again (thumbnails), $XDG_CACHE_HOME/quendra-dvd-slideshow.
    static QString CacheFolder();
    // Default work folder of a load, and the fallback of a main-window save.
    static QString DefaultWorkFolder();
    static QString SaveFallbackWorkFolder();
    // Folder holding the authoring tools: QUENDRA_TOOL_FOLDER, else the
    // folder of `dvdauthor` on PATH, else /usr/bin.
    static QString ToolFolder();
    // Full path of a tool in the tool folder.
    static QString Tool(const QString& name) { return ToolFolder() + "/" + name; }

    // Creates the menu picture folder and copies the built-in pictures (and
    // their side files) into it when it holds none yet.
    static void SeedMenuBackFolder();
    // The menu picture a fresh program starts with: the first picture (by
    // name) of the menu picture folder, seeded first; empty when it has none.
    static QString StartMenuPicture();
};
