/*
 * Implements the new command, which builds a project from folders of pictures, one album per
 * folder in order, and saves it. Each path that PictureLoader::CollectFolder returns is first
 * checked for whether the project file can store it, then test-decoded at thumbnail size. Only
 * pictures that load become photos, each with an effect from EffectCodes::DrawForNewPhoto. A
 * folder that yields no photo is reported and skipped, and the project is saved only when at least
 * one album was made.
 */
#include "cli/CliCommandLine.h"
#include "cli/CliCommands.h"
#include "cli/CliProgress.h"
#include "cli/CliText.h"
#include "core/AppPaths.h"
#include "core/EffectCodes.h"
#include "core/ProjectFile.h"
#include "render/PictureLoader.h"
#include <QDir>
#include <QFileInfo>
#include <cstdio>

namespace {

// Thumbnail-sized decoding is enough to know that a file loads.
const QSize kProbeSize(50, 50);

} // namespace

int RunNewCommand(const QStringList& arguments) {
    CliCommandLine commandLine("new OUT.ids DIR [DIR...] [--force]", 2, CliCommandLine::kAnyCount,
                               {{"force", CliText::tr("Replace OUT.ids when it exists.")}});
    if (!commandLine.Parse(arguments)) return commandLine.ExitCode();
    QStringList rest = commandLine.Positional();
    const QString output = rest.takeFirst();
    // A dangling symbolic link also counts as existing here, because exists() follows the link and
    // would report false for it.
    if ((QFileInfo::exists(output) || QFileInfo(output).isSymLink()) && !commandLine.IsSet("force"))
        return CliFail(
            CliText::tr("%1 already exists; it is not overwritten (--force replaces it)").arg(output));
    // Each folder takes one album slot, so the count is checked before any picture is loaded.
    if (rest.size() > TProject::kAlbumSlots)
        return CliFail(
            CliText::tr("at most %1 albums: %2 folders given").arg(TProject::kAlbumSlots).arg(rest.size()));
    // Every folder is checked up front, so nothing is loaded when one of them is wrong.
    for (const QString& folder : rest)
        if (!QFileInfo(folder).isDir()) return CliFail(CliText::tr("\"%1\" is not a folder").arg(folder));

    TProject project;
    QString error;
    if (!commandLine.Options().PrepareProject(project, &error)) return CliFail(error);
    int albumIndex = 0;
    for (const QString& folder : rest) {
        const QStringList paths = PictureLoader::CollectFolder(QDir(folder).absolutePath());
        // albumIndex advances only when an album gets photos, so the slot of a folder without
        // pictures is reused by the next folder.
        TSlideLists& album = project.Albums[albumIndex];
        CliProgress progress;
        const QString label = CliText::tr("Adding %1").arg(folder);
        for (qsizetype i = 0; i < paths.size(); ++i) {
            QImage probe;
            QString why;
            if (!ProjectFile::CanStorePath(paths[i]))
                std::fprintf(stderr, "quendra-cli: %s\n",
                             qPrintable(ProjectFile::UnstorablePathMessage(paths[i])));
            else if (PictureLoader::Load(paths[i], probe, kProbeSize, &why))
                album.AddPhoto(paths[i], EffectCodes::DrawForNewPhoto());
            // This is the percentage of the folder's files handled so far: with 3 files it reports
            // 33, 66 and 100. The loop body runs only when paths is non-empty, so the division
            // never divides by zero.
            progress.Report(label, static_cast<int>((i + 1) * 100 / paths.size()));
        }
        progress.Finish();
        if (album.PhotoCount() == 0) {
            std::fprintf(stderr, "quendra-cli: %s\n",
                         qPrintable(CliText::tr("no picture in \"%1\"; no album made for it").arg(folder)));
            continue;
        }
        // Each new album gets the same bundled music file and its first photo as the thumbnail.
        album.Musics = {AppPaths::MusicFile("a1.mp3")};
        album.ThumbIndex = 0;
        std::printf("%s\n", qPrintable(CliText::tr("Album %1: %2 photos from %3")
                                           .arg(albumIndex + 1)
                                           .arg(album.PhotoCount())
                                           .arg(folder)));
        ++albumIndex;
    }
    if (albumIndex == 0) return CliFail(CliText::tr("none of the folders holds a picture that loads"));
    if (!ProjectFile::Save(project, output, nullptr, &error)) return CliFail(error);
    return 0;
}
