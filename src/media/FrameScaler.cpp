#include "media/FrameScaler.h"

FramePtr FrameScaler::Scale(const QImage& frame, QString* error) {
    if (frame.isNull()) {
        if (error) *error = "An empty frame was delivered";
        return nullptr;
    }
    if (last_ && frame.cacheKey() == lastKey_) return FramePtr(av_frame_clone(last_.get()));

    const QImage source =
        frame.format() == QImage::Format_RGB32 ? frame : frame.convertToFormat(QImage::Format_RGB32);
    if (!scaler_ || scalerSource_ != source.size()) {
        // Bicubic with full-resolution chroma input.
        scaler_.reset(sws_getContext(source.width(), source.height(), AV_PIX_FMT_0RGB32, width_, height_,
                                     AV_PIX_FMT_YUV420P, SWS_BICUBIC | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INP,
                                     nullptr, nullptr, nullptr));
        scalerSource_ = source.size();
        if (!scaler_) {
            if (error) *error = "Cannot scale the frames to the DVD picture";
            return nullptr;
        }
    }
    FramePtr picture(av_frame_alloc());
    if (picture) {
        picture->format = AV_PIX_FMT_YUV420P;
        picture->width = width_;
        picture->height = height_;
    }
    if (!picture || av_frame_get_buffer(picture.get(), 0) < 0) {
        if (error) *error = "Out of memory";
        return nullptr;
    }
    const uint8_t* planes[1] = {source.constBits()};
    const int strides[1] = {int(source.bytesPerLine())};
    sws_scale(scaler_.get(), planes, strides, 0, source.height(), picture->data, picture->linesize);
    last_.reset(av_frame_clone(picture.get()));
    lastKey_ = frame.cacheKey();
    return picture;
}
