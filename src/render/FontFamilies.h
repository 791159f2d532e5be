#pragma once
#include <QString>

// Which installed font draws a family name stored in a record or project.
// A family counts as installed when the font database holds it, or when it
// is a Windows family whose metric-compatible substitute is installed:
// Arial, Times New Roman and Courier New (Liberation), and "MS Sans Serif",
// the default caption font (Liberation Sans). Whatever else fontconfig would
// guess for an unknown name does not count, so a record draws alike on every
// machine that has the same fonts. Safe on any thread.
class FontFamilies {
public:
    // The family to draw `family` with: itself when installed, else its
    // substitute when that is installed, else an empty text.
    static QString Installed(const QString& family);
};
