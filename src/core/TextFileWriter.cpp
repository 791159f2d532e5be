/*
 * Writes a string to a file as UTF-8 through QFile and turns any failure into one message naming
 * the path and Qt's error text.
 */
#include "core/TextFileWriter.h"
#include <QFile>

bool WriteTextFile(const QString& path, const QString& text, QString* error) {
    QFile file(path);
    const QByteArray bytes = text.toUtf8();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() ||
        !file.flush()) {
        if (error) *error = QString("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    // Closing can still fail while buffered bytes reach the disk, so the error state is checked
    // again after close.
    file.close();
    if (file.error() != QFileDevice::NoError) {
        if (error) *error = QString("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}
