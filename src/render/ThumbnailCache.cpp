#include "render/ThumbnailCache.h"
#include "core/AppPaths.h"
#include "render/PngChunks.h"
#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cstdio>

namespace {

// Raised whenever the way thumbnails are made changes, so old entries are
// no longer found.
const char kKeyVersion[] = "quendra-thumbnail-2";
// The PNG text field holding the entry's key.
const char kKeyField[] = "QuendraKey";
// Far beyond any thumbnail we store (a few tens of KB): a larger file is
// not one of ours.
constexpr qint64 kMaxEntryBytes = 16 * 1024 * 1024;

} // namespace

QString ThumbnailCache::DefaultFolder() {
    return AppPaths::CacheFolder() + "/thumbnails";
}

ThumbnailCache::ThumbnailCache(const QString& folder) : folder_(folder) {}

ThumbnailCache::Entry ThumbnailCache::EntryFor(const QString& picturePath, QSize box) const {
    const QFileInfo info(picturePath);
    if (!info.isFile()) return {};
    const QString key = QString("%1|%2|%3|%4|%5x%6")
                            .arg(kKeyVersion, info.absoluteFilePath())
                            .arg(info.size())
                            .arg(info.lastModified().toMSecsSinceEpoch())
                            .arg(box.width())
                            .arg(box.height());
    const QByteArray name = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex();
    return {key, folder_ + "/" + QString::fromLatin1(name) + ".png"};
}

bool ThumbnailCache::Load(const Entry& entry, QImage& out) const {
    if (entry.key.isEmpty()) return false;
    QFile file(entry.file);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxEntryBytes) return false;
    const QByteArray bytes = file.read(kMaxEntryBytes);
    // A damaged chunk length would have libpng allocate what it claims.
    if (!PngChunksFitInFile(bytes)) return false;
    QImage picture = QImage::fromData(bytes, "PNG");
    // A damaged text chunk is dropped by the PNG reader, damaged pixels fail
    // the read: either way the key no longer matches.
    if (picture.isNull() || picture.text(kKeyField) != entry.key) return false;
    out = picture.convertToFormat(QImage::Format_RGB32);
    return true;
}

bool ThumbnailCache::Store(const Entry& entry, const QImage& picture) const {
    if (entry.key.isEmpty() || picture.isNull() || !QDir().mkpath(folder_)) return false;
    QImage tagged = picture;
    tagged.setText(kKeyField, entry.key);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !tagged.save(&buffer, "PNG")) return false;
    // Written beside the entry under a name of its own, then renamed over
    // it. No sync to disk: an entry lost in a crash is made again.
    const QString temporary = entry.file + QString(".%1.tmp").arg(QRandomGenerator::global()->generate64());
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    if (written &&
        std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(entry.file).constData()) == 0)
        return true;
    QFile::remove(temporary);
    return false;
}
