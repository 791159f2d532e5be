#include "workflow/ExportChecks.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <limits>
#include <sys/stat.h>

bool IsBurnableDisc(const QString& discType) {
    return discType == "DVD-RW" || discType == "DVD+RW" || discType == "DVD-R" || discType == "DVD+R";
}

QString DiscProblem(const QString& discType) {
    if (IsBurnableDisc(discType)) return {};
    if (discType == "none") return "Please insert a blank DVD disc.";
    return "Not Support " + discType + " Disc. " + "Please insert a blank DVD disc.";
}

namespace {

bool HoldsVobFiles(const QString& folder) {
    // Without QDir::CaseSensitive the name filter ignores letter case: discs name them "VTS_01_1.VOB".
    return !QDir(folder).entryList({"*.vob"}, QDir::Files | QDir::Hidden).isEmpty();
}

} // namespace

QString VobFolder(const QString& path) {
    if (path.isEmpty()) return {};
    if (HoldsVobFiles(path)) return path;
    const QString videoTs = path + "/VIDEO_TS";
    if (HoldsVobFiles(videoTs)) return videoTs;
    return {};
}

QString MakeNumberedFolder(const QString& workFolder, int32_t& number, QString* error) {
    const qint64 first = qint64(number) + 1;
    const qint64 last =
        std::min<qint64>(first + kMaxNumberedFolderTries - 1, std::numeric_limits<int32_t>::max());
    for (qint64 candidate = first; candidate <= last; ++candidate) {
        const QString folder = workFolder + "/DVD" + QString::number(candidate);
        if (::mkdir(QFile::encodeName(folder).constData(), 0777) == 0) {
            number = int32_t(candidate);
            return folder;
        }
        if (errno != EEXIST) {
            if (error)
                *error =
                    QString("Can't create the output folder \"%1\": %2").arg(folder, qt_error_string(errno));
            return {};
        }
    }
    if (error)
        *error = QString("Can't create the output folder: \"DVD%1\" to \"DVD%2\" in \"%3\" all exist.")
                     .arg(first)
                     .arg(last)
                     .arg(workFolder);
    return {};
}
