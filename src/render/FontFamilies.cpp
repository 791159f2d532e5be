/*
 * Maps a stored font family name to one that can be drawn, and caches each answer per name for the
 * life of the process.
 */
#include "render/FontFamilies.h"
#include <QFontDatabase>
#include <QHash>
#include <mutex>

namespace {

struct Substitute {
    const char* family;
    const char* substitute;
};
const Substitute kMetricCompatible[] = {
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"MS Sans Serif", "Liberation Sans"},
};

QString Resolve(const QString& family) {
    // A blank name gives an empty text without asking the font database.
    if (family.trimmed().isEmpty()) return {};
    if (QFontDatabase::hasFamily(family)) return family;
    // The table is searched case-insensitively, and only when the name as given is not installed.
    for (const Substitute& entry : kMetricCompatible)
        if (family.compare(entry.family, Qt::CaseInsensitive) == 0 &&
            QFontDatabase::hasFamily(entry.substitute))
            return entry.substitute;
    return {};
}

} // namespace

QString FontFamilies::Installed(const QString& family) {
    static std::mutex cacheMutex;
    static QHash<QString, QString> cache;
    std::lock_guard lock(cacheMutex);
    const auto found = cache.constFind(family);
    if (found != cache.constEnd()) return *found;
    const QString installed = Resolve(family);
    // Empty answers are cached too, so a font installed later is not seen by this process.
    cache.insert(family, installed);
    return installed;
}
