#include "render/TTrans.h"
#include "render/EncoderMusicList.h"
#include <QFileInfo>
#include <algorithm>

TTrans::~TTrans() {
    Terminate();
    if (thread_.joinable()) thread_.join();
    StopMusic();
}

void TTrans::Resume() {
    // Under the state lock: WaitFor may look at the thread from another thread.
    std::lock_guard lock(mutex_);
    if (!thread_.joinable()) thread_ = std::thread([this] { Execute(); });
}

void TTrans::Terminate() {
    {
        std::lock_guard lock(mutex_);
        terminated_ = true;
    }
    changed_.notify_all();
}

void TTrans::SetPause(bool pause) {
    {
        std::lock_guard lock(mutex_);
        paused_ = pause;
    }
    changed_.notify_all();
}

void TTrans::WaitFor() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return finished_ || !thread_.joinable(); });
}

bool TTrans::Finished() const {
    std::lock_guard lock(mutex_);
    return finished_;
}

EncoderResult TTrans::Result() const {
    std::lock_guard lock(mutex_);
    return result_;
}

QStringList TTrans::SkippedMusic() const {
    std::lock_guard lock(mutex_);
    return skippedMusic_;
}

QStringList TTrans::SkippedPhotos() const {
    std::lock_guard lock(mutex_);
    return skippedPhotos_;
}

namespace {

// The TTrans whose driver runs on this thread: set by the thread itself, so
// that asking needs no look at the std::thread object another thread writes.
thread_local const TTrans* runningHere = nullptr;

} // namespace

bool TTrans::IsCurrentThread() const {
    return runningHere == this;
}

bool TTrans::Terminated() const {
    std::lock_guard lock(mutex_);
    return terminated_;
}

void TTrans::Execute() {
    runningHere = this;
    {
        std::stop_callback onOwnerStop(OwnerStop, [this] { Terminate(); });
        if (Preview)
            RunPreview();
        else
            RunEncoder();
    }
    // The end event comes before the finished mark, so that whoever waits for
    // the thread sees the event's effects; it must not wait for the clock.
    if (OnFinished) OnFinished(*this);
    {
        std::lock_guard lock(mutex_);
        finished_ = true;
    }
    changed_.notify_all();
}

// Blocks while paused; false when the thread has been told to end. Only the
// thread's own state lock is held, never one the painter needs.
bool TTrans::WaitWhilePaused() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !paused_ || terminated_; });
    return !terminated_;
}

// Sleeps until `due`; false when the thread has been told to end meanwhile.
bool TTrans::WaitUntilDue(std::chrono::steady_clock::time_point due) {
    std::unique_lock lock(mutex_);
    return !changed_.wait_until(lock, due, [this] { return terminated_; });
}

void TTrans::RunPreview() {
    constexpr int kCatchUpFrames = 6;
    FrameCounter->store(0);
    int musicIndex = -1;
    SlideFrameSource source(Slides, Compose);
    const auto period = std::chrono::nanoseconds(1000000000LL / std::max(1, Slides.frameRate));
    qint64 index = 0;
    QImage frame;
    int lastSlide = -1;
    auto due = std::chrono::steady_clock::now();
    while (!source.AtEnd() && !Terminated()) {
        if (source.CurrentSlide() != lastSlide) {
            lastSlide = source.CurrentSlide();
            AdvancePreviewMusic(musicIndex);
        }
        if (!source.NextFrame(frame)) break;
        if (OnSaveFrameDone) OnSaveFrameDone(*this, index, frame);
        ++index;
        // Paced by the clock, so that the pictures keep time with the music:
        // frames that came late (a busy machine) are made up at once, up to
        // a few; a longer stall and a pause start the timing afresh.
        const auto now = std::chrono::steady_clock::now();
        due = std::max(due + period, now - kCatchUpFrames * period);
        if (!WaitUntilDue(due)) break;
        FrameCounter->fetch_add(1);
        const auto beforePause = std::chrono::steady_clock::now();
        if (!WaitWhilePaused()) break;
        if (std::chrono::steady_clock::now() - beforePause > period) due = std::chrono::steady_clock::now();
    }
    StopMusic();
}

