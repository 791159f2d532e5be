/*
 * Runs the command-line burn. It reads the options, checks the source, picks a drive from a given
 * device or a scan, checks the loaded disc, then starts a background burn and waits for it. A
 * signal handler cancels the burner's running tool, and the checks after each waiting step turn a
 * signal into the cancelled exit code. The verdict arrives through OnGetBurnDone and is read only
 * after WaitForBackground, which returns once that event has returned.
 */
#include "burn/DebugLog.h"
#include "burn/TCDDVDBurner.h"
#include "cli/CliCommandLine.h"
#include "cli/CliCommands.h"
#include "cli/CliText.h"
#include "cli/SignalCanceller.h"
#include "workflow/ExportChecks.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace {

struct BurnArguments {
    QString source;
    QString device;
    int drive = -1;
};

bool ReadBurnArguments(const CliCommandLine& commandLine, BurnArguments& parsed, QString* error) {
    // --drive and --device both pick the drive, so giving both is a usage error.
    if (commandLine.IsSet("drive") && commandLine.IsSet("device")) {
        *error = commandLine.UsageText();
        return false;
    }
    bool isNumber = true;
    // toInt clears isNumber for text such as "two", and a negative number is refused; an unset
    // --drive stays -1.
    if (commandLine.IsSet("drive")) parsed.drive = commandLine.Value("drive").toInt(&isNumber);
    if (!isNumber || (commandLine.IsSet("drive") && parsed.drive < 0)) {
        *error = CliText::tr("--drive needs a drive number as \"drives\" lists them");
        return false;
    }
    parsed.device = commandLine.Value("device");
    parsed.source = commandLine.Positional()[0];
    return true;
}

bool SelectDrive(TCDDVDBurner& burner, const BurnArguments& parsed, QString* error) {
    if (!parsed.device.isEmpty()) {
        // A given device skips the scan and becomes a one-entry list selected at index 0.
        burner.SetDevices({parsed.device});
        burner.SetDriver(0);
        return true;
    }
    const QStringList names = ScanDriveNames(burner);
    // An unset --drive, which is -1, means drive 0.
    const int drive = std::max(parsed.drive, 0);
    if (names.isEmpty())
        *error = CliText::tr("Can't find DVD Drive.");
    else if (drive >= names.size())
        *error = CliText::tr("there is no drive %1; \"drives\" lists them").arg(drive);
    else
        burner.SetDriver(drive);
    // This succeeds exactly when no branch set an error; the caller passes an empty string.
    return error->isEmpty();
}

} // namespace

int RunBurnCommand(const QStringList& arguments) {
    CliCommandLine commandLine(
        "burn (FOLDER|IMAGE) [--drive N|--device DEV]", 1, 1,
        {{"drive", CliText::tr("The drive's number as \"drives\" lists them (default 0)."), "N"},
         {"device", CliText::tr("The recorder's device, e.g. /dev/sr0 or stdio:FILE."), "DEV"}});
    if (!commandLine.Parse(arguments)) return commandLine.ExitCode();
    BurnArguments parsed;
    QString error;
    if (!ReadBurnArguments(commandLine, parsed, &error)) return CliFail(error);

    const QFileInfo source(parsed.source);
    if (!source.exists()) return CliFail(CliText::tr("%1 does not exist").arg(parsed.source));
    const bool isFolder = source.isDir();
    if (isFolder && !QDir(source.filePath()).exists("VIDEO_TS"))
        return CliFail(CliText::tr("%1 holds no VIDEO_TS folder").arg(parsed.source));
    // The folder's image is made beside it and removed after the burn.
    const QString image = isFolder ? QDir::cleanPath(source.absoluteFilePath()) + ".iso" : source.filePath();
    if (isFolder && QFileInfo::exists(image))
        return CliFail(CliText::tr("%1 already exists; it is not overwritten").arg(image));
    if (!isFolder && source.size() == 0)
        return CliFail(CliText::tr("%1 is empty: it holds no disc image").arg(parsed.source));

    // Each burn starts a fresh dvddebug.txt.
    DebugLog::Delete();
    TCDDVDBurner burner;
    // Ctrl+C or SIGTERM ends the running recorder or image maker (and stops
    // the chain) instead of leaving it to write on its own.
    const SignalCanceller canceller([&burner] { burner.Cancel(); });
    auto cancelled = [&canceller] {
        CliFail(CliText::tr("The burn was cancelled."));
        return canceller.ExitCode();
    };
    // A signal during the scan can make it find nothing, so the cancel is reported instead of the
    // drive error.
    if (!SelectDrive(burner, parsed, &error)) return canceller.Signalled() ? cancelled() : CliFail(error);
    const QString problem = DiscProblem(burner.GetDiscType());
    if (canceller.Signalled()) return cancelled();
    if (!problem.isEmpty()) return CliFail(problem);

    QString verdict;
    burner.OnGetBurnDone = [&](TCMD&, const QStringList& textList) { verdict = textList.value(0); };
    std::fprintf(
        stderr, "%s\n",
        qPrintable(
            CliText::tr("Burning %1 to %2 ...").arg(parsed.source, burner.Devices().value(burner.Driver()))));
    const bool started = isFolder ? burner.BurnFolder(source.filePath(), image) : burner.BurnISO(image);
    if (started && canceller.Signalled()) burner.Cancel(); // the signal came while the burn was starting
    // This waits until FinishBurn has raised OnGetBurnDone, so verdict is set when it returns.
    if (started) burner.WaitForBackground();
    // The image made from a folder is removed whatever the outcome, including after a cancel.
    if (isFolder) QFile::remove(image);
    if (canceller.Signalled()) return cancelled();
    // A refused start leaves verdict empty, and LastBurnFailure says why: the drive lock was held
    // or the runner was busy.
    if (!started) return CliFail(burner.LastBurnFailure());
    // Any verdict other than "Done." is printed as the failure line followed by the tool's reason.
    if (verdict != "Done.") return CliFail(verdict + " " + burner.LastBurnFailure());
    std::printf("%s\n", qPrintable(verdict));
    return 0;
}
