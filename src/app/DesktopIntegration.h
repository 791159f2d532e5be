#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// How the desktop knows the program: a desktop entry that opens ".ids"
// projects with it, the shared-mime-info type of "*.ids" and the program
// icon, each written under $XDG_DATA_HOME when it is missing (a file the user
// or a package put there is left alone). The desktop's caches are refreshed
// after a write by the update tools, when they are installed.
class DesktopIntegration {
public:
    // Starts a tool from its argv without waiting; the default starts it
    // detached.
    using ToolStarter = std::function<void(const QStringList& argv)>;

    static const QString kMimeType;

    // Writes what is missing; returns the files written. Failures are not
    // reported: the program works without them.
    static QStringList WriteWhenMissing(const QString& executable,
                                        const ToolStarter& startTool = StartDetached);

    static QString DesktopEntryFile();
    static QString MimeTypeFile();
    static QString IconFile();
    // The desktop entry with an open command that runs `executable` with the
    // chosen file.
    static QString DesktopEntryText(const QString& executable);
    // `path` as one argument of a desktop entry's Exec key.
    static QString ExecArgument(const QString& path);
    static void StartDetached(const QStringList& argv);
};
