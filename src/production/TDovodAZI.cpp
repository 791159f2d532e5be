#include "production/TDovodAZI.h"
#include "core/AppPaths.h"
#include "core/RunFolder.h"
#include "production/DvdStages.h"
#include "production/TDVDFolderPress.h"
#include "render/PictureLoader.h"
#include "render/SlideFrameSource.h"
#include "render/TClock.h"
#include "render/TSlideshow.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>

TDovodAZI::TDovodAZI() {
    ToolFolder = AppPaths::ToolFolder();
    thread_ = std::thread([this] { Execute(); });
}

TDovodAZI::~TDovodAZI() {
    Cancel();
    {
        std::lock_guard lock(gateMutex_);
        terminating_ = true;
    }
    gate_.notify_all();
    thread_.join();
}

void TDovodAZI::Resume() {
    {
        std::lock_guard lock(gateMutex_);
        // A fresh token and flag here, not when the thread picks the run up:
        // a cancel that comes in between belongs to this run.
        runStop_ = std::stop_source();
        Cancelled = false;
        resumed_ = true;
        Busy = true;
    }
    gate_.notify_all();
}

void TDovodAZI::Cancel() {
    std::lock_guard lock(gateMutex_);
    Cancelled = true;
    runStop_.request_stop();
}

std::stop_token TDovodAZI::StopToken() const {
    std::lock_guard lock(gateMutex_);
    return runStop_.get_token();
}

void TDovodAZI::WaitUntilIdle() {
    std::unique_lock lock(gateMutex_);
    gate_.wait(lock, [this] { return !resumed_ && !Busy; });
}

bool TDovodAZI::LastRunSucceeded() const {
    std::lock_guard lock(errorMutex_);
    return lastError_.isEmpty();
}

QString TDovodAZI::LastRunError() const {
    std::lock_guard lock(errorMutex_);
    return lastError_;
}

QStringList TDovodAZI::LastRunSkippedMusic() const {
    std::lock_guard lock(errorMutex_);
    return skippedMusic_;
}

void TDovodAZI::NoteSkippedMusic(const QStringList& skipped) {
    std::lock_guard lock(errorMutex_);
    for (const QString& music : skipped)
        if (!skippedMusic_.contains(music)) skippedMusic_.append(music);
}

void TDovodAZI::Note(const QString& line) {
    std::lock_guard lock(errorMutex_);
    notes_.append(line);
}

QStringList TDovodAZI::LastRunNotes() const {
    std::lock_guard lock(errorMutex_);
    return notes_;
}

QString TDovodAZI::RunFile(const QString& name) const {
    return (runPaths_.workFolder.isEmpty() ? WorkFolder : runPaths_.workFolder) + "/" + name;
}

QString TDovodAZI::MenuVideoFile() const {
    return runPaths_.workFolder.isEmpty() ? MenuMpegFile : RunFile("menu.mpg");
}

QString TDovodAZI::AlbumVideoFile(int index) const {
    return runPaths_.workFolder.isEmpty() ? Albums[index].OutputFile
                                          : RunFile(QString("album%1.mpg").arg(index));
}

QString TDovodAZI::AuthoringFolder() const {
    return runPaths_.dvdFolder.isEmpty() ? DVDFolder : runPaths_.dvdFolder;
}

QString TDovodAZI::ImageFile() const {
    return runPaths_.image.isEmpty() ? ISOFile : runPaths_.image;
}

QStringList TDovodAZI::LastRunSkippedPhotos() const {
    std::lock_guard lock(errorMutex_);
    return skippedPhotos_;
}

void TDovodAZI::Fail(const QString& reason) {
    std::lock_guard lock(errorMutex_);
    if (lastError_.isEmpty()) lastError_ = reason;
}

void TDovodAZI::Execute() {
    while (true) {
        {
            std::unique_lock lock(gateMutex_);
            gate_.wait(lock, [this] { return resumed_ || terminating_; });
            if (terminating_) return;
        }
        RunOnce();
        {
            std::lock_guard lock(gateMutex_);
            resumed_ = false;
            Busy = false;
        }
        gate_.notify_all();
    }
}

void TDovodAZI::RunOnce() {
    Busy = true;
    tools_.beginRun(StopToken());
    {
        std::lock_guard lock(errorMutex_);
        lastError_.clear();
        skippedPhotos_.clear();
        skippedMusic_.clear();
        notes_.clear();
    }
    const QString durationProblem = DurationProblem();
    if (!durationProblem.isEmpty() && RunMode >= 0 && RunMode <= 2)
        Fail(durationProblem);
    else if (RunMode >= 0 && RunMode <= 2 && !CheckAlbumsHavePhotos())
        ; // refused with its reason
    else if (RunMode == 0)
        RunDvd();
    else if (RunMode == 1)
        MakeAlbumVideos();
    else if (RunMode == 2)
        MakeHdVideos();
    if (Cancelled) Fail(tr("The run was cancelled."));
    if (OnDone) OnDone(*this);
}

