#pragma once
#include <QString>
#include <QStringList>

// The burner's cumulative command log "dvddebug.txt" in the state folder:
// every command with its output and a separator line. Appends from several
// threads are serialised, so no entry is lost.
namespace DebugLog {

QString Path();
// Appends the command lines, the output lines (without the line feed a
// stored line starts with) and a separator of 94 "-"; `emptyLineAfter` adds
// an empty line (waited-for commands do so).
void Append(const QStringList& commands, const QStringList& lines, bool emptyLineAfter);
// Deleted at every start of the program.
void Delete();

} // namespace DebugLog
