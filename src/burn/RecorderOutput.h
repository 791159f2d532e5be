#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// Reading what the recorder (xorrecord) and the image maker print. These
// functions take text and start nothing.

// Splits a command's output into stored lines: the first line is the text
// before the first line feed; every later line starts with the line feed that
// ended the one before and runs up to the next line feed. Text after the last
// line feed is not kept. Character positions of FindStr count in these lines.
QStringList SplitStoredLines(const QByteArray& output);

// Identifier search: for every line and every place in it where `key` occurs
// (exact case), the `count` characters from the 1-based `position` of the line
// (not of the key) are added to `found` when their 2nd and 4th characters are ",".
void FindStr(const QString& key, const QStringList& lines, QStringList& found, int position, int count);
// Field search: the `count` characters from the 1-based `position` of the first
// line that contains `key` in any letter case; empty when no line does.
QString FindStr(const QString& key, const QStringList& lines, int position, int count);
// Whether some line contains `key` in any letter case.
bool FindStr(const QString& key, const QStringList& lines);

// The drive addresses listed by `xorrecord --devices`, from lines such as
// "0  -dev '/dev/sr0' rwrw-- :  'HL-DT-ST' 'DVDRAM GH22NS50' ".
QStringList DriveAddresses(const QStringList& lines);

// A drive's display name from `xorrecord dev=DEV -checkdrive`: vendor,
// identification and revision read at their fixed positions, joined by
// blanks, apostrophes removed. Empty when the output has no "Vendor_info".
QString DriveName(const QStringList& lines);

// The disc type from the "Current:" line of `xorrecord dev=DEV -atip`, in the
// names the workflow compares: "DVD-R", "DVD+R", "DVD-RW", "DVD+RW" (also for
// double-layer media and for a file pseudo-drive, which takes an image like a
// rewritable disc), "none" when no disc is loaded, else the profile's first
// word ("CD-R", "BD-R" ...). Empty when no line starts with "Current:".
QString DiscTypeFromAtip(const QStringList& lines);

// Verdict of a burn: "Done." only when every step succeeded and no line
// contains "error" in any letter case; else "Please Insert a blank DVD disc."
// with the reason (the failing step's words or the line with "error").
struct BurnVerdict {
    bool ok = false;
    QString line;
    QString reason;
};
BurnVerdict JudgeBurn(const QStringList& lines, bool stepsSucceeded, const QString& stepFailure);
