// Reads any bytes as what the recorder prints, through every parser the
// burner uses on its output.
#include "burn/RecorderOutput.h"
#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray output(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lines = SplitStoredLines(output);
    DriveAddresses(lines);
    DriveName(lines);
    DiscTypeFromAtip(lines);
    QStringList found;
    FindStr("scsibus", lines, found, 2, 5);
    FindStr("Vendor_info", lines, 30, 8);
    FindStr("error", lines);
    JudgeBurn(lines, true, {});
    return 0;
}
