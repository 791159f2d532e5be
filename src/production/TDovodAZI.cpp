#include "production/TDovodAZI.h"
#include "core/AppPaths.h"
#include "core/VideoFormat.h"
#include "production/DvdStages.h"
#include "production/TDVDFolderPress.h"
#include "render/SlideFrameSource.h"
#include "render/TClock.h"
#include "render/TSlideshow.h"
#include <pthread.h>

namespace {

// Highest priority the system grants this process: real-time where allowed,
// else the normal one.
void RaisePriority(std::thread& thread) {
    sched_param param{};
    param.sched_priority = sched_get_priority_max(SCHED_RR);
    pthread_setschedparam(thread.native_handle(), SCHED_RR, &param);
}

} // namespace

TDovodAZI::TDovodAZI() {
    ToolFolder = AppPaths::ToolFolder();
    thread_ = std::thread([this] { Execute(); });
    RaisePriority(thread_);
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
        resumed_ = true;
        Busy = true;
    }
    gate_.notify_all();
}

void TDovodAZI::Cancel() {
    Cancelled = true;
    {
        std::lock_guard lock(rendererMutex_);
        if (currentRenderer_) currentRenderer_->RequestStop();
    }
    tools_.cancel();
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
    Cancelled = false;
    {
        std::lock_guard lock(errorMutex_);
        lastError_.clear();
    }
    if (RunMode == 0)
        RunDvd();
    else if (RunMode == 1)
        MakeAlbumVideos();
    if (Cancelled) Fail("The run was cancelled.");
    if (OnDone) OnDone(*this);
}

void TDovodAZI::RunDvd() {
    {
        MenuFramesToSend = 0;
        MenuFramesSent = 0;
        TClock menuTimer([this] { ReportMenuProgress(); });
        MakeMenuVideo();
    }
    if (!Cancelled && LastRunSucceeded()) MakeAlbumVideos();
    if (!Cancelled && LastRunSucceeded()) {
        TDVDFolderPress press([this](int percent) {
            if (OnFolderProgress) OnFolderProgress(*this, percent);
        });
        if (AuthorDvdFolder() && MakeISO) MakeIsoImage();
        press.Stop();
    }
    CleanUpWorkFiles();
}

void TDovodAZI::ReportMenuProgress() {
    const int toSend = MenuFramesToSend;
    if (toSend != 0 && OnMenuProgress)
        OnMenuProgress(*this, static_cast<int>(qint64(MenuFramesSent) * 100 / toSend));
}

bool TDovodAZI::MakeAlbumVideos() {
    for (int i = 0; i < AlbumCount() && !Cancelled; ++i) {
        currentAlbum_ = i;
        if (!ProduceAlbum(i)) return false;
    }
    return true;
}

bool TDovodAZI::ProduceAlbum(int index) {
    const TSlideLists& album = Albums[index];
    TSlideshow show;
    show.Width = VideoFormat::FrameWidth();
    show.Height = VideoFormat::FrameHeight();
    show.BackColor = BackColor;
    show.FrameRate = FrameRate;
    show.Cutting = Cutting;
    show.Amplitude = Amplitude;
    show.AudioLoop = AudioLoop;
    show.PhotoDuration = album.PhotoDuration;
    show.TransDuration = album.TransDuration;
    const SlideFrameSource::Slides slides = SlideFrameSource::FramedWithBlanks(album);
    show.Photos = slides.photos;
    show.Transitions = slides.transitions;
    show.Adjusts = slides.adjusts;
    show.Musics = album.Musics;
    show.BlankMusicFile = AppPaths::MusicFile("blank.mp3");
    show.OutputFile = album.OutputFile;
    show.VideoFormat = VideoFormat::IsPal() ? 1 : 0;
    show.OnScreen = false;
    show.Async = false;
    show.OnProcess = [this](TSlideshow& sender, qint64, int percent) {
        if (Cancelled) {
            std::lock_guard lock(rendererMutex_);
            if (currentRenderer_ == &sender) {
                sender.Stop();
                currentRenderer_ = nullptr;
            }
        }
        // The clock can see the last frame before the run has ended; the
        // album's one report of 100 follows the run below.
        if (percent >= 100) return;
        if (OnAlbumProgress) OnAlbumProgress(*this, currentAlbum_, percent);
    };
    {
        std::lock_guard lock(rendererMutex_);
        currentRenderer_ = &show;
    }
    if (!Cancelled) show.Start();
    {
        std::lock_guard lock(rendererMutex_);
        currentRenderer_ = nullptr;
    }
    if (OnAlbumProgress) OnAlbumProgress(*this, index, 100);
    const EncoderResult result = show.Result();
    if (result.ok || Cancelled) return true;
    Fail(QString("Album %1 could not be encoded to \"%2\": %3")
             .arg(index + 1)
             .arg(album.OutputFile, result.error));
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
void TDovodAZI::CleanUpWorkFiles() {
    DvdStages::CleanUpWorkFiles(*this);
}
