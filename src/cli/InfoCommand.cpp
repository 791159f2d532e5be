/*
 * Implements the info and convert commands. info loads a project and prints it either as plain
 * text (PrintText) or as one JSON object (ProjectJson, which builds one object per album through
 * AlbumJson). Both forms show two frame counts for each album: SlideTiming's count for the video
 * and ProjectSummary's count for the disc-size estimate. They also show a DiscPlan's bitrate, size
 * and fit. convert loads a project and saves it again to another path.
 */
#include "cli/CliCommandLine.h"
#include "cli/CliCommands.h"
#include "cli/CliText.h"
#include "core/EffectCodes.h"
#include "core/ProjectFile.h"
#include "core/ProjectSummary.h"
#include "core/SlideTiming.h"
#include "production/DiscPlanner.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

namespace {

// The frames the album's video will have: its photos framed by the blank
// slides every album is rendered with. A photo that fails to compose when the
// video is made gives no frames, so the video can come out shorter.
qint64 VideoFrames(const TSlideLists& album, int frameRate) {
    return SlideTiming::AlbumFrameCount(album, frameRate);
}

// Describes one album's contents. The effects array follows album.Slides() in order, with each
// code turned into text by EffectCodes::Text.
QJsonObject AlbumJson(const TSlideLists& album) {
    QJsonObject json;
    QStringList effects;
    for (const TSlide& slide : album.Slides())
        effects.append(EffectCodes::Text(slide.Effect));
    json["photos"] = QJsonArray::fromStringList(album.PhotoPaths());
    json["effects"] = QJsonArray::fromStringList(effects);
    json["music"] = QJsonArray::fromStringList(album.Musics);
    json["thumbIndex"] = album.ThumbIndex;
    json["caption"] = ProjectSummary::AlbumCaption(album);
    json["buttonText"] = album.ThumbText;
    return json;
}

// Builds the JSON for the whole project: album objects extended with both frame counts,
// project-wide totals, and the figures of the disc plan.
QJsonObject ProjectJson(const TProject& project) {
    QJsonArray albums;
    // This is the sum of the albums' video frames. The project-level estimatedFrames comes from
    // ProjectSummary instead, so the two totals can differ.
    qint64 videoFrames = 0;
    for (int i = 0; i < project.AlbumCount(); ++i) {
        const TSlideLists& album = project.Albums[i];
        QJsonObject json = AlbumJson(album);
        json["estimatedFrames"] = ProjectSummary::EstimatedFrames(album, project.FrameRate);
        json["videoFrames"] = VideoFrames(album, project.FrameRate);
        videoFrames += VideoFrames(album, project.FrameRate);
        albums.append(json);
    }
    QJsonObject json;
    json["albums"] = albums;
    json["menuImage"] = project.MenuImage;
    json["menuMusic"] = QJsonArray::fromStringList(project.MenuAudios);
    json["format"] = project.Format.SystemName();
    json["aspect"] = project.Format.AspectName();
    json["estimatedFrames"] = ProjectSummary::EstimatedFrames(project);
    json["videoFrames"] = videoFrames;
    json["estimate"] = ProjectSummary::EstimateText(project);
    json["estimateMegabytes"] = ProjectSummary::EstimateMegabytes(project);
    const DiscPlan plan = DiscPlanner::Plan(project);
    // The rate is reported in kbit/s by integer division, so 4500000 bit/s gives 4500.
    json["videoBitrateKbps"] = plan.VideoBitRate() / 1000;
    json["discSize"] = plan.SizeText();
    json["discBytes"] = plan.PredictedBytes();
    json["fitsDisc"] = plan.Fits();
    // minutesToRemove is written whether or not the plan fits. PrintText shows it only when the
    // plan does not fit.
    json["minutesToRemove"] = plan.MinutesToRemove();
    return json;
}

// Prints the same facts as translated text, with albums numbered from 1.
void PrintText(const TProject& project) {
    std::printf("%s\n", qPrintable(CliText::tr("Albums: %1").arg(project.AlbumCount())));
    for (int i = 0; i < project.AlbumCount(); ++i) {
        const TSlideLists& album = project.Albums[i];
        std::printf(
            "%s\n",
            qPrintable(
                CliText::tr(
                    "Album %1 \"%2\": %3, thumbnail %4, %5 video frames (%6 in the disc-size estimate)")
                    .arg(QString::number(i + 1), album.ThumbText, ProjectSummary::AlbumCaption(album),
                         QString::number(album.ThumbIndex),
                         QString::number(VideoFrames(album, project.FrameRate)),
                         QString::number(ProjectSummary::EstimatedFrames(album, project.FrameRate)))));
        // Effects are printed here as their numeric codes, unlike the JSON, which gives
        // EffectCodes text.
        for (const TSlide& slide : album.Slides())
            std::printf(
                "  %s\n",
                qPrintable(CliText::tr("%1 [effect %2]").arg(slide.Path, QString::number(slide.Effect))));
        for (const QString& music : album.Musics)
            std::printf("  %s\n", qPrintable(CliText::tr("music: %1").arg(music)));
    }
    std::printf("%s\n", qPrintable(CliText::tr("Menu image: %1").arg(project.MenuImage)));
    for (const QString& music : project.MenuAudios)
        std::printf("%s\n", qPrintable(CliText::tr("Menu music: %1").arg(music)));
    // A wide format adds " 16:9" after the system name.
    std::printf("%s\n",
                qPrintable(CliText::tr("Format: %1")
                               .arg(project.Format.SystemName() + (project.Format.IsWide() ? " 16:9" : ""))));
    std::printf("%s\n", qPrintable(CliText::tr("Disc-size estimate: %1 (%2 MB)")
                                       .arg(ProjectSummary::EstimateText(project))
                                       .arg(ProjectSummary::EstimateMegabytes(project))));
    const DiscPlan plan = DiscPlanner::Plan(project);
    std::printf("%s\n", qPrintable(CliText::tr("Video bitrate: %1 kbit/s").arg(plan.VideoBitRate() / 1000)));
    std::printf("%s\n", qPrintable(CliText::tr("Disc size: %1").arg(plan.SizeText())));
    if (!plan.Fits())
        std::printf("%s\n",
                    qPrintable(CliText::tr("Too long for one DVD: remove at least %1 minutes of slideshow")
                                   .arg(plan.MinutesToRemove())));
}

} // namespace

