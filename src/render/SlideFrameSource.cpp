/*
 * Hands out an album's frames one at a time. The constructor picks a compose function, and Spans
 * turns the slides' times into frame counts per slide. NextFrame then walks slide_ and
 * frameInSlide_: it composes each slide on its first frame, draws the slide's motion, and during
 * the first fade frames mixes it with the previous slide's motion through the transition. The next
 * slide is composed ahead on a std::async task into prefetch_, which TakeComposed collects and the
 * destructor waits for. Frames passed back into NextFrame are kept in handedOn_ and drawn over
 * again once no reader shares them.
 */
#include "render/SlideFrameSource.h"
#include "core/EffectCodes.h"
#include "core/SlideTiming.h"
#include "render/SlideComposer.h"
#include "render/SlideTransitions.h"
#include "render/TransitionEffects.h"

#include <limits>
#include <utility>

std::vector<TSlide> SlideFrameSource::FramedWithBlanks(const TSlideLists& album) {
    std::vector<TSlide> slides;
    slides.reserve(album.Slides().size() + 2);
    slides.push_back(BlankSlide());
    slides.insert(slides.end(), album.Slides().begin(), album.Slides().end());
    slides.push_back(BlankSlide());
    return slides;
}

SlideFrameSource::Input SlideFrameSource::ForAlbum(const TSlideLists& album, const Look& look) {
    return {.slides = FramedWithBlanks(album),
            .backColor = look.backColor,
            .photoDuration = album.PhotoDuration,
            .transDuration = album.TransDuration,
            .frameRate = look.frameRate,
            .frameSize = look.frameSize,
            .cutting = look.cutting,
            .amplitude = look.amplitude,
            .half = look.half,
            .layoutSize = look.layoutSize};
}

// half and layoutSize keep their defaults, so this look composes through ComposeFrame at the
// project's own frame size.
SlideFrameSource::Look SlideFrameSource::LookOf(const TProject& project) {
    return {.backColor = project.BackColor,
            .frameRate = project.FrameRate,
            .frameSize = project.Format.FrameSize(),
            .cutting = project.Cutting,
            .amplitude = project.Amplitude};
}

SlideFrameSource::Look SlideFrameSource::ScaledLookOf(const TProject& project, QSize frameSize) {
    Look look = LookOf(project);
    // The project's frame becomes the layout the slides were placed on, and the larger frame
    // becomes the one rendered.
    look.layoutSize = look.frameSize;
    look.frameSize = frameSize;
    return look;
}

SlideFrameSource::SlideFrameSource(Input input, ComposeFunction compose)
    : input_(std::move(input)), compose_(std::move(compose)) {
    // An explicit compose function takes precedence. Otherwise a layout size selects the scaled
    // composer, which ignores half, and without a layout size ComposeFrame is used.
    if (!compose_ && !input_.layoutSize.isEmpty()) {
        compose_ = [backColor = input_.backColor, size = input_.frameSize, layout = input_.layoutSize,
                    cutting = input_.cutting](const QString& path, QImage& target, const TAdjust& adjust) {
            return ComposeScaledFrame(path, target, backColor, adjust, size, layout, cutting);
        };
    }
    if (!compose_) {
        const Input& in = input_;
        compose_ = [backColor = in.backColor, half = in.half, size = in.frameSize,
                    cutting = in.cutting](const QString& path, QImage& target, const TAdjust& adjust) {
            return ComposeFrame(path, target, backColor, half, adjust, size.width(), size.height(), cutting);
        };
    }
    spans_ = Spans(input_);
}

SlideFrameSource::~SlideFrameSource() {
    // The prefetch task writes prefetch_.picture and reads input_ through this, so it must finish
    // before the members are destroyed.
    if (prefetch_.done.valid()) prefetch_.done.wait();
}

qint64 SlideFrameSource::FrameCount(int slides, int photoDuration, int transDuration, int frameRate) {
    if (slides <= 0) return 0;
    // Example: 5 slides with P = 2 and T = 1 at 30 frames per second give 4 x 3 x 30 + 15 = 375
    // frames.
    return qint64(slides - 1) * (qint64(photoDuration) + transDuration) * frameRate + frameRate / 2;
}