void TDovodAZI::RunDvd() {
    RemoveLeftoversOfKilledRuns();
    // Declared before the stages: whatever happens, they go at the end.
    RunFolder work;
    RunFolder folderStage;
    RunFolder imageStage;
    if (PrepareRunFolders(work, folderStage, imageStage)) RunDvdStages();
    runPaths_ = {};
}

void TDovodAZI::RunDvdStages() {
    bool menuMade = false;
    {
        MenuFramesToSend = 0;
        MenuFramesSent = 0;
        TClock menuTimer([this] { ReportMenuProgress(); });
        menuMade = MakeMenuVideo();
    }
    // The stage's one report of 100, after the clock has stopped, and only
    // when it has made the menu.
    if (menuMade && !Cancelled && OnMenuProgress) OnMenuProgress(*this, 100);
    if (!Cancelled && LastRunSucceeded()) MakeAlbumVideos();
    if (!Cancelled && LastRunSucceeded()) {
        TDVDFolderPress press([this](int percent) {
            if (OnFolderProgress) OnFolderProgress(*this, percent);
        });
        bool made = AuthorDvdFolder();
        if (made && MakeISO && !Cancelled) made = MakeIsoImage();
        if (made && !Cancelled) {
            MoveResultsIntoPlace();
            made = LastRunSucceeded();
        }
        press.Stop(made && !Cancelled);
    }
}

bool TDovodAZI::PrepareRunFolders(RunFolder& work, RunFolder& folderStage, RunFolder& imageStage) {
    QString error;
    if (!work.Create(WorkFolder, "quendra-run-", &error)) {
        Fail(error);
        return false;
    }
    runPaths_.workFolder = work.Path();
    const QFileInfo folder(DVDFolder);
    if (!folderStage.Create(folder.absolutePath(), "." + folder.fileName() + ".quendra-part-", &error)) {
        Fail(error);
        return false;
    }
    runPaths_.dvdFolder = folderStage.Path() + "/" + folder.fileName();
    QDir().mkdir(runPaths_.dvdFolder);
    if (!MakeISO) return true;
    const QFileInfo image(ISOFile);
    if (!imageStage.Create(image.absolutePath(), "." + image.fileName() + ".quendra-part-", &error)) {
        Fail(error);
        return false;
    }
    runPaths_.image = imageStage.Path() + "/" + image.fileName();
    return true;
}

// An album none of whose photos loads would be a video of blank slides, and
// the authoring would fail on it in the tool's words: the run is refused
// before anything is made. One decode at thumbnail size per album usually
// answers.
bool TDovodAZI::CheckAlbumsHavePhotos() {
    for (int i = 0; i < AlbumCount() && !Cancelled; ++i) {
        const std::vector<TSlide>& photos = Albums[i].Slides();
        const bool loads = std::any_of(photos.begin(), photos.end(), [](const TSlide& photo) {
            QImage probe;
            return PictureLoader::Load(photo.Path, probe, QSize(50, 50));
        });
        if (loads) continue;
        Fail(tr("Album %1 has no photo that can be read (%2 photos, none loads); nothing was made.")
                 .arg(i + 1)
                 .arg(photos.size()));
        return false;
    }
    return true;
}

// What runs killed before their end (kill -9, a power cut) left in the places
// this run writes to.
void TDovodAZI::RemoveLeftoversOfKilledRuns() {
    QStringList places = {WorkFolder, QFileInfo(DVDFolder).absolutePath()};
    if (MakeISO) places.append(QFileInfo(ISOFile).absolutePath());
    places.removeDuplicates();
    QStringList removed;
    for (const QString& place : places)
        removed += RunFolder::RemoveLeftovers(place);
    if (!removed.isEmpty()) Note("Removed what an interrupted run left behind: " + removed.join(", "));
}

// The finished DVD folder and image get their names; when the image cannot,
// the folder goes back, so that a failed run leaves neither.
void TDovodAZI::MoveResultsIntoPlace() {
    QString error;
    const bool folderReserved = QFileInfo(DVDFolder).isDir();
    if (!RunFolder::MoveIntoPlace(runPaths_.dvdFolder, DVDFolder, &error)) {
        Fail(error);
        return;
    }
    if (!MakeISO || RunFolder::MoveIntoPlace(runPaths_.image, ISOFile, &error)) return;
    Fail(error);
    std::rename(QFile::encodeName(DVDFolder).constData(), QFile::encodeName(runPaths_.dvdFolder).constData());
    if (folderReserved) QDir().mkdir(DVDFolder);
}

