#include "render/SlideTransitions.h"
#include "core/TSlide.h"
#include "render/ScaledDraw.h"
#include "render/TransitionEffects.h"
#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <utility>
#include <vector>

namespace {

const char* const kTransitionNames[kTransitionKindCount] = {
    QT_TRANSLATE_NOOP("SlideTransitions", "Cross-fade"),
    QT_TRANSLATE_NOOP("SlideTransitions", "Dip to Black"),
    QT_TRANSLATE_NOOP("SlideTransitions", "Wipe Left"),
    QT_TRANSLATE_NOOP("SlideTransitions", "Wipe Right"),
    QT_TRANSLATE_NOOP("SlideTransitions", "Wipe Up"),
    QT_TRANSLATE_NOOP("SlideTransitions", "Wipe Down"),
    QT_TRANSLATE_NOOP("SlideTransitions", "Push Left"),
    QT_TRANSLATE_NOOP("SlideTransitions", "Push Right"),
    QT_TRANSLATE_NOOP("SlideTransitions", "Push Up"),
    QT_TRANSLATE_NOOP("SlideTransitions", "Push Down"),
    QT_TRANSLATE_NOOP("SlideTransitions", "Zoom Through")};

// How far into a wipe's soft edge the next slide shows fully, as a share of
// the side the edge travels along.
constexpr double kWipeEdgeShare = 1.0 / 12;
// How much larger than the frame the outgoing slide has grown at the end of
// a zoom-through, and the incoming one at its start.
constexpr double kZoomThroughOutgoingGrowth = 1.0;
constexpr double kZoomThroughIncomingGrowth = 0.25;

// The byte between `incoming` and `outgoing` that weight/255 of the way
// gives, exactly as the cross-fade computes it.
inline uint8_t Blend(uint8_t incoming, uint8_t outgoing, uint32_t weight) {
    const uint32_t mix = weight * incoming + (255 - weight) * outgoing;
    return static_cast<uint8_t>((mix + 1 + (mix >> 8)) >> 8);
}

// A picture of its own for the result: not shared with an input or a reader.
void PrepareResult(QImage& result, QSize size) {
    if (result.size() != size || result.format() != QImage::Format_RGB32 || !result.isDetached())
        result = QImage(size, QImage::Format_RGB32);
}

// Incoming weights 0..255 along a wipe's travel, one per pixel row or column
// counted from where the edge sets out.
std::vector<uint8_t> WipeWeights(int length, double progress) {
    const double edge = std::max(2.0, length * kWipeEdgeShare);
    const double front = progress * (length + edge);
    std::vector<uint8_t> weights(size_t(std::max(0, length)));
    for (int i = 0; i < length; ++i) {
        const double share = std::clamp((front - (i + 0.5)) / edge, 0.0, 1.0);
        weights[size_t(i)] = static_cast<uint8_t>(std::lround(share * 255));
    }
    return weights;
}

void BlendRowBy(const uint8_t* incoming, const uint8_t* outgoing, uint8_t* target, int bytes,
                uint32_t weight) {
    if (weight == 255) {
        std::memcpy(target, incoming, size_t(bytes));
    } else if (weight == 0) {
        std::memcpy(target, outgoing, size_t(bytes));
    } else {
        for (int i = 0; i < bytes; ++i)
            target[i] = Blend(incoming[i], outgoing[i], weight);
    }
}

void DrawWipe(TransitionKind kind, const QImage& incoming, const QImage& outgoing, QImage& result,
              double progress) {
    const bool across = kind == TransitionKind::WipeLeft || kind == TransitionKind::WipeRight;
    const bool backwards = kind == TransitionKind::WipeLeft || kind == TransitionKind::WipeUp;
    const int width = incoming.width();
    const int height = incoming.height();
    std::vector<uint8_t> weights = WipeWeights(across ? width : height, progress);
    if (backwards) std::reverse(weights.begin(), weights.end());
    if (!across) {
        for (int y = 0; y < height; ++y)
            BlendRowBy(incoming.constScanLine(y), outgoing.constScanLine(y), result.scanLine(y), width * 4,
                       weights[size_t(y)]);
        return;
    }
    // Along a row the weights run from one end to the other, so only the
    // soft edge between two plain parts is blended pixel by pixel.
    for (int y = 0; y < height; ++y) {
        const uint8_t* in = incoming.constScanLine(y);
        const uint8_t* out = outgoing.constScanLine(y);
        uint8_t* target = result.scanLine(y);
        int x = 0;
        while (x < width) {
            const uint8_t weight = weights[size_t(x)];
            int end = x + 1;
            while (end < width && weights[size_t(end)] == weight)
                ++end;
            BlendRowBy(in + x * 4, out + x * 4, target + x * 4, (end - x) * 4, weight);
            x = end;
        }
    }
}

void DrawPush(TransitionKind kind, const QImage& incoming, const QImage& outgoing, QImage& result,
              double progress) {
    const double width = incoming.width();
    const double height = incoming.height();
    QPointF outgoingAt, incomingAt;
    switch (kind) {
    case TransitionKind::PushLeft:
        outgoingAt = {-progress * width, 0};
        incomingAt = {width - progress * width, 0};
        break;
    case TransitionKind::PushRight:
        outgoingAt = {progress * width, 0};
        incomingAt = {progress * width - width, 0};
        break;
    case TransitionKind::PushUp:
        outgoingAt = {0, -progress * height};
        incomingAt = {0, height - progress * height};
        break;
    default:
        outgoingAt = {0, progress * height};
        incomingAt = {0, progress * height - height};
        break;
    }
    // The two places share their edge to the last bit, so every pixel is
    // drawn from one slide or the other.
    DrawScaledBilinear(result, QRectF(outgoingAt, incoming.size()), outgoing);
    DrawScaledBilinear(result, QRectF(incomingAt, incoming.size()), incoming);
}

// The slide grown `growth` times its size about the frame's centre.
void DrawGrown(const QImage& slide, QImage& target, double growth) {
    PrepareResult(target, slide.size());
    const QSizeF size = QSizeF(slide.size()) * (1 + growth);
    const QPointF corner((slide.width() - size.width()) / 2, (slide.height() - size.height()) / 2);
    DrawScaledBilinear(target, QRectF(corner, size), slide);
}

void DrawZoomThrough(const QImage& incoming, const QImage& outgoing, QImage& result, double progress) {
    thread_local QImage grownOutgoing;
    thread_local QImage grownIncoming;
    DrawGrown(outgoing, grownOutgoing, progress * kZoomThroughOutgoingGrowth);
    DrawGrown(incoming, grownIncoming, (1 - progress) * kZoomThroughIncomingGrowth);
    CrossFade(grownIncoming, grownOutgoing, result, int(std::lround(progress * 255)));
}

void DrawDipToBlack(const QImage& incoming, const QImage& outgoing, QImage& result, double linear) {
    thread_local QImage black;
    if (black.size() != incoming.size()) {
        black = QImage(incoming.size(), QImage::Format_RGB32);
        black.fill(qRgb(0, 0, 0));
    }
    // The last slide goes down to black over the first half, the next one
    // comes up from it over the second.
    if (linear < 0.5)
        CrossFade(black, outgoing, result, int(std::lround(linear * 2 * 255)));
    else
        CrossFade(incoming, black, result, int(std::lround((linear * 2 - 1) * 255)));
}

} // namespace

