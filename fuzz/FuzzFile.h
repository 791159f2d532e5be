#pragma once
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

// A folder in memory (/dev/shm where there is one) for the readers that take
// a path: each input is written to a file there before the reader runs.
class FuzzFile {
public:
    FuzzFile()
        : folder_(QFileInfo::exists("/dev/shm") ? "/dev/shm/quendra-fuzz-XXXXXX"
                                                : QDir::tempPath() + "/quendra-fuzz-XXXXXX") {}

    QString Path(const QString& name) const { return folder_.filePath(name); }

    // Replaces the file `name` by the input; returns its path.
    QString Write(const QString& name, const uint8_t* data, size_t size) const {
        const QString path = Path(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write the fuzz input file");
        file.write(reinterpret_cast<const char*>(data), qint64(size));
        return path;
    }

private:
    QTemporaryDir folder_;
};
