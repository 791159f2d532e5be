#pragma once
#include "core/ToolRunner.h"
#include <QList>
#include <QStringList>

// One command of the burner: tool runs (argv arrays) made in order. The chain
// stops at the first step that fails, so a disc is never blanked when its
// image could not be made.
struct CommandChain {
    QList<QStringList> steps;
};

// What a command left behind.
struct CommandOutcome {
    QStringList lines; // the stored lines of all the steps' output (standard output and error together)
    bool ok = true;    // every step was started and exited with status 0
    QString failure;   // for the failing step: the tool, how it ended and its telling line
    bool lastStepSilent = false; // the last step run printed nothing at all
};

// Runs the steps on `runner` (the caller's thread waits) and appends them to
// the debug log; waited-for commands log an empty line after the separator.
CommandOutcome RunCommandChain(ToolRunner& runner, const CommandChain& command, bool waitedFor);

// The failure of one tool run in one line: "xorrecord exited with status 5:
// xorriso : FAILURE : Cannot acquire drive '/dev/sr0'".
QString DescribeToolFailure(const QString& program, const ToolResult& result);