static_assert(kTransitionKindCount == TSlide::kTransitionCodes, "a stored code for every transition");

std::optional<TransitionKind> TransitionKindFromCode(int code) {
    if (code < 0 || code >= kTransitionKindCount) return std::nullopt;
    return static_cast<TransitionKind>(code);
}

QString TransitionName(TransitionKind kind) {
    const int code = static_cast<int>(kind);
    return code >= 0 && code < kTransitionKindCount
               ? QCoreApplication::translate("SlideTransitions", kTransitionNames[code])
               : QString();
}

double EasedProgress(double t) {
    const double clamped = std::clamp(t, 0.0, 1.0);
    return (1 - std::cos(std::numbers::pi * clamped)) / 2;
}

void DrawTransition(TransitionKind kind, const QImage& incoming, const QImage& outgoing, QImage& result,
                    int k, int frameCount) {
    const int steps = std::max(1, frameCount);
    const int frame = std::clamp(k, 0, steps);
    if (kind == TransitionKind::CrossFade) {
        CrossFade(incoming, outgoing, result, frame * 255 / steps);
        return;
    }
    const QImage in = incoming.convertToFormat(QImage::Format_RGB32);
    const QImage out = outgoing.convertToFormat(QImage::Format_RGB32);
    const double linear = double(frame) / steps;
    if (kind == TransitionKind::DipToBlack) {
        DrawDipToBlack(in, out, result, linear);
        return;
    }
    if (kind == TransitionKind::ZoomThrough) {
        DrawZoomThrough(in, out, result, EasedProgress(linear));
        return;
    }
    PrepareResult(result, in.size());
    switch (kind) {
    case TransitionKind::WipeLeft:
    case TransitionKind::WipeRight:
    case TransitionKind::WipeUp:
    case TransitionKind::WipeDown:
        DrawWipe(kind, in, out, result, EasedProgress(linear));
        break;
    default:
        DrawPush(kind, in, out, result, EasedProgress(linear));
        break;
    }
}
