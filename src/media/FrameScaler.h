#pragma once
#include "media/FfmpegHandles.h"

#include <QImage>
#include <QString>

// Turns rendered frames (QImage, RGB32 the fast case, any other format
// converted) into pictures of the DVD size in YUV 4:2:0: libyuv converts the
// colours at the rendering size (BT.601, video range), libswscale scales the
// planes bicubic to the DVD size. The same unchanged QImage delivered again
// gives a reference to the picture already made, so a still costs no
// scaling. One thread at a time.
class FrameScaler {
public:
    FrameScaler(int width, int height) : width_(width), height_(height) {}

    // A new picture (owned by the caller), or nullptr with a reason.
    FramePtr Scale(const QImage& frame, QString* error);

private:
    bool PrepareFor(QSize source, QString* error);

    int width_;
    int height_;
    ScalerPtr scaler_;
    QSize scalerSource_;
    FramePtr converted_; // the frame in YUV 4:2:0 at its own size
    FramePtr last_;
    qint64 lastKey_ = 0;
};
