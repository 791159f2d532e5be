#pragma once
#include "core/AppPaths.h"
#include "core/IniFile.h"
#include <QString>

// A value of section "Settings" as the program's settings file holds it now;
// "missing" when the key is not there.
inline QString WrittenSetting(const QString& key) {
    IniFile ini;
    ini.Load(AppPaths::ConfigFile());
    return ini.ReadString("Settings", key, "missing");
}
