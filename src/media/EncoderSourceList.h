#pragma once
#include <QString>
#include <QStringList>

// A list of source files handed to an encoder job (the music files of a
// video, in playing order). Owned by its EncoderJob; used from the thread
// that runs the job.
class EncoderSourceList {
public:
    // Appends one file. The three numbers are the encoder's source options;
    // callers pass 16, 0, 0 and nothing else is used here.
    void AppendSource(const QString& path, int options = 16, int start = 0, int length = 0);
    // True and the path when the list has an entry at index.
    bool GetSource(int index, QString* path) const;
    int Count() const { return int(paths_.size()); }
    // Empties the list.
    void Free() { paths_.clear(); }

private:
    QStringList paths_;
};
