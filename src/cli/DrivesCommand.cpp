#include "burn/DebugLog.h"
#include "burn/TCDDVDBurner.h"
#include "cli/CliCommands.h"
#include "cli/CliOptions.h"
#include <cstdio>
#include <future>

QStringList ScanDriveNames(TCDDVDBurner& burner) {
    std::promise<QStringList> names;
    burner.OnGetDeviceDone = [&](TCMD&, const QStringList& textList) { names.set_value(textList); };
    if (!burner.GetDriverID()) return {};
    burner.WaitForBackground();
    burner.OnGetDeviceDone = nullptr;
    return names.get_future().get();
}

int RunDrivesCommand(const QStringList& arguments) {
    QStringList rest = arguments;
    CliOptions options;
    QString error;
    if (!options.Parse(rest, &error)) return CliFail(error);
    if (!rest.isEmpty()) return CliFail("usage: drives");
    DebugLog::Delete();
    TCDDVDBurner burner;
    const QStringList names = ScanDriveNames(burner);
    const QStringList devices = burner.Devices();
    if (names.isEmpty()) return CliFail("Can't find DVD Drive.");
    for (int i = 0; i < names.size(); ++i)
        std::printf("%d: %s (%s)\n", i, qPrintable(names[i]), qPrintable(devices.value(i)));
    return 0;
}