std::vector<SlideFrameSource::Span> SlideFrameSource::Spans(const Input& input) {
    const size_t count = input.slides.size();
    std::vector<Span> spans(count);
    // The last slide has no next slide, so its motion runs on through the album's transition time.
    const qint64 albumFade = qint64(input.transDuration) * input.frameRate;
    for (size_t i = 0; i < count; ++i) {
        if (i == 0) {
            // The first slide comes in at once: a leading blank lasts half a
            // second, a photo its transition and display time.
            const qint64 whole = (qint64(input.photoDuration) + input.transDuration) * input.frameRate;
            // The first slide has no fade. At 30 fps a blank shows 15 frames, while a photo with P
            // = 2 and T = 1 shows 90.
            spans[i].show = IsBlank(input.slides[i]) ? input.frameRate / 2 : whole;
            continue;
        }
        const SlideTiming::SlideFrames frames = SlideTiming::PhotoFrames(
            input.slides[i].Times, input.photoDuration, input.transDuration, input.frameRate);
        spans[i].fade = frames.fade;
        spans[i].show = frames.show;
    }
    // A slide moves on through the next one's transition in.
    for (size_t i = 0; i < count; ++i) {
        // The first slide's own frames count as (P + T) x f, even when it is a blank shown for
        // only f / 2.
        const qint64 ownFrames = i == 0
                                     ? (qint64(input.photoDuration) + input.transDuration) * input.frameRate
                                     : spans[i].Segment();
        // Example: a slide with fade 30 and show 60, followed by one with fade 30, gets effect 120
        // and handOver 90. Its motion therefore keeps moving while the next slide comes in.
        spans[i].effect = ownFrames + (i + 1 < count ? spans[i + 1].fade : albumFade);
        spans[i].handOver = ownFrames;
    }
    return spans;
}

qint64 SlideFrameSource::FrameCount(const Input& input) {
    qint64 frames = 0;
    for (const Span& span : Spans(input))
        frames += span.Segment();
    return frames;
}

qint64 SlideFrameSource::FrameCount() const {
    qint64 frames = 0;
    for (const Span& span : spans_)
        frames += span.Segment();
    return frames;
}

std::vector<qint64> SlideFrameSource::ChapterFrames(const Input& input) {
    std::vector<qint64> frames{0};
    const std::vector<Span> spans = Spans(input);
    bool first = true; // the first photo's chapter is the title's start
    qint64 start = 0;
    // start sums the earlier segments, so it is each slide's first frame. Example: a 15-frame
    // blank followed by photos of 90 frames gives {0, 105}, because the first photo's start at 15
    // is folded into frame 0.
    for (size_t slide = 0; slide < spans.size(); start += spans[slide].Segment(), ++slide) {
        if (IsBlank(input.slides[slide])) continue;
        if (std::exchange(first, false)) continue;
        if (start > frames.back()) frames.push_back(start);
    }
    return frames;
}

bool SlideFrameSource::NextFrame(QImage& frame) {
    if (AtEnd()) return false;
    // Composing happens on a slide's first frame; failed slides are skipped there, which may run
    // past the last slide.
    if (frameInSlide_ == 0) {
        ComposeCurrentSlide();
        if (AtEnd()) return false;
    }
    RecycleFrame(frame);
    const Span& span = spans_[size_t(slide_)];
    if (frameInSlide_ < span.fade && slide_ > 0) {
        // Both slides' frames are drawn (or, standing still, taken as they
        // are) into pictures of their own, then the transition made of them.
        DrawMotion(slide_, current_, incoming_, frameInSlide_);
        // The previous slide's motion continues from its handOver frame, so the two motions join
        // without a jump. An unknown transition code falls back to a cross-fade.
        DrawMotion(slide_ - 1, previous_, outgoing_, spans_[size_t(slide_ - 1)].handOver + frameInSlide_);
        const auto kind = TransitionKindFromCode(input_.slides[size_t(slide_)].Transition);
        DrawTransition(kind.value_or(TransitionKind::CrossFade), incoming_, outgoing_, frame,
                       int(frameInSlide_), int(span.fade));
    } else {
        DrawMotion(slide_, current_, frame, frameInSlide_);
    }
    if (++frameInSlide_ >= span.Segment()) {
        ++slide_;
        frameInSlide_ = 0;
        // The finished picture becomes previous_ for the next fade. Failed slides never reach this
        // point, so previous_ stays the last good picture.
        std::swap(previous_, current_);
    }
    return true;
}

