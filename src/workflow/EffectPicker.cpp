/*
 * Holds the working effect, transition, times and camera move of one photo and plays them in a
 * looping preview. Accept and the two album-wide commands write them to the project as undoable
 * history commands, reporting the changed photos through OnPhotoChanged. Results from the renderer
 * and from camera-frame composition come back through the post function. Each handler checks a
 * counter (run_, composeRequest_ or cameraChange_) and the weak pointer to alive_, so stale
 * results, or results arriving after Close or destruction, are dropped. The composed slide is
 * cached in a shared object under its mutex, so a loop restart need not compose it again.
 */
#include "workflow/EffectPicker.h"
#include "core/EffectCodes.h"
#include "core/Prompter.h"
#include "core/TProject.h"
#include "render/SlideComposer.h"
#include "render/TSlideshow.h"
#include "render/TransitionEffects.h"
#include "workflow/PhotoLookup.h"
#include "workflow/ProjectHistory.h"
#include "workflow/SlideCommands.h"
#include <QTimer>
#include <chrono>

namespace {
// Only marked for translation here; tr translates these texts in the EffectPicker context when the
// question is asked.
const char* const kSetAllQuestion = QT_TRANSLATE_NOOP(
    "EffectPicker", "All photos effect will be using current effect\nDo you want to continue?");
const char* const kRandomQuestion = QT_TRANSLATE_NOOP(
    "EffectPicker", "All photos effect will be using random effect\nDo you want to continue?");
} // namespace

EffectPicker::EffectPicker(ProjectHistory& history, Prompter& prompter, Post post)
    : history_(history), project_(history.Project()), prompter_(prompter), post_(std::move(post)) {}

// A null command still reports every photo; a refused push returns before any photo is reported.
void EffectPicker::SetEffects(const QList<int>& photos, const QList<int>& codes, const QString& name) {
    if (QUndoCommand* command = SlideValuesCommand::Effects(history_, album_, photos, codes, name)) {
        if (!history_.Push(command)) return;
    }
    for (int photo : photos)
        if (OnPhotoChanged) OnPhotoChanged(photo);
}

// The composition tasks are waited for so that none runs on past the object; posted closures find
// the weak pointer to alive_ expired and do nothing.
EffectPicker::~EffectPicker() {
    *alive_ = false;
    StopPreview();
    for (std::future<void>& work : composing_)
        work.wait();
}

void EffectPicker::Open(int album, int photo, const QList<int>& selection) {
    // Drops any earlier preview and pending compositions before the new photo is taken.
    Close();
    const TSlideLists* found = AlbumWithPhoto(project_, album, photo);
    if (!found) return;
    const TSlideLists& slides = *found;
    album_ = album;
    photo_ = photo;
    const TSlide& slide = slides.Slide(photo);
    path_ = slide.Path;
    adjust_ = slide.Adjust;
    code_ = slide.Effect;
    transition_ = slide.Transition;
    times_ = slide.Times;
    camera_ = slide.Camera;
    timed_.clear();
    // Only in-range photos are kept, each once; if the opened photo is not among them, it alone is
    // timed. With 5 photos, selection {3,3,9} and photo 3 this gives {3}; with photo 1 it gives
    // {1}.
    for (const int selected : selection)
        if (selected >= 0 && selected < slides.PhotoCount() && !timed_.contains(selected))
            timed_.append(selected);
    if (!timed_.contains(photo)) timed_ = {photo};
    previewRuns_ = 0;
    // Black until the first frame of the preview arrives.
    lastPicture_ = QImage(kPreviewSize, QImage::Format_RGB32);
    lastPicture_.fill(Qt::black);
    StartPreview();
}

void EffectPicker::Choose(int code) {
    // Codes from kNone to kLast, or exactly kCustom, are taken; any other is ignored and the
    // preview keeps running.
    if (!IsOpen() || code < EffectCodes::kNone || (code > EffectCodes::kLast && code != EffectCodes::kCustom))
        return;
    code_ = code;
    StartPreview();
}

void EffectPicker::ChooseTransition(int code) {
    if (!IsOpen() || code < 0 || code >= TSlide::kTransitionCodes) return;
    transition_ = code;
    StartPreview();
}

void EffectPicker::SetTimes(const SlideTiming::PhotoTimes& times) {
    if (!IsOpen()) return;
    if (times.display && !SlideTiming::IsDisplayTime(*times.display)) return;
    if (times.transition && !SlideTiming::IsTransitionTime(*times.transition)) return;
    // Only the transition time reaches the preview slide, so a change of display time alone does
    // not restart it.
    const bool transitionChanged = times.transition != times_.transition;
    times_ = times;
    if (transitionChanged) StartPreview();
}

