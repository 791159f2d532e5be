#include "production/DvdStages.h"
#include "core/AppPaths.h"
#include "core/TextFileWriter.h"
#include "media/AudioLibrary.h"
#include "media/EncoderJob.h"
#include "production/AuthoringTexts.h"
#include "production/MenuPictures.h"
#include "production/TDovodAZI.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>

namespace {

QString InWork(const TDovodAZI& production, const char* name) {
    return production.RunFile(name);
}

// What a failed tool said about its failure: its error lines ("ERR:" ...)
// when it marks them, else its last lines, never the banner it prints first
// (name, version, build options, where to send bug reports).
QStringList ErrorLines(const ToolResult& result, int count) {
    static const QRegularExpression banner("^(\\S+::\\S+, version |Build options:|Send bug reports to )");
    static const QRegularExpression marked("^(ERR|ERROR|FATAL)\\b|\\berror\\b",
                                           QRegularExpression::CaseInsensitiveOption);
    QStringList errors;
    QStringList rest;
    for (const QString& line : result.lastLines(200)) {
        if (banner.match(line).hasMatch()) continue;
        (marked.match(line).hasMatch() ? errors : rest).append(line);
    }
    const QStringList& chosen = errors.isEmpty() ? rest : errors;
    return chosen.mid(std::max<qsizetype>(0, chosen.size() - count));
}

// Runs a tool of the tool folder; a failure is recorded with what it said.
bool RunTool(TDovodAZI& production, const QString& stage, const QStringList& argv,
             const ToolOptions& options) {
    const ToolResult result = production.Tools().run(argv, options);
    if (result.ok()) return true;
    if (result.cancelled) return false;
    QString reason = QString("%1: %2 %3").arg(stage, QFileInfo(argv.front()).fileName(), result.describe());
    const QStringList lines = ErrorLines(result, 5);
    if (!lines.isEmpty()) reason += ":\n" + lines.join('\n');
    production.Fail(reason);
    return false;
}

// A tool that exits with status 0 but leaves its output missing or empty has
// not done its work either; the next stage would fail on it with words of its
// own, or a run would end as a success with an empty folder or image.
bool CheckWritten(TDovodAZI& production, const QString& stage, const QString& tool, const QString& path) {
    if (QFileInfo(path).size() > 0) return true;
    production.Fail(QCoreApplication::translate("DvdStages", "%1: %2 wrote nothing to \"%3\"")
                        .arg(stage, QFileInfo(tool).fileName(), path));
    return false;
}

// The still menu, one frame per request until the music's length is reached.
void EncodeMenuStill(TDovodAZI& production, const QImage& frame, const QStringList& music,
                     const QString& output) {
    EncoderJob job;
    EncoderSourceList& audioList = job.CreateList();
    EncoderSourceList& secondList = job.CreateList();
    job.SetFrameCallback([&](EncoderRequest& request, int) {
        if (production.Cancelled) {
            request.Abort();
            return;
        }
        request.DeliverFrame(frame);
        if (++production.MenuFramesSent >= production.MenuFramesToSend) request.EndOfStream();
    });
    job.SetAudioCallback(EncoderJob::AudioFromList(audioList));
    for (const QString& path : music)
        audioList.AppendSource(path, 16, 0, 0);
    job.SetOutput(output);
    job.SetFile(output);
    job.SetFormat(EncoderFormat::Dvd(production.Format));
    const EncoderResult result = job.Run();
    production.NoteSkippedMusic(job.SkippedSources());
    job.FreeList(audioList);
    job.FreeList(secondList);
    job.Close();
    if (!result.ok && !result.aborted)
        production.Fail(QCoreApplication::translate("DvdStages", "The menu video could not be encoded: %1")
                            .arg(result.error));
}

} // namespace

bool DvdStages::MakeMenuVideo(TDovodAZI& production) {
    // The side file as it is now, whether or not a menu control drew the
    // background before (the command line has none). A side file that cannot
    // be read leaves the background plain, as in the menu control; one with a
    // value that is not a number keeps the values before it and is named.
    QString sideFileError;
    const bool hasSideFile = LoadMenuAdjust(production, &sideFileError);
    if (!sideFileError.isEmpty())
        production.Note(
            hasSideFile
                ? QCoreApplication::translate(
                      "DvdStages", "The menu background's side file has a value that is not a number; "
                                   "the values before it are used: %1")
                      .arg(sideFileError)
                : QCoreApplication::translate("DvdStages",
                                              "The menu background's side file cannot be read, so the "
                                              "background is plain: %1")
                      .arg(sideFileError));
    const QImage frame = ComposeMenuFrame(production);
    if (production.MenuAudios.isEmpty()) production.MenuAudios.append(AppPaths::MusicFile("blank.mp3"));
    QStringList music;
    qint64 framesToSend = 0;
    for (const QString& path : production.MenuAudios) {
        if (!QFileInfo(path).isFile()) continue;
        music.append(path);
        framesToSend += qint64(std::max(0, AudioLibrary::LengthSeconds(path))) * production.FrameRate;
    }
    production.MenuFramesSent = 0;
    production.MenuFramesToSend = static_cast<int>(framesToSend);
    const QString stillVideo = InWork(production, "dvdmenutemp.mpg");
    EncodeMenuStill(production, frame, music, stillVideo);
    if (!production.LastRunSucceeded()) return false;

    const AuthoringTexts::MenuLayout layout = AuthoringTexts::LayoutOf(production);
    const QString highlight = InWork(production, "menu.png");
    if (!AuthoringTexts::WriteHighlightPicture(layout, highlight)) {
        production.Fail(QCoreApplication::translate("DvdStages", "Cannot write the button picture \"%1\"")
                            .arg(highlight));
        return false;
    }
    const QString description = InWork(production, "menu.xml");
    QString error;
    if (!WriteTextFile(description, AuthoringTexts::SubpictureDescription(layout, highlight), &error)) {
        production.Fail(error);
        return false;
    }
    const QString spumux = production.ToolFolder + "/spumux";
    return RunTool(production, QCoreApplication::translate("DvdStages", "Menu buttons"),
                   {spumux, description},
                   {.env = {{"VIDEO_FORMAT", production.Format.SystemName()}},
                    .stdinFile = stillVideo,
                    .stdoutFile = production.MenuVideoFile()}) &&
           CheckWritten(production, QCoreApplication::translate("DvdStages", "Menu buttons"), spumux,
                        production.MenuVideoFile());
}

