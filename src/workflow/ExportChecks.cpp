#include "workflow/ExportChecks.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

bool IsBurnableDisc(const QString& discType) {
    return discType == "DVD-RW" || discType == "DVD+RW" || discType == "DVD-R" || discType == "DVD+R";
}

QString DiscProblem(const QString& discType) {
    if (IsBurnableDisc(discType)) return {};
    if (discType == "none")
        return QCoreApplication::translate("ExportChecks", "Please insert a blank DVD disc.");
    return QCoreApplication::translate("ExportChecks", "Not Support %1 Disc. Please insert a blank DVD disc.")
        .arg(discType);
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

namespace {

// Creates `path` as a new empty file; false with errno set when something of
// that name exists (a dangling link included) or it cannot be made.
bool CreateNewFile(const QString& path) {
    const int file =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (file < 0) return false;
    ::close(file);
    return true;
}

QString CannotCreate(const QString& what, const QString& path, int errorNumber) {
    //: %1 is "output folder" or "image file", %2 its path, %3 the system's reason.
    return QCoreApplication::translate("ExportChecks", "Can't create the %1 \"%2\": %3")
        .arg(what, path, qt_error_string(errorNumber));
}

} // namespace

QString MakeNumberedFolder(const QString& workFolder, int32_t& number, QString* error) {
    // A counter edited by hand to where no number follows would name folders
    // "DVD-4" or a range that cannot exist.
    if (number < 0 || number == std::numeric_limits<int32_t>::max()) {
        if (error)
            *error =
                QCoreApplication::translate(
                    "ExportChecks",
                    "The output folder number (DVDNumber in the settings) is %1; it must be from 0 to %2.")
                    .arg(number)
                    .arg(std::numeric_limits<int32_t>::max() - 1);
        return {};
    }
    const qint64 first = qint64(number) + 1;
    const qint64 last =
        std::min<qint64>(first + kMaxNumberedFolderTries - 1, std::numeric_limits<int32_t>::max());
    QString reason;
    for (qint64 candidate = first; candidate <= last && reason.isEmpty(); ++candidate) {
        const QString folder = workFolder + "/DVD" + QString::number(candidate);
        if (::mkdir(QFile::encodeName(folder).constData(), 0777) != 0) {
            if (errno != EEXIST)
                reason =
                    CannotCreate(QCoreApplication::translate("ExportChecks", "output folder"), folder, errno);
            continue;
        }
        const QString image = folder + ".iso";
        if (CreateNewFile(image)) {
            number = int32_t(candidate);
            return folder;
        }
        const int imageError = errno;
        ::rmdir(QFile::encodeName(folder).constData());
        if (imageError != EEXIST)
            reason =
                CannotCreate(QCoreApplication::translate("ExportChecks", "image file"), image, imageError);
    }
    if (reason.isEmpty())
        reason =
            QCoreApplication::translate(
                "ExportChecks", "Can't create the output folder: \"DVD%1\" to \"DVD%2\" in \"%3\" all exist.")
                .arg(first)
                .arg(last)
                .arg(workFolder);
    if (error) *error = reason;
    return {};
}
