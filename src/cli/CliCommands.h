#pragma once
#include <QStringList>

class TCDDVDBurner;

// One function per quendra-cli command. Each receives the arguments after
// the command name, prints errors to standard error and returns the exit code.
int RunInfoCommand(const QStringList& arguments);
int RunConvertCommand(const QStringList& arguments);
int RunMpegCommand(const QStringList& arguments);
int RunVideoCommand(const QStringList& arguments);
int RunDvdCommand(const QStringList& arguments);
int RunFramesCommand(const QStringList& arguments);
int RunDrivesCommand(const QStringList& arguments);
int RunBurnCommand(const QStringList& arguments);
int RunComposeCommand(const QStringList& arguments);
int RunNewCommand(const QStringList& arguments);

// Shared by "drives" and "burn": scans the drives and returns their names;
// the burner then holds their device identifiers.
QStringList ScanDriveNames(TCDDVDBurner& burner);
