#pragma once
#include <QStringList>

// The installed font families for a font list, one entry each: fontconfig
// lists a family once per foundry as "Nimbus Sans [urw]", "Nimbus Sans
// [UKWN]"; the list shows "Nimbus Sans" once, a name every font look-up
// resolves, so what a project stores stays valid.
QStringList FontFamilies();
// `family` without a foundry tag: "Nimbus Sans [urw]" -> "Nimbus Sans".
QString WithoutFoundry(const QString& family);