// Once a second while the menu is encoded; the last frames may be seen
// before the stage has ended, so 100 is left to the end of the stage.
void TDovodAZI::ReportMenuProgress() {
    const int toSend = MenuFramesToSend;
    if (toSend == 0 || !OnMenuProgress) return;
    const int percent = static_cast<int>(qint64(MenuFramesSent) * 100 / toSend);
    OnMenuProgress(*this, std::min(percent, 99));
}

bool TDovodAZI::MakeAlbumVideos() {
    for (int i = 0; i < AlbumCount() && !Cancelled; ++i) {
        currentAlbum_ = i;
        if (!ProduceAlbum(i)) return false;
    }
    return true;
}

bool TDovodAZI::ProduceAlbum(int index) {
    return EncodeAlbum(index, AlbumVideoFile(index), false);
}

bool TDovodAZI::MakeHdVideos() {
    if (!QFileInfo(HdFolder).isDir()) {
        Fail(tr("The output folder \"%1\" does not exist").arg(HdFolder));
        return false;
    }
    QStringList made;
    bool ok = true;
    for (int i = 0; i < AlbumCount() && !Cancelled && ok; ++i) {
        currentAlbum_ = i;
        const QString target = HdAlbumFile(HdFolder, i);
        ok = MakeHdVideo(i, target);
        if (ok && !Cancelled) made.append(target);
    }
    if (ok && !Cancelled) return true;
    for (const QString& file : made)
        QFile::remove(file);
    return false;
}

// Encodes into a file of its own beside the target and gives it the target's
// name only when it is complete, never over a file that appeared meanwhile.
bool TDovodAZI::MakeHdVideo(int index, const QString& target) {
    QString partial = target + ".part";
    for (int n = 1; QFileInfo::exists(partial) || QFileInfo(partial).isSymLink(); ++n)
        partial = target + QString(".%1.part").arg(n);
    bool ok = EncodeAlbum(index, partial, true);
    if (ok && !Cancelled) {
        ok = !QFileInfo::exists(target) && QFile::rename(partial, target);
        if (!ok)
            Fail(tr("Cannot name the video file \"%1\"; a file of that name exists or the folder "
                    "cannot be written")
                     .arg(target));
    }
    QFile::remove(partial); // after a rename there is nothing left to remove
    return ok;
}

bool TDovodAZI::EncodeAlbum(int index, const QString& outputFile, bool hd) {
    const TSlideLists& album = Albums[index];
    TSlideshow show;
    show.SetTimeline(SlideFrameSource::ForAlbum(album, hd ? SlideFrameSource::ScaledLookOf(*this, HdSize)
                                                          : SlideFrameSource::LookOf(*this)));
    show.HdVideo = hd;
    show.Musics = album.Musics;
    show.AudioLoop = AudioLoop;
    show.BlankMusicFile = AppPaths::MusicFile("blank.mp3");
    show.OutputFile = outputFile;
    show.Format = Format;
    show.VideoBitRate = VideoBitRate;
    show.OnScreen = false;
    show.Async = false;
    show.StopToken = StopToken();
    show.OnProcess = [this](TSlideshow&, qint64, int percent) {
        // The clock can see the last frame before the run has ended; the
        // album's one report of 100 follows the run below.
        if (percent >= 100) return;
        if (OnAlbumProgress) OnAlbumProgress(*this, currentAlbum_, percent);
    };
    show.Start();
    const EncoderResult result = show.Result();
    // The album's one report of 100, only for a video that was made whole.
    if (result.ok && !Cancelled && OnAlbumProgress) OnAlbumProgress(*this, index, 100);
    {
        std::lock_guard lock(errorMutex_);
        skippedPhotos_ += show.SkippedPhotos();
    }
    NoteSkippedMusic(show.SkippedMusic());
    if (result.ok || Cancelled) return true;
    Fail(tr("Album %1 could not be encoded to \"%2\": %3")
             .arg(index + 1)
             .arg(hd ? HdAlbumFile(HdFolder, index) : outputFile, result.error));
    return false;
}

bool TDovodAZI::MakeMenuVideo() {
    return DvdStages::MakeMenuVideo(*this);
}
bool TDovodAZI::AuthorDvdFolder() {
    return DvdStages::AuthorDvdFolder(*this);
}
bool TDovodAZI::MakeIsoImage() {
    return DvdStages::MakeIsoImage(*this);
}
