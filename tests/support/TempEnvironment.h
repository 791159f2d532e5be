#pragma once
#include <QByteArray>
#include <QTemporaryDir>
#include <QtGlobal>
#include <map>

// Points HOME and the XDG folders at a fresh temporary folder for the life
// of the object, so tests never touch the user's files.
class TempEnvironment {
public:
    TempEnvironment() {
        for (const char* name :
             {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"})
            saved_[name] = qgetenv(name);
        qputenv("HOME", dir_.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (dir_.path() + "/config").toUtf8());
        qputenv("XDG_DATA_HOME", (dir_.path() + "/data").toUtf8());
        qputenv("XDG_STATE_HOME", (dir_.path() + "/state").toUtf8());
        qputenv("XDG_CACHE_HOME", (dir_.path() + "/cache").toUtf8());
    }
    ~TempEnvironment() {
        for (const auto& [name, value] : saved_)
            qputenv(name.c_str(), value);
    }
    QString Path() const { return dir_.path(); }
    QString File(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
    std::map<std::string, QByteArray> saved_;
};
