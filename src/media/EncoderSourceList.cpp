/*
 * Keeps only each source's path; the option, start and length arguments are dropped.
 */
#include "media/EncoderSourceList.h"

void EncoderSourceList::AppendSource(const QString& path, int options, int start, int length) {
    Q_UNUSED(options);
    Q_UNUSED(start);
    Q_UNUSED(length);
    paths_.append(path);
}

bool EncoderSourceList::GetSource(int index, QString* path) const {
    // Out of range gives false and leaves *path unchanged.
    if (index < 0 || index >= paths_.size()) return false;
    if (path) *path = paths_.at(index);
    return true;
}
