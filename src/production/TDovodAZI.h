#pragma once
#include "core/TProject.h"
#include "core/ToolRunner.h"
#include <QCoreApplication>
#include <QSize>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>

class RunFolder;
class TSlideshow;

// The production object: holds the project and the production settings
// (TProject) and is the production thread. Created suspended; each Resume()
// performs one run as RunMode says (0 a DVD folder, 1 the album MPEG files
// only, 2 the album HD video files, anything else nothing), calls OnDone and
// waits at its gate again.
//
// Threads: OnDone on the production thread; OnAlbumProgress on the
// renderer's clock thread and, for each album's final 100, on the production
// thread; OnMenuProgress on a one-second clock thread and, for its final 100,
// on the production thread; OnFolderProgress on the folder progress thread.
// Receivers that touch windows hand over. A stage reports 100 only when it
// has finished: a failed or cancelled one stops where it was. The thread and
// the tools it starts run at the normal priority.
//
// Every run has one stop token: Cancel() requests a stop on it, and the album
// renderer and the tool runner follow it, so a cancel is latched for the whole
// run (a tool about to start does not start, no later stage begins).
class TDovodAZI : public TProject {
    Q_DECLARE_TR_FUNCTIONS(TDovodAZI)

public:
    TDovodAZI();
    ~TDovodAZI();
    TDovodAZI(const TDovodAZI&) = delete;
    TDovodAZI& operator=(const TDovodAZI&) = delete;

    // Run fields, set before Resume().
    int RunMode = 0;
    bool MakeISO = false;
    QString ISOFile;
    // The name given to the disc: the image's volume label (DvdStages::VolumeLabel).
    QString DiscName;
    // Average video rate of the album videos in bits per second; 0 for the
    // usual rate. A DVD run sets it from the disc plan (DiscPlanner).
    int VideoBitRate = 0;
    // HD video run (RunMode 2): "album1.mp4" ... in HdFolder, HdSize pixels
    // (1920x1080 or 1280x720). An existing file is never replaced; the file
    // appears only when it is complete, and a failed or cancelled run removes
    // the files it made.
    QString HdFolder;
    QSize HdSize{1920, 1080};

    std::function<void(TDovodAZI& sender)> OnDone;
    std::function<void(TDovodAZI& sender, int percent)> OnMenuProgress;
    std::function<void(TDovodAZI& sender, int album, int percent)> OnAlbumProgress;
    std::function<void(TDovodAZI& sender, int percent)> OnFolderProgress;

    std::atomic<bool> Busy{false};
    std::atomic<bool> Cancelled{false};

    // Opens the gate for one run with a fresh stop token. Callers must not
    // resume while Busy.
    void Resume();
    // Cancels the current run, whatever it is doing: sets Cancelled and
    // requests a stop on the run's token, which ends the album renderer and the
    // running tool at once. Any thread; callers then wait until Busy is false.
    void Cancel();
    // The current run's stop token.
    std::stop_token StopToken() const;
    // Blocks until the current run (if any) has ended.
    void WaitUntilIdle();

    // Whether the last run completed every stage it started, and if not why
    // (the failing stage and what its tool said). A cancelled run is not a
    // success; its reason says so.
    bool LastRunSucceeded() const;
    QString LastRunError() const;
    // The photos the last run left out of its videos because they could not
    // be read (damaged, empty, not a picture), in album and slide order.
    QStringList LastRunSkippedPhotos() const;
    // The music the last run left out because it could not be decoded, each
    // with the reason ("\"song.mp3\": no decodable audio").
    QStringList LastRunSkippedMusic() const;

    // What the last run did besides its result, one line each: the leftovers
    // of killed runs it removed, a damaged value in the menu background's
    // side file.
    QStringList LastRunNotes() const;

    // Where the stages write. A DVD run works in a folder of its own inside
    // the work folder (removed at its end, whatever happened) and builds the
    // DVD folder and the image under temporary names beside DVDFolder and
    // ISOFile, which get their names only when the run has succeeded. Outside
    // a DVD run these are the project's own paths. Production thread.
    QString RunFile(const QString& name) const;
    QString MenuVideoFile() const;
    QString AlbumVideoFile(int index) const;
    QString AuthoringFolder() const;
    QString ImageFile() const;

    // Makes album `index`'s video (AlbumVideoFile); returns when it is
    // written or the run was cancelled. Public for the stages and tests.
    bool ProduceAlbum(int index);
    ToolRunner& Tools() { return tools_; }

    // Records why the run failed (the first reason wins).
    void Fail(const QString& reason);
    // Records music a stage left out (each once).
    void NoteSkippedMusic(const QStringList& skipped);
    // Adds a line to LastRunNotes.
    void Note(const QString& line);
    // Menu video progress: frames to send and frames sent.
    std::atomic<int> MenuFramesToSend{0};
    std::atomic<int> MenuFramesSent{0};

private:
    void Execute();
    void RunOnce();
    void RunDvd();
    void RunDvdStages();
    bool MakeMenuVideo();
    bool AuthorDvdFolder();
    bool MakeIsoImage();
    bool PrepareRunFolders(RunFolder& work, RunFolder& folderStage, RunFolder& imageStage);
    void RemoveLeftoversOfKilledRuns();
    bool CheckAlbumsHavePhotos();
    void MoveResultsIntoPlace();
    bool MakeAlbumVideos();
    bool MakeHdVideos();
    bool MakeHdVideo(int index, const QString& target);
    bool EncodeAlbum(int index, const QString& outputFile, bool hd);
    void ReportMenuProgress();

    std::thread thread_;
    mutable std::mutex gateMutex_;
    std::condition_variable gate_;
    bool resumed_ = false;
    bool terminating_ = false;

    std::stop_source runStop_; // guarded by gateMutex_
    std::atomic<int> currentAlbum_{0};

    mutable std::mutex errorMutex_;
    QString lastError_;
    QStringList skippedPhotos_; // guarded by errorMutex_
    QStringList notes_;         // guarded by errorMutex_
    QStringList skippedMusic_;  // guarded by errorMutex_
    struct RunPaths {
        QString workFolder;
        QString dvdFolder;
        QString image;
    };
    RunPaths runPaths_; // production thread, during a DVD run
    ToolRunner tools_;
};
