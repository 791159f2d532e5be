#pragma once
#include "core/ToolRunner.h"

// Runs a program from its argv and waits until it ends, the way the program
// runs its own tools. Tests start programs through this, not QProcess: Qt
// starts its children with vfork semantics, and the child's fork hook then
// runs in the parent's memory, where it switches off the thread sanitizer's
// tracking of the parent's locks and every later access looks like a race.
inline ToolResult RunProgram(const QStringList& argv, const ToolOptions& options = {}) {
    ToolRunner runner;
    return runner.run(argv, options);
}

// The exit status of a program that ended by itself, else -1.
inline int ExitStatus(const ToolResult& result) {
    return result.started && !result.cancelled && result.termSignal == 0 ? result.exitCode : -1;
}
