/*
 * Lists the optical drives found by TCDDVDBurner, numbered from 0, with each drive's name and
 * device identifier. ScanDriveNames turns the burner's background scan into a blocking call, which
 * the burn command also uses.
 */
#include "burn/DebugLog.h"
#include "burn/TCDDVDBurner.h"
#include "cli/CliCommandLine.h"
#include "cli/CliCommands.h"
#include "cli/CliText.h"
#include <cstdio>
#include <future>

QStringList ScanDriveNames(TCDDVDBurner& burner) {
    std::promise<QStringList> names;
    burner.OnGetDeviceDone = [&](TCMD&, const QStringList& textList) { names.set_value(textList); };
    if (!burner.GetDriverID()) return {};
    burner.WaitForBackground();
    // Cleared after the wait so the callback cannot reach the local promise once this function
    // returns.
    burner.OnGetDeviceDone = nullptr;
    return names.get_future().get();
}

int RunDrivesCommand(const QStringList& arguments) {
    CliCommandLine commandLine("drives", 0, 0);
    if (!commandLine.Parse(arguments)) return commandLine.ExitCode();
    DebugLog::Delete();
    TCDDVDBurner burner;
    const QStringList names = ScanDriveNames(burner);
    const QStringList devices = burner.Devices();
    if (names.isEmpty()) return CliFail(CliText::tr("Can't find DVD Drive."));
    for (int i = 0; i < names.size(); ++i)
        std::printf("%d: %s (%s)\n", i, qPrintable(names[i]), qPrintable(devices.value(i)));
    return 0;
}
