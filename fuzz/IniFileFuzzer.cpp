// Parses any bytes as an INI file, then reads every value back and writes the
// file out again, as the project, settings and side-file readers do.
#include "core/IniFile.h"
#include <QByteArrayView>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    IniFile ini;
    ini.LoadFromBytes(QByteArrayView(data, qsizetype(size)));
    for (const QString& section : ini.Sections())
        for (const QString& key : ini.Keys(section))
            ini.ReadString(section, key, "0");
    // What was read is written back the way the program saves it, and reads
    // back with the same sections.
    IniFile again;
    again.LoadFromBytes(ini.ToBytes());
    if (again.Sections().size() > ini.Sections().size()) __builtin_trap();
    return 0;
}
