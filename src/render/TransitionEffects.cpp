#include "render/TransitionEffects.h"
#include "render/CameraMove.h"
#include "render/ScaledDraw.h"
#include "render/WeighedBytes.h"
#include "render/WindowsColor.h"
#include <QCoreApplication>
#include <QPainter>
#include <QTransform>

#include <emmintrin.h>

#include <algorithm>
#include <cstdint>

namespace {

constexpr int kLastCode = 20;
constexpr int kCustomCode = 21; // the slide's own camera move

const char* const kEffectNames[kLastCode + 1] = {QT_TRANSLATE_NOOP("TransitionEffects", "None"),
                                                 QT_TRANSLATE_NOOP("TransitionEffects", "Right"),
                                                 QT_TRANSLATE_NOOP("TransitionEffects", "Left"),
                                                 QT_TRANSLATE_NOOP("TransitionEffects", "Up"),
                                                 QT_TRANSLATE_NOOP("TransitionEffects", "Down"),
                                                 QT_TRANSLATE_NOOP("TransitionEffects", "Zoom In"),
                                                 QT_TRANSLATE_NOOP("TransitionEffects", "Zoom Out"),
                                                 QT_TRANSLATE_NOOP("TransitionEffects", "Turn Left"),
                                                 QT_TRANSLATE_NOOP("TransitionEffects", "Turn Right"),
                                                 QT_TRANSLATE_NOOP("TransitionEffects", "Right, Zoom+"),
                                                 QT_TRANSLATE_NOOP("TransitionEffects", "Left, Zoom+"),
                                                 QT_TRANSLATE_NOOP("TransitionEffects", "Up, Zoom+"),
                                                 QT_TRANSLATE_NOOP("TransitionEffects", "Down, Zoom+"),
                                                 QT_TRANSLATE_NOOP("TransitionEffects", "Right, Zoom-"),
                                                 QT_TRANSLATE_NOOP("TransitionEffects", "Left, Zoom-"),
                                                 QT_TRANSLATE_NOOP("TransitionEffects", "Up, Zoom-"),
                                                 QT_TRANSLATE_NOOP("TransitionEffects", "Down, Zoom-"),
                                                 QT_TRANSLATE_NOOP("TransitionEffects", "Turn Left, Zoom+"),
                                                 QT_TRANSLATE_NOOP("TransitionEffects", "Turn Right, Zoom+"),
                                                 QT_TRANSLATE_NOOP("TransitionEffects", "Turn Left, Zoom-"),
                                                 QT_TRANSLATE_NOOP("TransitionEffects", "Turn Right, Zoom-")};

enum class Size { Same, ZoomIn, ZoomOut };

// Fills the frame with `colour` except inside `keep`.
void FillAround(QImage& frame, const QRect& keep, QRgb colour) {
    if (keep.isEmpty()) {
        frame.fill(colour);
        return;
    }
    uchar* const bits = frame.bits(); // scanLine() checks for sharing at every call
    const qsizetype stride = frame.bytesPerLine();
    const auto fillRow = [&](int y, int from, int to) {
        if (to > from) std::fill_n(reinterpret_cast<QRgb*>(bits + y * stride) + from, to - from, colour);
    };
    for (int y = 0; y < frame.height(); ++y) {
        if (y < keep.top() || y > keep.bottom()) {
            fillRow(y, 0, frame.width());
        } else {
            fillRow(y, 0, keep.left());
            fillRow(y, keep.right() + 1, frame.width());
        }
    }
}

} // namespace

QString EffectName(int code) {
    if (code == kCustomCode) return QCoreApplication::translate("TransitionEffects", "Custom");
    return code >= 0 && code <= kLastCode
               ? QCoreApplication::translate("TransitionEffects", kEffectNames[code])
               : QString();
}

