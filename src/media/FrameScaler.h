#pragma once
#include "media/FfmpegHandles.h"
#include "media/PlaneStretch.h"

#include <QImage>
#include <QString>
#include <optional>

// Turns rendered frames (QImage, RGB32 the fast case, any other format
// converted) into pictures of the output size in YUV 4:2:0, video range. For
// the DVD (BT.601) libyuv converts the colours at the rendering size and
// the planes are scaled bicubic to the DVD size: by our own PlaneStretch
// where only the width grows (640 to 720) and the processor allows, by
// libswscale otherwise; for HD (BT.709, which
// libyuv cannot write) our own Bt709Planes converts frames of the output
// size where the processor has AVX2, and libswscale converts and scales in
// one pass otherwise. The same
// unchanged QImage delivered again gives a reference to the picture already
// made, so a still costs no scaling. One thread at a time.
class FrameScaler {
public:
    enum class Colours { Bt601, Bt709 };

    FrameScaler(int width, int height, Colours colours = Colours::Bt601)
        : width_(width), height_(height), colours_(colours) {}

    // A new picture (owned by the caller), or nullptr with a reason.
    FramePtr Scale(const QImage& frame, QString* error);

private:
    bool PrepareFor(QSize source, QString* error);
    bool PrepareBt709For(QSize source, QString* error);
    FramePtr Remember(const QImage& frame, FramePtr picture);

    int width_;
    int height_;
    Colours colours_;
    ScalerPtr scaler_;
    std::optional<PlaneStretch> lumaStretch_; // in place of scaler_ where it can
    std::optional<PlaneStretch> chromaStretch_;
    QSize scalerSource_;
    FramePtr converted_; // the frame in YUV 4:2:0 at its own size
    FramePtr last_;
    qint64 lastKey_ = 0;
};
