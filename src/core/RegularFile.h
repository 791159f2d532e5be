#pragma once
#include <QByteArray>
#include <QString>

// Reading files whose names come from outside (a project, a side file, a
// photo or music the user chose): only regular files are read. A FIFO would
// block the reader for ever, a device such as /dev/zero never ends and a
// folder holds no data; all of them are refused without waiting. A file is
// read only up to the size it had when it was opened, so one that grows
// meanwhile cannot make a read endless.
class RegularFile {
public:
    // Why `path` cannot be read as a regular file ("does not exist", "is a
    // folder" ...), or an empty string when it can; its size then goes to
    // `size` when given. Links are followed.
    static QString Refusal(const QString& path, qint64* size = nullptr);
    static bool Is(const QString& path) { return Refusal(path).isEmpty(); }
    // Why `path` cannot be written as a file, or empty when it can: it does
    // not exist yet or is a regular file. A save would replace a device, a
    // pipe or a folder (also behind a link) by a file of its own.
    static QString WriteRefusal(const QString& path);

    // Reads the whole file into `bytes`. False, with the reason (without the
    // path) in `why`, for anything Refusal names, a file larger than
    // `maxBytes` and a read error; `bytes` is then left as it was.
    static bool Read(const QString& path, qint64 maxBytes, QByteArray& bytes, QString* why);
};
