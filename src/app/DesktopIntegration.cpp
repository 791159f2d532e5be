/*
 * Writes the program icon, the shared-mime-info package and the desktop entry from files built
 * into the program, each only when its target path does not exist yet. After a successful mime or
 * desktop-entry write, the matching update tool runs through the caller's ToolStarter. All three
 * paths hang off the parent of the user data folder.
 */
#include "app/DesktopIntegration.h"
#include "core/AppPaths.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

const QString kName = "quendra-dvd-slideshow";

// $XDG_DATA_HOME (or ~/.local/share): the parent of the program's own data folder.
QString DesktopDataFolder() {
    return QFileInfo(AppPaths::UserDataFolder()).path();
}

// A file of the data folder built into the program ("desktop/...", "icons/...").
QByteArray Resource(const QString& name) {
    QFile file(":/" + name);
    // Empty when the resource cannot be opened; WriteFile refuses empty content, so a missing
    // resource writes nothing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteFile(const QString& path, const QByteArray& content) {
    // The parent folders are created first; empty content is refused so that no empty file takes
    // the place of a missing resource.
    if (content.isEmpty() || !QDir().mkpath(QFileInfo(path).path())) return false;
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves no partial file behind.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(content);
    return file.commit();
}

// Runs `tool` on `folder` when the tool is installed.
void Refresh(const DesktopIntegration::ToolStarter& startTool, const QString& tool, const QString& folder) {
    // findExecutable searches PATH; an empty result means the tool is not installed, and nothing
    // is started.
    const QString program = QStandardPaths::findExecutable(tool);
    if (!program.isEmpty()) startTool({program, folder});
}

} // namespace

const QString DesktopIntegration::kMimeType = "application/x-quendra-dvd-slideshow-project";

QString DesktopIntegration::DesktopEntryFile() {
    return DesktopDataFolder() + "/applications/" + kName + ".desktop";
}

QString DesktopIntegration::MimeTypeFile() {
    return DesktopDataFolder() + "/mime/packages/" + kName + ".xml";
}

QString DesktopIntegration::IconFile() {
    return DesktopDataFolder() + "/icons/hicolor/scalable/apps/" + kName + ".svg";
}

QString DesktopIntegration::ExecArgument(const QString& path) {
    // Quoted as the desktop entry format asks; then every backslash is
    // doubled once more because the key's value is itself an escaped string.
    QString quoted;
    for (const QChar c : path) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        // Example: the path /a"b%c gives /a\"b%%c here, and the replace below turns it into
        // /a\\"b%%c.
        quoted += c == '%' ? QString("%%") : QString(c);
    }
    quoted.replace("\\", "\\\\");
    return '"' + quoted + '"';
}

QString DesktopIntegration::DesktopEntryText(const QString& executable) {
    return QString::fromUtf8(Resource("desktop/" + kName + ".desktop.in"))
        .replace("@EXEC@", ExecArgument(executable));
}

// Each file is handled on its own. A refresh runs only right after its own file was written, so
// files that already exist never start a tool.
QStringList DesktopIntegration::WriteWhenMissing(const QString& executable, const ToolStarter& startTool) {
    QStringList written;
    if (!QFileInfo::exists(IconFile()) && WriteFile(IconFile(), Resource("icons/" + kName + ".svg")))
        written.append(IconFile());
    if (!QFileInfo::exists(MimeTypeFile()) &&
        WriteFile(MimeTypeFile(), Resource("desktop/" + kName + ".xml"))) {
        written.append(MimeTypeFile());
        Refresh(startTool, "update-mime-database", DesktopDataFolder() + "/mime");
    }
    if (!QFileInfo::exists(DesktopEntryFile()) &&
        WriteFile(DesktopEntryFile(), DesktopEntryText(executable).toUtf8())) {
        written.append(DesktopEntryFile());
        Refresh(startTool, "update-desktop-database", DesktopDataFolder() + "/applications");
    }
    return written;
}

void DesktopIntegration::StartDetached(const QStringList& argv) {
    // argv must hold at least the program; Refresh always passes the program and one folder.
    QProcess::startDetached(argv.first(), argv.mid(1));
}