int RunInfoCommand(const QStringList& arguments) {
    CliCommandLine commandLine("info PROJECT.ids [--json]", 1, 1,
                               {{"json", CliText::tr("Print the project as JSON.")}});
    if (!commandLine.Parse(arguments)) return commandLine.ExitCode();
    TProject project;
    QString error;
    if (!commandLine.Options().LoadProject(project, commandLine.Positional()[0], &error))
        return CliFail(error);
    // --json prints the JSON document; without it the text form is printed. Both paths return 0.
    if (commandLine.IsSet("json"))
        std::printf("%s", QJsonDocument(ProjectJson(project)).toJson().constData());
    else
        PrintText(project);
    return 0;
}

// Rewrites a project to another path. It loads through the same command-line options as every
// other command, then saves with ProjectFile::Save, and any load or save error ends in CliFail.
int RunConvertCommand(const QStringList& arguments) {
    CliCommandLine commandLine("convert IN.ids OUT.ids", 2, 2);
    if (!commandLine.Parse(arguments)) return commandLine.ExitCode();
    TProject project;
    QString error;
    const QStringList paths = commandLine.Positional();
    if (!commandLine.Options().LoadProject(project, paths[0], &error)) return CliFail(error);
    if (!ProjectFile::Save(project, paths[1], nullptr, &error)) return CliFail(error);
    return 0;
}