namespace {

// The DVD folder takes about as much as the videos it is made of, and the
// image as much again: a file system without that room is named before the
// tools fail on it in words of their own.
bool HasRoomForTheDisc(TDovodAZI& production, const QString& folder) {
    qint64 videos = QFileInfo(production.MenuVideoFile()).size();
    for (int i = 0; i < production.AlbumCount(); ++i)
        videos += QFileInfo(production.AlbumVideoFile(i)).size();
    const qint64 needed = videos * (production.MakeISO ? 2 : 1);
    const QStorageInfo storage(QFileInfo(folder).absolutePath());
    const qint64 free = storage.bytesAvailable();
    if (!storage.isValid() || free < 0 || free >= needed) return true;
    constexpr qint64 kMegabyte = 1024 * 1024;
    production.Fail(
        QCoreApplication::translate(
            "DvdStages", "No space left on device in \"%1\": the DVD needs about %2 MB, %3 MB are free.")
            .arg(QFileInfo(production.DVDFolder).absolutePath())
            .arg((needed + kMegabyte - 1) / kMegabyte)
            .arg(free / kMegabyte));
    return false;
}

} // namespace

bool DvdStages::AuthorDvdFolder(TDovodAZI& production) {
    const QString folder = production.AuthoringFolder();
    if (!HasRoomForTheDisc(production, folder)) return false;
    const QDir destination(folder);
    if (destination.exists() && !destination.isEmpty()) {
        production.Fail(
            QCoreApplication::translate("DvdStages", "The DVD folder \"%1\" is not empty").arg(folder));
        return false;
    }
    QStringList titleFiles;
    std::vector<std::vector<qint64>> chapters;
    for (int i = 0; i < production.AlbumCount(); ++i) {
        titleFiles.append(production.AlbumVideoFile(i));
        chapters.push_back(AuthoringTexts::AlbumChapterFrames(production, i));
    }
    const QString description = InWork(production, "dvd.xml");
    QString error;
    if (!WriteTextFile(description,
                       AuthoringTexts::AuthoringDescription(folder, production.MenuVideoFile(), titleFiles,
                                                            production.Format, chapters),
                       &error)) {
        production.Fail(error);
        return false;
    }
    const QString dvdauthor = production.ToolFolder + "/dvdauthor";
    return RunTool(production, QCoreApplication::translate("DvdStages", "DVD authoring"),
                   {dvdauthor, "-x", description},
                   {.env = {{"VIDEO_FORMAT", production.Format.SystemName()}}}) &&
           CheckWritten(production, QCoreApplication::translate("DvdStages", "DVD authoring"), dvdauthor,
                        folder + "/VIDEO_TS/VIDEO_TS.IFO");
}

QString DvdStages::IsoTool(const QString& toolFolder) {
    const QString mkisofs = toolFolder + "/mkisofs";
    return QFileInfo(mkisofs).isExecutable() ? mkisofs : toolFolder + "/genisoimage";
}

QString DvdStages::VolumeLabel(const QString& discName) {
    constexpr int kLongest = 32;
    QString label;
    for (const QChar c : discName.normalized(QString::NormalizationForm_KD).toUpper()) {
        if (c.isMark()) continue; // the accent of a letter decomposed above
        const bool allowed = (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (allowed)
            label += c;
        else if (!label.isEmpty() && !label.endsWith('_'))
            label += '_';
    }
    label.truncate(kLongest);
    while (label.endsWith('_'))
        label.chop(1);
    return label.isEmpty() ? QString("DVD") : label;
}

bool DvdStages::MakeIsoImage(TDovodAZI& production) {
    const QStringList argv = {
        IsoTool(production.ToolFolder),   "-o", production.ImageFile(),      "-dvd-video", "-V",
        VolumeLabel(production.DiscName), "-v", production.AuthoringFolder()};
    QDir().mkpath(AppPaths::StateFolder());
    WriteTextFile(AppPaths::StateFile("a.ini"), ToolRunner::commandText(argv) + "\n");
    return RunTool(production, "ISO image", argv, {}) &&
           CheckWritten(production, "ISO image", argv.front(), production.ImageFile());
}

bool DvdStages::DeleteFolder(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink()) return QDir(path).removeRecursively();
    return !info.exists() && !info.isSymLink() ? true : QFile::remove(path);
}
