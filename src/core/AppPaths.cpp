/*
 * Computes the program's folders and files from environment variables, the executable's location
 * and the home folder, reading them again at each call. XDG-style folders go through XdgFolder,
 * while the data and tool folders have their own override variables. SeedMenuBackFolder copies the
 * shipped menu pictures into the user's folder while it holds no file. StartMenuPicture seeds that
 * folder and returns its first file whose name does not end in .ini.
 */
#include "core/AppPaths.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const char kAppDirName[] = "quendra-dvd-slideshow";

QString XdgFolder(const char* variable, const QString& fallbackUnderHome) {
    const QString value = qEnvironmentVariable(variable);
    // A relative or empty value is ignored, as the XDG rules require. For example,
    // XDG_CACHE_HOME=cache falls back to the home folder's .cache/quendra-dvd-slideshow.
    if (!value.isEmpty() && QDir::isAbsolutePath(value)) return value + "/" + kAppDirName;
    return QDir::homePath() + "/" + fallbackUnderHome + "/" + kAppDirName;
}

} // namespace

QString AppPaths::ApplicationFolder() {
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    // Without a QCoreApplication, the folder comes from /proc/self/exe, with canonicalPath
    // resolving links.
    return QFileInfo("/proc/self/exe").canonicalPath();
}

QString AppPaths::DataFolder() {
    const QString overridden = qEnvironmentVariable("QUENDRA_DATA_DIR");
    if (!overridden.isEmpty()) return overridden;
    // The build-tree layout is tried first. The installed layout is found relative to the
    // executable, so the install prefix need not be known.
    const QString beside = ApplicationFolder() + "/Data";
    if (QFileInfo(beside).isDir()) return beside;
    return QDir::cleanPath(ApplicationFolder() + "/../share/" + kAppDirName + "/Data");
}

QString AppPaths::ConfigFile() {
    return XdgFolder("XDG_CONFIG_HOME", ".config") + "/config.ini";
}

QString AppPaths::ShippedSettingsFile() {
    return DataFolder() + "/config.ini";
}

QString AppPaths::SettingsFileToRead() {
    const QString saved = ConfigFile();
    return QFileInfo::exists(saved) ? saved : ShippedSettingsFile();
}

QString AppPaths::UserDataFolder() {
    return XdgFolder("XDG_DATA_HOME", ".local/share");
}

QString AppPaths::MenuBackFolder() {
    return UserDataFolder() + "/Data/MenuBack";
}

QString AppPaths::StateFolder() {
    return XdgFolder("XDG_STATE_HOME", ".local/state");
}

QString AppPaths::CacheFolder() {
    return XdgFolder("XDG_CACHE_HOME", ".cache");
}

QString AppPaths::DefaultWorkFolder() {
    return QDir::homePath() + "/ZAVIrivoduzo";
}

QString AppPaths::SaveFallbackWorkFolder() {
    return QDir::homePath() + "/DovodAZI";
}

QString AppPaths::ToolFolder() {
    const QString overridden = qEnvironmentVariable("QUENDRA_TOOL_FOLDER");
    if (!overridden.isEmpty()) return overridden;
    // The folder of the dvdauthor found on PATH is taken as the tool folder.
    const QString dvdauthor = QStandardPaths::findExecutable("dvdauthor");
    if (!dvdauthor.isEmpty()) return QFileInfo(dvdauthor).absolutePath();
    return "/usr/bin";
}

void AppPaths::SeedMenuBackFolder() {
    QDir target(MenuBackFolder());
    // Seeding stops when the folder cannot be made. It copies only while the folder holds no file,
    // so a later call never overwrites the user's files.
    if (!target.mkpath(".")) return;
    if (!target.entryList(QDir::Files).isEmpty()) return;
    const QDir source(DataFolder() + "/MenuBack");
    for (const QString& name : source.entryList(QDir::Files)) {
        // Installed data files may be read-only; their copies are the user's.
        const QString copy = target.filePath(name);
        if (QFile::copy(source.filePath(name), copy))
            QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::WriteOwner);
    }
}

QString AppPaths::StartMenuPicture() {
    SeedMenuBackFolder();
    const QDir folder(MenuBackFolder());
    // Files are taken in name order and .ini files are skipped whatever their case. The result is
    // empty when only .ini files exist.
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name))
        if (!name.endsWith(".ini", Qt::CaseInsensitive)) return folder.filePath(name);
    return {};
}