void SlideFrameSource::DrawMotion(int slide, const QImage& picture, QImage& target, qint64 k) const {
    const TSlide& record = input_.slides[size_t(slide)];
    const int frameCount =
        int(std::min<qint64>(spans_[size_t(slide)].effect, std::numeric_limits<int>::max()));
    // The motion length and frame index are clamped to int, and Camera is passed only for the
    // custom effect.
    RenderEffectFrame(picture, target, int(std::min<qint64>(k, std::numeric_limits<int>::max())),
                      input_.backColor, record.Effect, frameCount, input_.frameSize, input_.amplitude,
                      MotionScale(), record.Effect == EffectCodes::kCustom ? &record.Camera : nullptr);
}

void SlideFrameSource::RecycleFrame(QImage& frame) {
    // As many as a reader may hold (the encoder's queues), and a few more.
    constexpr size_t kKept = 24;
    constexpr int kSpare = 2;
    // A still slide's frame is the slide picture itself: not ours to reuse.
    const bool slidePicture = frame.constBits() == std::as_const(current_).constBits() ||
                              frame.constBits() == std::as_const(previous_).constBits();
    // Only a frame of the source's size that is not a slide picture is kept for reuse.
    if (!frame.isNull() && !slidePicture && frame.size() == input_.frameSize)
        handedOn_.push_back(std::move(frame));
    frame = QImage();
    int spare = 0;
    // isDetached means this list holds the only reference. The first such frame is handed out, up
    // to kSpare more are kept, and any further released frames are dropped.
    for (auto it = handedOn_.begin(); it != handedOn_.end();) {
        if (!it->isDetached()) {
            ++it; // still read
        } else if (frame.isNull()) {
            frame = std::move(*it);
            it = handedOn_.erase(it);
        } else if (++spare > kSpare) {
            it = handedOn_.erase(it); // released, and more than enough kept
        } else {
            ++it;
        }
    }
    // Beyond kKept frames the oldest is dropped even if a reader still holds it; the reader keeps
    // its own reference.
    if (handedOn_.size() > kKept) handedOn_.erase(handedOn_.begin());
}

void SlideFrameSource::ComposeCurrentSlide() {
    while (slide_ < SlideCount()) {
        if (TakeComposed(slide_, current_)) {
            // The next slide is prefetched only after a successful compose, so the slide after a
            // failed one is composed on this thread.
            StartPrefetch(slide_ + 1);
            return;
        }
        // A slide that does not compose gives no frames; the last good slide
        // goes on with its effect into the next cross-fade.
        TSlide& failed = input_.slides[size_t(slide_)];
        skipped_.append(failed.Path);
        if (slide_ > 0) {
            const TSlide& before = input_.slides[size_t(slide_ - 1)];
            // Copying from the slide before means a run of failures all carry the last good
            // slide's effect. A failed first slide has nothing to copy.
            failed.Effect = before.Effect;
            failed.Adjust = before.Adjust;
            failed.Camera = before.Camera;
            // Its motion goes on where it was: the next slide's transition
            // takes it from the end of the last good slide's own frames.
            spans_[size_t(slide_)].handOver = spans_[size_t(slide_ - 1)].handOver;
            spans_[size_t(slide_)].effect = spans_[size_t(slide_ - 1)].effect;
        }
        ++slide_;
    }
}

void SlideFrameSource::StartPrefetch(int slide) {
    if (slide >= SlideCount()) return;
    if (prefetch_.done.valid()) prefetch_.done.wait();
    prefetch_.slide = slide;
    prefetch_.picture = QImage();
    // The task writes straight into prefetch_.picture, which only TakeComposed reads, after get().
    prefetch_.done = std::async(std::launch::async, [this, slide] {
        const TSlide& next = input_.slides[size_t(slide)];
        return compose_(next.Path, prefetch_.picture, next.Adjust);
    });
}

bool SlideFrameSource::TakeComposed(int slide, QImage& target) {
    // slide is reset to -1 before get() so a prefetched result is taken once. get() waits for the
    // task, and a failed compose leaves target as it was.
    if (prefetch_.slide == slide && prefetch_.done.valid()) {
        prefetch_.slide = -1;
        if (!prefetch_.done.get()) return false;
        target = std::move(prefetch_.picture);
        prefetch_.picture = QImage();
        return true;
    }
    const TSlide& current = input_.slides[size_t(slide)];
    return compose_(current.Path, target, current.Adjust);
}
