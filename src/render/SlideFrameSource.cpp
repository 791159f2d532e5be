#include "render/SlideFrameSource.h"
#include "render/SlideComposer.h"
#include "render/TransitionEffects.h"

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

SlideFrameSource::Look SlideFrameSource::LookOf(const TProject& project) {
    return {.backColor = project.BackColor,
            .frameRate = project.FrameRate,
            .frameSize = project.Format.FrameSize(),
            .cutting = project.Cutting,
            .amplitude = project.Amplitude};
}

SlideFrameSource::Look SlideFrameSource::ScaledLookOf(const TProject& project, QSize frameSize) {
    Look look = LookOf(project);
    look.layoutSize = look.frameSize;
    look.frameSize = frameSize;
    return look;
}

SlideFrameSource::SlideFrameSource(Input input, ComposeFunction compose)
    : input_(std::move(input)), compose_(std::move(compose)) {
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
}

SlideFrameSource::~SlideFrameSource() {
    if (prefetch_.done.valid()) prefetch_.done.wait();
}

qint64 SlideFrameSource::FrameCount(int slides, int photoDuration, int transDuration, int frameRate) {
    if (slides <= 0) return 0;
    return qint64(slides - 1) * (qint64(photoDuration) + transDuration) * frameRate + frameRate / 2;
}

qint64 SlideFrameSource::FrameCount() const {
    return FrameCount(SlideCount(), input_.photoDuration, input_.transDuration, input_.frameRate);
}

std::vector<qint64> SlideFrameSource::ChapterFrames(const Input& input) {
    std::vector<qint64> frames{0};
    const qint64 segment = qint64(input.photoDuration + input.transDuration) * input.frameRate;
    const bool leadingBlank = !input.slides.empty() && IsBlank(input.slides[0]);
    bool first = true; // the first photo's chapter is the title's start
    for (qint64 slide = leadingBlank ? 1 : 0; slide < qint64(input.slides.size()); ++slide) {
        if (IsBlank(input.slides[size_t(slide)])) continue;
        if (std::exchange(first, false)) continue;
        const qint64 start = leadingBlank ? input.frameRate / 2 + (slide - 1) * segment : slide * segment;
        if (start > frames.back()) frames.push_back(start);
    }
    return frames;
}

bool SlideFrameSource::NextFrame(QImage& frame) {
    if (AtEnd()) return false;
    if (slide_ == 0 && frameInSlide_ == input_.frameRate / 2 && LeadingBlank()) {
        // The leading blank slide lasts only half a second.
        previous_ = current_;
        slide_ = 1;
        frameInSlide_ = 0;
    }
    if (frameInSlide_ == 0) {
        ComposeCurrentSlide();
        if (AtEnd()) return false;
    }
    RecycleFrame(frame);
    const int effectFrames = EffectFrames();
    if (frameInSlide_ < FadeFrames() && slide_ > 0) {
        // Both slides' frames are drawn (or, standing still, taken as they
        // are) into pictures of their own, then blended into the frame.
        RenderEffectFrame(current_, incoming_, frameInSlide_, input_.backColor,
                          input_.slides[size_t(slide_)].Effect, effectFrames, input_.frameSize,
                          input_.amplitude, MotionScale());
        RenderEffectFrame(previous_, outgoing_, SegmentFrames() + frameInSlide_, input_.backColor,
                          input_.slides[size_t(slide_ - 1)].Effect, effectFrames, input_.frameSize,
                          input_.amplitude, MotionScale());
        CrossFade(incoming_, outgoing_, frame, frameInSlide_ * 255 / FadeFrames());
    } else {
        RenderEffectFrame(current_, frame, frameInSlide_, input_.backColor,
                          input_.slides[size_t(slide_)].Effect, effectFrames, input_.frameSize,
                          input_.amplitude, MotionScale());
    }
    if (++frameInSlide_ >= SegmentFrames()) {
        ++slide_;
        frameInSlide_ = 0;
        std::swap(previous_, current_);
    }
    return true;
}

void SlideFrameSource::RecycleFrame(QImage& frame) {
    // As many as a reader may hold (the encoder's queues), and a few more.
    constexpr size_t kKept = 24;
    constexpr int kSpare = 2;
    // A still slide's frame is the slide picture itself: not ours to reuse.
    const bool slidePicture = frame.constBits() == std::as_const(current_).constBits() ||
                              frame.constBits() == std::as_const(previous_).constBits();
    if (!frame.isNull() && !slidePicture && frame.size() == input_.frameSize)
        handedOn_.push_back(std::move(frame));
    frame = QImage();
    int spare = 0;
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
    if (handedOn_.size() > kKept) handedOn_.erase(handedOn_.begin());
}

void SlideFrameSource::ComposeCurrentSlide() {
    while (slide_ < SlideCount()) {
        if (TakeComposed(slide_, current_)) {
            StartPrefetch(slide_ + 1);
            return;
        }
        // A slide that does not compose gives no frames; the last good slide
        // goes on with its effect into the next cross-fade.
        TSlide& failed = input_.slides[size_t(slide_)];
        skipped_.append(failed.Path);
        if (slide_ > 0) {
            const TSlide& before = input_.slides[size_t(slide_ - 1)];
            failed.Effect = before.Effect;
            failed.Adjust = before.Adjust;
        }
        ++slide_;
    }
}

void SlideFrameSource::StartPrefetch(int slide) {
    if (slide >= SlideCount()) return;
    if (prefetch_.done.valid()) prefetch_.done.wait();
    prefetch_.slide = slide;
    prefetch_.picture = QImage();
    prefetch_.done = std::async(std::launch::async, [this, slide] {
        const TSlide& next = input_.slides[size_t(slide)];
        return compose_(next.Path, prefetch_.picture, next.Adjust);
    });
}

bool SlideFrameSource::TakeComposed(int slide, QImage& target) {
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