EffectPlacement EffectGeometry(int code, int k, int frameCount, QSize slideSize, int amplitude, double scale,
                               const CameraMove* camera) {
    EffectPlacement placement;
    if (code == kCustomCode && frameCount > 0) {
        const CameraMove still;
        const CameraMove& move = camera ? *camera : CameraMove{still.Start, still.Start};
        placement.rect = CameraPlacement(CameraFrameAt(move.Start, move.End, k, frameCount), slideSize);
        placement.valid = true;
        return placement;
    }
    if (code < 0 || code > kLastCode || frameCount <= 0 || scale <= 0) return placement;
    // Worked out on the working frame, then scaled.
    const double W = slideSize.width() / scale;
    const double H = slideSize.height() / scale;
    const double A = amplitude;
    const double p = double(k) * A / frameCount;
    const double half = A / 2;
    double x = 0, y = 0;
    Size size = Size::Same;
    switch (code) {
    case 0:
        break;
    case 1:
        x = p - half;
        break;
    case 2:
        x = half - p;
        break;
    case 3:
        y = half - p;
        break;
    case 4:
        y = p - half;
        break;
    case 5:
        x = -p / 2, y = -p / 2, size = Size::ZoomIn;
        break;
    case 6:
        x = p / 2 - half, y = p / 2 - half, size = Size::ZoomOut;
        break;
    case 7:
        placement.angleDegrees = (half - p) / 10;
        break;
    case 8:
        placement.angleDegrees = (p - half) / 10;
        break;
    case 9:
        x = p / 2 - half, y = -p / 2, size = Size::ZoomIn;
        break;
    case 10:
        x = half - 3 * p / 2, y = -p / 2, size = Size::ZoomIn;
        break;
    case 11:
        x = -p / 2, y = half - 3 * p / 2, size = Size::ZoomIn;
        break;
    case 12:
        x = -p / 2, y = p / 2 - half, size = Size::ZoomIn;
        break;
    case 13:
        x = 3 * p / 2 - A, y = p / 2 - half, size = Size::ZoomOut;
        break;
    case 14:
        x = -p / 2, y = p / 2 - half, size = Size::ZoomOut;
        break;
    case 15:
        x = p / 2 - half, y = -p / 2, size = Size::ZoomOut;
        break;
    case 16:
        x = p / 2 - half, y = 3 * p / 2 - A, size = Size::ZoomOut;
        break;
    case 17:
        x = -p / 2, y = -p / 2, size = Size::ZoomIn, placement.angleDegrees = (half - p) / 10;
        break;
    case 18:
        x = -p / 2, y = -p / 2, size = Size::ZoomIn, placement.angleDegrees = (p - half) / 10;
        break;
    case 19:
        x = p / 2 - half, y = p / 2 - half, size = Size::ZoomOut, placement.angleDegrees = (half - p) / 10;
        break;
    case 20:
        x = p / 2 - half, y = p / 2 - half, size = Size::ZoomOut, placement.angleDegrees = (p - half) / 10;
        break;
    }
    double w = W, h = H;
    if (size == Size::ZoomIn) {
        w = W + p;
        h = H + p * H / W;
    } else if (size == Size::ZoomOut) {
        w = W - p + A;
        h = H - p * H / W + A * H / W;
    }
    placement.rect = QRectF(x * scale, y * scale, w * scale, h * scale);
    placement.valid = true;
    return placement;
}

