/*
 * These are parsers of tool output and keep no state. SplitStoredLines turns raw bytes into stored
 * lines. The finders and the drive, disc-type and verdict readers then search those lines by key,
 * by fixed position or by pattern.
 */
#include "burn/RecorderOutput.h"
#include <QRegularExpression>

QStringList SplitStoredLines(const QByteArray& output) {
    const QString text = QString::fromLocal8Bit(output);
    QStringList lines;
    qsizetype lineStart = 0;
    for (qsizetype feed = text.indexOf('\n'); feed >= 0; feed = text.indexOf('\n', feed + 1)) {
        lines.append(text.mid(lineStart, feed - lineStart));
        // Example: "a\nb\nc" gives "a" and "\nb"; the final "c" has no line feed after it and is
        // dropped.
        lineStart = feed; // the next line starts with this line feed
    }
    return lines;
}

void FindStr(const QString& key, const QStringList& lines, QStringList& found, int position, int count) {
    for (const QString& line : lines) {
        for (qsizetype at = line.indexOf(key); at >= 0 && !key.isEmpty(); at = line.indexOf(key, at + 1)) {
            // The slice counts from the line's start, not from the key; in every stored line after
            // the first, character 1 is the leading line feed.
            const QString candidate = line.mid(position - 1, count);
            if (candidate.size() >= 4 && candidate[1] == ',' && candidate[3] == ',') found.append(candidate);
        }
    }
}

QString FindStr(const QString& key, const QStringList& lines, int position, int count) {
    for (const QString& line : lines)
        if (line.contains(key, Qt::CaseInsensitive)) return line.mid(position - 1, count);
    return {};
}

bool FindStr(const QString& key, const QStringList& lines) {
    for (const QString& line : lines)
        if (line.contains(key, Qt::CaseInsensitive)) return true;
    return false;
}

QStringList DriveAddresses(const QStringList& lines) {
    static const QRegularExpression deviceEntry(R"(^\s*\d+\s+-dev\s+'([^']+)')");
    QStringList addresses;
    for (const QString& line : lines) {
        // Trimming removes a stored line's leading line feed so the anchored pattern can match; a
        // drive listed twice keeps only its first place.
        const QRegularExpressionMatch match = deviceEntry.match(line.trimmed());
        if (match.hasMatch() && !addresses.contains(match.captured(1))) addresses.append(match.captured(1));
    }
    return addresses;
}

QString DriveName(const QStringList& lines) {
    // Position 19 of a stored line such as "\nVendor_info ..." is its 18th visible character,
    // because the leading line feed counts as character 1.
    const QString vendor = FindStr("Vendor_info", lines, 19, 20);
    // Without a vendor the address did not answer as a drive; FinishScan leaves such addresses out
    // of the list.
    if (vendor.isEmpty()) return {};
    const QString identification = FindStr("Identifikation", lines, 19, 20);
    const QString revision = FindStr("Revision", lines, 19, 20);
    QString name = vendor + " " + identification + " " + revision;
    return name.remove('\'');
}

QString DiscTypeFromAtip(const QStringList& lines) {
    for (const QString& line : lines) {
        // The line is trimmed so that the leading line feed of a stored line does not hide
        // "Current:".
        const QString text = line.trimmed();
        if (!text.startsWith("Current:")) continue;
        // "DVD-R sequential recording", "DVD+RW", "BD-R sequential recording, Pseudo Overwrite formatted"
        const QString profile = text.mid(8).section(',', 0, 0).trimmed();
        if (profile.isEmpty() || profile.compare("none", Qt::CaseInsensitive) == 0) return "none";
        if (profile == "stdio file") return "DVD+RW";
        // Example: "Current: DVD+R/DL" gives the word "DVD+R/DL" and returns "DVD+R"; "Current:
        // BD-R sequential recording" gives "BD-R", which is not in the list and is returned as it
        // is.
        const QString word = profile.section(' ', 0, 0);
        const QString layerless = word.section('/', 0, 0); // "DVD+R/DL" takes a single-layer image too
        for (const char* known : {"DVD-RW", "DVD+RW", "DVD-R", "DVD+R"})
            if (layerless == known) return layerless;
        return word;
    }
    return {};
}

BurnVerdict JudgeBurn(const QStringList& lines, bool stepsSucceeded, const QString& stepFailure) {
    const QString failed = "Please Insert a blank DVD disc.";
    if (!stepsSucceeded) return {false, failed, stepFailure};
    for (const QString& line : lines)
        if (line.contains("error", Qt::CaseInsensitive)) return {false, failed, line.trimmed()};
    return {true, "Done.", {}};
}