void EffectPicker::SetCamera(const CameraMove& camera) {
    if (!IsOpen()) return;
    // The frames are clamped before they are stored; the preview is only restarted for the custom
    // effect, which uses them.
    camera_ = {camera.Start.Clamped(), camera.End.Clamped()};
    if (code_ != EffectCodes::kCustom) return;
    // Each call bumps the counter, and only the timer of the last call restarts: three calls
    // within 250 ms give one restart. The timers belong to timerContext_ and so end with the
    // object.
    const quint64 change = ++cameraChange_;
    QTimer::singleShot(kCameraRestDelayMs, &timerContext_, [this, change] {
        if (change == cameraChange_ && IsOpen()) StartPreview();
    });
}

int EffectPicker::AlbumPhotoDuration() const {
    return IsOpen() ? project_.Albums[size_t(album_)].PhotoDuration : 0;
}

int EffectPicker::AlbumTransDuration() const {
    return IsOpen() ? project_.Albums[size_t(album_)].TransDuration : 0;
}

QSize EffectPicker::FrameSize() const {
    return project_.Format.FrameSize();
}

void EffectPicker::ComposeForCamera(QSize size, std::function<void(const QImage&)> done) {
    if (!IsOpen() || size.isEmpty()) return;
    // The slide as the video composes it (the project's frame and margin),
    // then shrunk to the editor: its margins look as they will.
    const QSize frame = project_.Format.FrameSize();
    std::weak_ptr<bool> alive = alive_;
    // Bumping the number makes only the newest request deliver, and Close bumps it again to
    // silence pending ones.
    const quint64 opened = ++composeRequest_;
    // Finished tasks are removed so the list does not grow; unfinished ones stay for the
    // destructor to wait on.
    std::erase_if(composing_, [](const std::future<void>& work) {
        return work.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    // The worker reads only its captured copies; this is touched only inside the posted closure,
    // on the UI thread.
    composing_.push_back(std::async(std::launch::async, [this, alive, opened, size, frame,
                                                         done = std::move(done), post = post_, path = path_,
                                                         adjust = adjust_, backColor = project_.BackColor,
                                                         cutting = project_.Cutting] {
        QImage slide;
        // A failed composition hands a null image to done.
        if (!ComposeFrame(path, slide, backColor, false, adjust, frame.width(), frame.height(), cutting))
            slide = QImage();
        const QImage shown =
            slide.isNull() ? QImage() : slide.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        post([this, alive, opened, done, shown] {
            if (alive.lock() && opened == composeRequest_ && IsOpen()) done(shown);
        });
    }));
}

void EffectPicker::SetAllToCurrent() {
    // A No leaves every photo as it was.
    if (!IsOpen() || !prompter_.question(tr(kSetAllQuestion), tr("Note"), Prompter::Icon::Warning)) return;
    const int count = project_.Albums[size_t(album_)].PhotoCount();
    QList<int> photos;
    for (int photo = 0; photo < count; ++photo)
        photos.append(photo);
    // Every photo of the album gets the current code in one step.
    SetEffects(photos, QList<int>(count, code_), tr("Set All Photos Effect"));
}

void EffectPicker::RandomizeAll() {
    if (!IsOpen() || !prompter_.question(tr(kRandomQuestion), tr("Note"), Prompter::Icon::Warning)) return;
    const int count = project_.Albums[size_t(album_)].PhotoCount();
    QList<int> photos, codes;
    for (int photo = 0; photo < count; ++photo) {
        photos.append(photo);
        // Each photo draws its own code.
        codes.append(EffectCodes::DrawForAnyPhoto());
    }
    SetEffects(photos, codes, tr("Random All Photos Effect"));
}

void EffectPicker::Accept() {
    if (!IsOpen()) return;
    const TSlideLists& slides = project_.Albums[size_t(album_)];
    QList<int> photos;
    QList<SlideValuesCommand::Ways> ways;
    // Each timed photo starts from its stored values; only the opened photo takes the effect and
    // camera, while all take the transition and times. Photos past the album's count are skipped.
    for (const int photo : timed_) {
        if (photo >= slides.PhotoCount()) continue;
        SlideValuesCommand::Ways chosen = SlideValuesCommand::Ways::Of(slides.Slide(photo));
        if (photo == photo_) {
            chosen.effect = code_;
            chosen.camera = camera_;
        }
        chosen.transition = transition_;
        chosen.times = times_;
        photos.append(photo);
        ways.append(chosen);
    }
    QUndoCommand* command = SlideValuesCommand::SlideWays(history_, album_, photos, ways, tr("Photo Effect"));
    // Nothing changed, or the change was taken: the photos are drawn again.
    if (!command || history_.Push(command))
        for (const int photo : photos)
            if (OnPhotoChanged) OnPhotoChanged(photo);
    // Closed even when the history refused the command.
    Close();
}

void EffectPicker::Close() {
    StopPreview();
    album_ = -1;
    photo_ = -1;
    path_.clear();
    // Pending camera compositions no longer deliver.
    ++composeRequest_;
}

void EffectPicker::StopPreview() {
    ++run_; // an end already on its way to this thread is dropped
    if (!preview_) return;
    preview_->DetachEvents();
    preview_->Stop();
    preview_.reset();
}

void EffectPicker::StartPreview() {
    StopPreview();
    // The run number StopPreview has just set; any later stop makes this run's frames and end
    // stale.
    const quint64 run = run_;
    preview_ = std::make_unique<TSlideshow>();
    TSlideshow& show = *preview_;
    // A transition of the photo's own is shown coming in from black; the
    // usual cross-fade is not, so the loop keeps the photo on show.
    TSlide slide{
        .Path = path_, .Effect = code_, .Adjust = adjust_, .Transition = transition_, .Camera = camera_};
    slide.Times.transition = times_.transition;
    std::vector<TSlide> slides{slide};
    // The blank slide goes first when the photo has its own transition code or transition time.
    if (transition_ != 0 || times_.transition) slides.insert(slides.begin(), SlideFrameSource::BlankSlide());
    show.SetTimeline({.slides = std::move(slides),
                      .backColor = project_.BackColor,
                      .photoDuration = kPreviewPhotoSeconds,
                      .transDuration = kPreviewTransitionSeconds,
                      .frameRate = project_.FrameRate,
                      .frameSize = kPreviewSize,
                      .cutting = kPreviewCutting,
                      .amplitude = kPreviewAmplitude,
                      .half = true});
    show.Compose = ComposeKeepingTheSlide();
    show.OnScreen = true;
    show.Async = true;
    std::weak_ptr<bool> alive = alive_;
    show.OnEndOne = [this, alive, run](TSlideshow&) {
        post_([this, alive, run] {
            if (alive.lock()) PreviewEnded(run);
        });
    };
    // The frame is taken on the rendering thread, while it is the one shown:
    // after the run the renderer shows the background instead.
    show.OnRepaint = [this, alive, run](TSlideshow& sender) {
        post_([this, alive, run, picture = sender.Picture()] {
            if (alive.lock()) FrameArrived(run, picture);
        });
    };
    // Counts every start: the first, each choice and each loop restart.
    ++previewRuns_;
    show.Start();
}

std::function<bool(const QString&, QImage&, const TAdjust&)> EffectPicker::ComposeKeepingTheSlide() const {
    // The closure shares composed_, so the cache outlives any one renderer. A hit needs the same
    // path, adjust and background colour, and hands out a copy so the renderer never draws into
    // the cache.
    return [composed = composed_, backColor = project_.BackColor](const QString& path, QImage& target,
                                                                  const TAdjust& adjust) {
        {
            std::lock_guard lock(composed->mutex);
            if (!composed->picture.isNull() && composed->path == path && composed->adjust == adjust &&
                composed->backColor == backColor) {
                target = composed->picture.copy();
                return true;
            }
        }
        // On a miss the slide is composed outside the lock and stored only on success; a failure
        // leaves the cache as it was.
        if (!ComposeFrame(path, target, backColor, true, adjust, kPreviewSize.width(), kPreviewSize.height(),
                          kPreviewCutting))
            return false;
        std::lock_guard lock(composed->mutex);
        composed->path = path;
        composed->adjust = adjust;
        composed->backColor = backColor;
        composed->picture = target.copy();
        return true;
    };
}

// On the UI thread: a frame of the renderer of `run`, kept until the next.
void EffectPicker::FrameArrived(quint64 run, const QImage& picture) {
    // Frames of a stopped run, or arriving after Close, are dropped.
    if (run != run_ || !IsOpen()) return;
    lastPicture_ = picture;
    if (OnFrame) OnFrame();
}

// On the UI thread: the renderer of `run` has finished its slide.
void EffectPicker::PreviewEnded(quint64 run) {
    if (run != run_ || !IsOpen()) return;
    StopPreview();
    // Taken after StopPreview has bumped run_; any start or stop within the 50 ms changes run_,
    // and the restart then does nothing.
    const quint64 restart = run_;
    QTimer::singleShot(kRestartDelayMs, &timerContext_, [this, restart] {
        if (restart == run_ && IsOpen()) StartPreview();
    });
}