void RenderEffectFrame(const QImage& slide, QImage& frame, int k, int32_t backColor, int code, int frameCount,
                       QSize frameSize, int amplitude, double scale, const CameraMove* camera) {
    const EffectPlacement placement =
        EffectGeometry(code, k, frameCount, slide.size(), amplitude, scale, camera);
    const bool still = placement.valid && placement.angleDegrees == 0 && slide.size() == frameSize &&
                       placement.rect == QRectF(QPointF(0, 0), QSizeF(frameSize)) &&
                       slide.format() == QImage::Format_RGB32;
    if (still) {
        // A still slide of the frame size: the frame is the slide, byte for
        // byte, and shares its pixels (nothing drawn, nothing copied; a
        // write into the frame would detach it first).
        frame = slide;
        return;
    }
    // A frame still shared with its reader (the encoder's queue) or with a
    // still slide gets a new picture rather than a copy of the old one that
    // is painted over at once.
    if (frame.size() != frameSize || frame.format() != QImage::Format_RGB32 || !frame.isDetached())
        frame = QImage(frameSize, QImage::Format_RGB32);
    const QRgb background = WindowsColorToRgb(backColor);
    // Pans and zooms without a turn: our own bilinear drawing, cheaper than
    // QPainter's, and at the exact fractional position (QPainter rounds a
    // plain translation to whole pixels, which makes slow pans judder). Only
    // what the slide leaves uncovered is filled first.
    if (placement.valid && placement.angleDegrees == 0 && slide.format() == QImage::Format_RGB32) {
        FillAround(frame, CoveredPixels(placement.rect, frameSize), background);
        if (DrawScaledBilinear(frame, placement.rect, slide)) return;
    }
    frame.fill(background);
    if (!placement.valid || slide.isNull()) return;
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setClipRect(QRect(QPoint(0, 0), frameSize));
    if (placement.angleDegrees != 0) {
        const QPointF centre(placement.rect.width() / 2, placement.rect.height() / 2);
        QTransform turn;
        turn.translate(centre.x(), centre.y());
        turn.rotate(placement.angleDegrees);
        turn.translate(-centre.x(), -centre.y());
        painter.setTransform(turn);
        painter.setRenderHint(QPainter::Antialiasing);
    }
    painter.drawImage(placement.rect, slide);
}

namespace {

// One row of the blend, sixteen bytes at a time. The products fit in 16 bits
// (255 * 255), and so does mix + 1 + (mix >> 8), the exact form of mix / 255.
void BlendRow(const uint8_t* in, const uint8_t* out, uint8_t* target, int bytes, uint16_t weightIn) {
    const uint16_t weightOut = 255 - weightIn;
    const __m128i one = _mm_set1_epi16(1);
    const __m128i wIn = _mm_set1_epi16(static_cast<short>(weightIn));
    const __m128i wOut = _mm_set1_epi16(static_cast<short>(weightOut));
    const auto divide255 = [&](__m128i mix) {
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(mix, one), _mm_srli_epi16(mix, 8)), 8);
    };
    int i = 0;
    for (; i + 16 <= bytes; i += 16) {
        const WeighedBytes mix = WeighedBytes::Of(in + i, out + i, wIn, wOut);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(target + i),
                         _mm_packus_epi16(divide255(mix.low), divide255(mix.high)));
    }
    for (; i < bytes; ++i) {
        const uint32_t mix = uint32_t(weightIn) * in[i] + uint32_t(weightOut) * out[i];
        target[i] = static_cast<uint8_t>((mix + 1 + (mix >> 8)) >> 8);
    }
}

} // namespace

void CrossFade(const QImage& incoming, const QImage& outgoing, QImage& result, int a) {
    const uint16_t weightIn = static_cast<uint16_t>(std::clamp(a, 0, 255));
    const QImage out = outgoing.convertToFormat(QImage::Format_RGB32);
    // Blending into the incoming picture itself is the usual call: done in
    // place when the picture is the caller's alone.
    if (&result == &incoming && result.format() == QImage::Format_RGB32 && result.isDetached()) {
        for (int y = 0; y < result.height(); ++y) {
            uint8_t* row = result.scanLine(y);
            BlendRow(row, out.constScanLine(y), row, result.width() * 4, weightIn);
        }
        return;
    }
    // Otherwise into a picture of its own: the incoming or outgoing picture
    // may share its pixels with `result` (a still slide's frame is the slide
    // itself), and is read, never copied first.
    const QImage in = incoming.convertToFormat(QImage::Format_RGB32);
    if (result.size() != in.size() || result.format() != QImage::Format_RGB32 || !result.isDetached())
        result = QImage(in.size(), QImage::Format_RGB32);
    for (int y = 0; y < in.height(); ++y)
        BlendRow(in.constScanLine(y), out.constScanLine(y), result.scanLine(y), in.width() * 4, weightIn);
}