void TTrans::RunEncoder() {
    FrameCounter->store(0);
    SlideFrameSource source(Slides, Compose);
    // The music reaches one album slide's time past the video's end: a
    // margin for music lengths counted in whole seconds.
    const qint64 rate = std::max(1, Slides.frameRate);
    const qint64 videoSeconds = (SlideFrameSource::FrameCount(Slides) - rate / 2 + rate - 1) / rate +
                                Slides.photoDuration + Slides.transDuration;
    const QStringList music = EncoderMusicList::Build(Musics, AudioLoop, videoSeconds, BlankMusicFile);

    EncoderJob job;
    EncoderSourceList& audioList = job.CreateList();
    EncoderSourceList& secondList = job.CreateList();
    QImage frame;
    job.SetFrameCallback([&](EncoderRequest& request, int) {
        if (Terminated() || !WaitWhilePaused()) {
            request.Abort();
            return;
        }
        if (!source.NextFrame(frame)) {
            request.EndOfStream();
            return;
        }
        request.DeliverFrame(frame);
        FrameCounter->fetch_add(1);
        if (source.AtEnd()) request.EndOfStream();
    });
    job.SetAudioCallback(EncoderJob::AudioFromList(audioList));
    for (const QString& path : music)
        audioList.AppendSource(path, 16, 0, 0);
    job.SetOutput(OutputFile);
    job.SetFile(OutputFile);
    if (HdVideo)
        job.SetFormat(EncoderFormat::Hd(Slides.frameSize, Format));
    else
        job.SetFormat(EncoderFormat::Dvd(Format));
    if (!HdVideo) job.SetKeyFrames(SlideFrameSource::ChapterFrames(Slides));
    job.SetVideoBitRate(VideoBitRate);
    const EncoderResult result = job.Run();
    QStringList skippedMusic = job.SkippedSources();
    skippedMusic.removeDuplicates(); // a looped song is tried again each time
    audioList.Free();
    secondList.Free();
    job.Close();
    std::lock_guard lock(mutex_);
    result_ = result;
    skippedPhotos_ = source.SkippedPhotos();
    skippedMusic_ = skippedMusic;
}

int TTrans::NextExistingMusic(int from) const {
    for (int i = std::max(0, from); i < Musics.size(); ++i)
        if (QFileInfo(Musics[i]).isFile()) return i;
    return -1;
}

// Preview music changes only at slide starts: when the playing song has
// ended, the next existing file begins; with the loop on, the list starts over.
void TTrans::AdvancePreviewMusic(int& musicIndex) {
    std::lock_guard lock(musicMutex_);
    if (musicIndex >= Musics.size()) return;
    // A paused song has not ended.
    const bool songGoesOn = MusicStream && (musicPaused_ || AudioLibrary::IsPlaying(MusicStream));
    if (musicIndex == -1) {
        const int first = NextExistingMusic(0);
        if (first < 0) {
            musicIndex = AudioLoop ? -1 : static_cast<int>(Musics.size());
            return;
        }
        musicIndex = first;
        currentMusic_ = first;
        if (songGoesOn) return;
    } else {
        if (songGoesOn) return;
        const int next = NextExistingMusic(musicIndex + 1);
        if (next < 0) {
            if (MusicStream) AudioLibrary::Release(MusicStream);
            MusicStream = 0;
            musicIndex = AudioLoop ? -1 : static_cast<int>(Musics.size());
            return;
        }
        musicIndex = next;
    }
    if (MusicStream) AudioLibrary::Release(MusicStream);
    currentMusic_ = musicIndex;
    MusicStream = AudioLibrary::OpenStream(Musics[musicIndex]);
    if (MusicStream) AudioLibrary::Play(MusicStream);
}

void TTrans::StopMusic() {
    std::lock_guard lock(musicMutex_);
    if (!MusicStream) return;
    AudioLibrary::Stop(MusicStream);
    AudioLibrary::Release(MusicStream);
    MusicStream = 0;
}

void TTrans::PauseMusic(bool pause) {
    std::lock_guard lock(musicMutex_);
    musicPaused_ = pause;
    if (!MusicStream) return;
    if (pause)
        AudioLibrary::Pause(MusicStream);
    else
        AudioLibrary::Play(MusicStream);
}

int TTrans::CurrentMusic() const {
    std::lock_guard lock(musicMutex_);
    return currentMusic_;
}
