#include "cli/CliCommands.h"
#include "cli/CliOptions.h"
#include "core/ProjectFile.h"
#include "core/ProjectSummary.h"
#include "core/VideoFormat.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

namespace {

QJsonObject AlbumJson(const TSlideLists& album) {
    QJsonObject json;
    json["photos"] = QJsonArray::fromStringList(album.Photos);
    json["effects"] = QJsonArray::fromStringList(album.Transitions);
    json["music"] = QJsonArray::fromStringList(album.Musics);
    json["thumbIndex"] = album.ThumbIndex;
    json["caption"] = ProjectSummary::AlbumCaption(album);
    json["buttonText"] = album.ThumbText;
    return json;
}

QJsonObject ProjectJson(const TProject& project) {
    QJsonArray albums;
    for (int i = 0; i < project.AlbumCount(); ++i) {
        const TSlideLists& album = project.Albums[i];
        QJsonObject json = AlbumJson(album);
        json["frames"] =
            qint64(album.PhotoCount()) * (album.PhotoDuration + album.TransDuration) * project.FrameRate;
        albums.append(json);
    }
    QJsonObject json;
    json["albums"] = albums;
    json["menuImage"] = project.MenuImage;
    json["menuMusic"] = QJsonArray::fromStringList(project.MenuAudios);
    json["format"] = VideoFormat::IsPal() ? "PAL" : "NTSC";
    json["estimatedFrames"] = ProjectSummary::EstimatedFrames(project);
    json["estimate"] = ProjectSummary::EstimateText(project);
    json["estimateMegabytes"] = ProjectSummary::EstimateMegabytes(project);
    return json;
}

void PrintText(const TProject& project) {
    std::printf("Albums: %d\n", project.AlbumCount());
    for (int i = 0; i < project.AlbumCount(); ++i) {
        const TSlideLists& album = project.Albums[i];
        std::printf("Album %d \"%s\": %s, thumbnail %d, %lld frames\n", i + 1, qPrintable(album.ThumbText),
                    qPrintable(ProjectSummary::AlbumCaption(album)), album.ThumbIndex,
                    qint64(album.PhotoCount()) * (album.PhotoDuration + album.TransDuration) *
                        project.FrameRate);
        for (int j = 0; j < album.PhotoCount(); ++j)
            std::printf("  %s [effect %s]\n", qPrintable(album.Photos[j]), qPrintable(album.Transitions[j]));
        for (const QString& music : album.Musics)
            std::printf("  music: %s\n", qPrintable(music));
    }
    std::printf("Menu image: %s\n", qPrintable(project.MenuImage));
    for (const QString& music : project.MenuAudios)
        std::printf("Menu music: %s\n", qPrintable(music));
    std::printf("Format: %s\n", VideoFormat::IsPal() ? "PAL" : "NTSC");
    std::printf("Disc-size estimate: %s (%lld MB)\n", qPrintable(ProjectSummary::EstimateText(project)),
                ProjectSummary::EstimateMegabytes(project));
}

} // namespace

int RunInfoCommand(const QStringList& arguments) {
    QStringList rest = arguments;
    CliOptions options;
    QString error;
    if (!options.Parse(rest, &error)) return CliFail(error);
    const bool json = rest.removeAll("--json") > 0;
    if (rest.size() != 1) return CliFail("usage: info PROJECT.ids [--json]");
    TProject project;
    if (!options.PrepareProject(project, &error)) return CliFail(error);
    if (!ProjectFile::Load(project, rest[0], &error)) return CliFail(error);
    if (json)
        std::printf("%s", QJsonDocument(ProjectJson(project)).toJson().constData());
    else
        PrintText(project);
    return 0;
}

int RunConvertCommand(const QStringList& arguments) {
    QStringList rest = arguments;
    CliOptions options;
    QString error;
    if (!options.Parse(rest, &error)) return CliFail(error);
    if (rest.size() != 2) return CliFail("usage: convert IN.ids OUT.ids");
    TProject project;
    if (!options.PrepareProject(project, &error)) return CliFail(error);
    if (!ProjectFile::Load(project, rest[0], &error)) return CliFail(error);
    if (!ProjectFile::Save(project, rest[1], nullptr, &error)) return CliFail(error);
    return 0;
}
