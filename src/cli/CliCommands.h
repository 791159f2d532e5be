#pragma once
#include <QStringList>

// One function per quendra-cli command. Each receives the arguments after
// the command name, prints errors to standard error and returns the exit code.
int RunInfoCommand(const QStringList& arguments);
int RunConvertCommand(const QStringList& arguments);
int RunComposeCommand(const QStringList& arguments);
int RunNewCommand(const QStringList& arguments);
