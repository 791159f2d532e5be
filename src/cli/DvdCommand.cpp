/*
 * Implements the dvd command. It loads a project, checks that it fits a disc, and prepares and
 * locks the destination. It then runs the production to write a DVD folder and, optionally, an ISO
 * image. DiscPlanner decides the video bitrate and may lower it. The checks on OUTDIR, the lock
 * and the image all come before the production fields are set and RunWithProgress starts.
 */
#include "cli/CliCommandLine.h"
#include "cli/CliCommands.h"
#include "cli/CliProduction.h"
#include "cli/CliText.h"
#include "production/DiscPlanner.h"
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <cstdio>

namespace {

// The folder the DVD is written to: OUTDIR itself, or the folder a symbolic
// link OUTDIR points to (the link stays a link).
QString DestinationOf(const QString& outdir) {
    const QFileInfo info(outdir);
    if (!info.isSymLink()) return outdir;
    const QString target = info.symLinkTarget();
    // A link with an empty target leaves OUTDIR as the destination.
    return target.isEmpty() ? outdir : QDir::cleanPath(target);
}

// A lock beside `folder` that a second run into the same folder finds taken.
QString LockPathFor(const QString& folder) {
    const QFileInfo info(folder);
    // For "/out/disc" the lock is "/out/.disc.quendra-lock", a hidden file in the parent folder,
    // so the DVD folder itself can stay empty.
    return info.absolutePath() + "/." + info.fileName() + ".quendra-lock";
}

} // namespace

int RunDvdCommand(const QStringList& arguments) {
    CliCommandLine commandLine(
        "dvd PROJECT.ids OUTDIR [--iso] [--disc-name NAME]", 2, 2,
        {{"iso", CliText::tr("Also make the disc image OUTDIR.iso.")},
         {"disc-name", CliText::tr("The disc's name, its volume label (default: the project's name)."),
          "NAME"}});
    if (!commandLine.Parse(arguments)) return commandLine.ExitCode();
    const QStringList paths = commandLine.Positional();
    const bool makeIso = commandLine.IsSet("iso");
    CliProduction run;
    TDovodAZI& production = run.Production();
    QString error;
    if (!run.Load(commandLine.Options(), paths[0], &error)) return CliFail(error);
    // Nothing is made for a project that does not fit the disc.
    const DiscPlan plan = DiscPlanner::Plan(production);
    if (!plan.Fits()) return CliFail(plan.RefusalMessage());
    if (plan.Lowered())
        std::printf("%s\n",
                    qPrintable(CliText::tr("Video bitrate lowered to %1 kbit/s so that the disc fits (%2)")
                                   .arg(plan.VideoBitRate() / 1000)
                                   .arg(plan.SizeText())));

    const QString outdir = QDir::cleanPath(QDir(paths[1]).absolutePath());
    const QString dvdFolder = DestinationOf(outdir);
    const QString image = outdir + ".iso";
    // The parent is made first so that the lock file beside the DVD folder can be created.
    if (!QDir().mkpath(QFileInfo(dvdFolder).absolutePath()))
        return CliFail(CliText::tr("Cannot create the folder of \"%1\"").arg(dvdFolder));
    QLockFile lock(LockPathFor(dvdFolder));
    // A stale time of 0 means the lock is never treated as stale, and tryLock(0) fails at once
    // instead of waiting. The lock is taken before the checks below, so two runs cannot both pass
    // them.
    lock.setStaleLockTime(0);
    if (!lock.tryLock(0)) return CliFail(CliText::tr("Another run is using \"%1\"").arg(outdir));
    // An existing empty folder is accepted; a file or a non-empty folder is refused.
    if (QFileInfo(dvdFolder).exists() && (!QFileInfo(dvdFolder).isDir() || !QDir(dvdFolder).isEmpty()))
        return CliFail(CliText::tr("The DVD folder \"%1\" must not exist or must be empty").arg(outdir));
    // isSymLink also catches a dangling link, which exists() reports as absent.
    if (makeIso && (QFileInfo::exists(image) || QFileInfo(image).isSymLink()))
        return CliFail(CliText::tr("%1 already exists; it is not overwritten").arg(image));
    if (!QDir().mkpath(production.WorkFolder))
        return CliFail(CliText::tr("Cannot create the work folder \"%1\"").arg(production.WorkFolder));

    production.RunMode = 0;
    // The planned bitrate, lowered or not, is the one the run uses.
    production.VideoBitRate = plan.VideoBitRate();
    production.MakeISO = makeIso;
    production.DVDFolder = dvdFolder;
    production.ISOFile = image;
    // Without --disc-name, "My Trip.v2.ids" names the disc "My Trip.v2", because completeBaseName
    // drops only the last suffix.
    production.DiscName = commandLine.IsSet("disc-name") ? commandLine.Value("disc-name")
                                                         : QFileInfo(paths[0]).completeBaseName();
    // The DVD folder and the image appear only when the run has succeeded.
    const int status = run.RunWithProgress();
    if (status != 0) return status;
    // Printed as OUTDIR even when the files went to a link's target.
    std::printf("%s\n", qPrintable(CliText::tr("DVD folder: %1").arg(outdir)));
    if (makeIso) std::printf("%s\n", qPrintable(CliText::tr("ISO image: %1").arg(image)));
    return 0;
}
