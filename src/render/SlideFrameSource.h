#pragma once
#include "core/TProject.h"
#include "core/TSlideLists.h"
#include "render/SlideComposer.h"
#include <QImage>
#include <QStringList>
#include <functional>
#include <future>
#include <vector>

// The frames of one album, one at a time, on the slideshow timeline: every
// slide owns (T + P) x f frames with its own or the album's transition time
// T and display time P (a leading blank slide only f / 2), its motion effect
// lasts until the next slide has come in, and the first T x f frames of each
// later slide are its transition from the previous slide's effect. A slide
// that fails to compose takes the previous slide's effect and record and
// gives no frames. Slides are composed once each, the next one ahead of time on a
// helper thread; only three slide pictures are held at once.
class SlideFrameSource {
public:
    // Composes slide `path` with `adjust` into `target` at the frame size.
    using ComposeFunction = std::function<bool(const QString& path, QImage& target, const TAdjust& adjust)>;

    struct Input {
        std::vector<TSlide> slides; // a slide whose path is "0" is blank
        int32_t backColor = 0;
        int photoDuration = 2;
        int transDuration = 1;
        int frameRate = 30;
        QSize frameSize{640, 480};
        int cutting = 20;
        int amplitude = 50;
        bool half = false; // preview at half size: texts halved
        // The working frame the slides were laid out on, when the frame is
        // larger (an HD video): margins, motion and texts grow to the frame.
        QSize layoutSize;
    };

    // An album's slides framed by a blank slide ("0", effect 0, neutral
    // record) at both ends, as every album is rendered.
    static std::vector<TSlide> FramedWithBlanks(const TSlideLists& album);
    static TSlide BlankSlide() { return TSlide{.Path = "0"}; }
    static bool IsBlank(const TSlide& slide) { return slide.Path == "0"; }

    // What every frame of a run shares, whatever the album.
    struct Look {
        int32_t backColor = 0;
        int frameRate = 30;
        QSize frameSize{640, 480};
        int cutting = 20;
        int amplitude = 50;
        bool half = false;
        QSize layoutSize;
    };
    // The one mapping of an album to its timeline: its slides framed with
    // blanks, its durations, and the run's look.
    static Input ForAlbum(const TSlideLists& album, const Look& look);
    // The look of a project's production run: its background, frame rate,
    // margin and amplitude at the rendering frame's size.
    static Look LookOf(const TProject& project);
    // The same look on a larger frame of `frameSize` (an HD video).
    static Look ScaledLookOf(const TProject& project, QSize frameSize);

    explicit SlideFrameSource(Input input, ComposeFunction compose = {});
    ~SlideFrameSource();

    // (n - 1) x (P + T) x f + f / 2 for n slides with the album's times (0
    // without slides).
    static qint64 FrameCount(int slides, int photoDuration, int transDuration, int frameRate);
    // The frames of `input`'s slides, each with its own times.
    static qint64 FrameCount(const Input& input);
    qint64 FrameCount() const;
    // The frames a chapter starts on: the first frame, then the first frame
    // of every later photo (its cross-fade in), ascending. Blank slides start
    // none.
    static std::vector<qint64> ChapterFrames(const Input& input);

    // Renders the next frame; false when every frame has been given.
    bool NextFrame(QImage& frame);
    // True once the last frame has been given.
    bool AtEnd() const { return slide_ >= SlideCount(); }
    // The slide the next frame comes from (before any failed slides are skipped).
    int CurrentSlide() const { return slide_; }
    // The photos that could not be read or composed so far, in slide order;
    // they give no frames.
    const QStringList& SkippedPhotos() const { return skipped_; }

private:
    // A slide's frames on the timeline: `fade` of its transition in, then
    // `show`; its motion lasts `effect` frames from its first.
    struct Span {
        qint64 fade = 0;
        qint64 show = 0;
        qint64 effect = 0;
        // The frame of its motion at which the next slide's transition
        // starts: the end of its own frames, or, for a slide that failed, the
        // last good slide's.
        qint64 handOver = 0;
        qint64 Segment() const { return fade + show; }
    };
    static std::vector<Span> Spans(const Input& input);

    int SlideCount() const { return static_cast<int>(input_.slides.size()); }
    // Frame k of slide `slide`'s motion drawn from `picture` into `target`.
    void DrawMotion(int slide, const QImage& picture, QImage& target, qint64 k) const;
    double MotionScale() const { return LayoutScale(input_.frameSize, input_.layoutSize); }
    bool LeadingBlank() const { return SlideCount() > 0 && IsBlank(input_.slides[0]); }

    void StartPrefetch(int slide);
    void RecycleFrame(QImage& frame);
    bool TakeComposed(int slide, QImage& target);
    void ComposeCurrentSlide();

    Input input_;
    ComposeFunction compose_;
    std::vector<Span> spans_;
    QStringList skipped_;
    int slide_ = 0;
    qint64 frameInSlide_ = 0;
    QImage current_;
    QImage previous_;
    QImage incoming_;
    QImage outgoing_;
    // Frames handed on earlier: once their reader has let go of one, its
    // pixels are drawn over for a later frame instead of a new picture
    // being allocated (and its pages faulted in) for every frame.
    std::vector<QImage> handedOn_;

    struct Prefetch {
        int slide = -1;
        QImage picture;
        std::future<bool> done;
    } prefetch_;
};
