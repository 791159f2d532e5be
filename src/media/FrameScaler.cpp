/*
 * Converts a rendered QImage into a newly allocated YUV 4:2:0 AVFrame of the output size. For
 * BT.709 it uses Bt709Planes when the frame already has that size and the processor allows it, and
 * one libswscale pass from BGRA otherwise. For BT.601, libyuv converts the colours. When the
 * source size differs, libyuv writes at the source size into converted_, and PlaneStretch or
 * libswscale then fills the output. PrepareFor and PrepareBt709For rebuild this state only when
 * the source size changes, keyed by scalerSource_. Remember keeps the last output so that a
 * repeated QImage is answered by a clone.
 */
#include "media/FrameScaler.h"
#include "media/Bt709Planes.h"

#include <libyuv/convert_from_argb.h>

namespace {

// Returns nullptr when either the frame or its buffers cannot be allocated.
FramePtr NewPicture(int width, int height) {
    FramePtr picture(av_frame_alloc());
    if (!picture) return nullptr;
    picture->format = AV_PIX_FMT_YUV420P;
    picture->width = width;
    picture->height = height;
    if (av_frame_get_buffer(picture.get(), 0) < 0) return nullptr;
    return picture;
}

} // namespace

// Frames of the DVD size need no scaler and no picture in between.
bool FrameScaler::PrepareFor(QSize source, QString* error) {
    if (source == scalerSource_) return true;
    // Cleared first so that a failure below leaves no recorded size, and the next call prepares
    // again instead of reusing half-built state.
    scalerSource_ = QSize();
    scaler_.reset();
    lumaStretch_.reset();
    chromaStretch_.reset();
    converted_.reset();
    if (source != QSize(width_, height_)) {
        converted_ = NewPicture(source.width(), source.height());
        if (!converted_) {
            if (error) *error = "Out of memory";
            return false;
        }
        // PlaneStretch only widens rows, so it applies only when the height already matches and
        // both widths are even, which keeps the chroma widths exact halves. For example, 640x480
        // to 720x480 stretches luma from 640 to 720 and chroma from 320 to 360.
        if (source.height() == height_ && source.width() % 2 == 0 && width_ % 2 == 0) {
            lumaStretch_.emplace(source.width(), width_);
            chromaStretch_.emplace(source.width() / 2, width_ / 2);
            // A stretch is invalid when the processor lacks its instructions or the widths do not
            // suit it; libswscale then takes over below.
            if (lumaStretch_->Valid() && chromaStretch_->Valid()) {
                scalerSource_ = source;
                return true;
            }
            lumaStretch_.reset();
            chromaStretch_.reset();
        }
        scaler_.reset(sws_getContext(source.width(), source.height(), AV_PIX_FMT_YUV420P, width_, height_,
                                     AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr, nullptr, nullptr));
        if (!scaler_) {
            converted_.reset();
            if (error) *error = "Cannot scale the frames to the DVD picture";
            return false;
        }
    }
    scalerSource_ = source;
    return true;
}

// One libswscale pass from the RGB32 frame to the BT.709 picture.
bool FrameScaler::PrepareBt709For(QSize source, QString* error) {
    if (source == scalerSource_) return true;
    scalerSource_ = QSize();
    // libswscale's "BGRA" is QImage's RGB32 in memory, as for libyuv.
    scaler_.reset(sws_getContext(source.width(), source.height(), AV_PIX_FMT_BGRA, width_, height_,
                                 AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr, nullptr, nullptr));
    if (!scaler_) {
        if (error) *error = "Cannot convert the frames to the video picture";
        return false;
    }
    const int* bt709 = sws_getCoefficients(SWS_CS_ITU709);
    // Reads the source as full-range RGB and writes video-range YUV. Brightness stays 0, and
    // contrast and saturation stay 1<<16, which is 1.0 in libswscale's fixed point.
    sws_setColorspaceDetails(scaler_.get(), bt709, 1, bt709, 0, 0, 1 << 16, 1 << 16);
    scalerSource_ = source;
    return true;
}

FramePtr FrameScaler::Scale(const QImage& frame, QString* error) {
    if (frame.isNull()) {
        if (error) *error = "An empty frame was delivered";
        return nullptr;
    }
    // A QImage left unchanged since the last call keeps its cacheKey, so the stored picture is
    // cloned instead of being converted again. The clone references the same buffers as last_.
    if (last_ && frame.cacheKey() == lastKey_) return FramePtr(av_frame_clone(last_.get()));

    const QImage source =
        frame.format() == QImage::Format_RGB32 ? frame : frame.convertToFormat(QImage::Format_RGB32);
    const bool bt709 = colours_ == Colours::Bt709;
    // Bt709Planes handles only frames of the output size, so any other size, or a processor
    // without its instructions, goes through libswscale.
    const bool ownBt709 = bt709 && source.size() == QSize(width_, height_) && Bt709Planes::Vectorised();
    if (!ownBt709 && !(bt709 ? PrepareBt709For(source.size(), error) : PrepareFor(source.size(), error)))
        return nullptr;
    FramePtr picture = NewPicture(width_, height_);
    if (!picture) {
        if (error) *error = "Out of memory";
        return nullptr;
    }
    if (ownBt709) {
        Bt709Planes::Convert(source.constBits(), int(source.bytesPerLine()), width_, height_,
                             {picture->data[0], picture->linesize[0], picture->data[1], picture->linesize[1],
                              picture->data[2], picture->linesize[2]});
        return Remember(frame, std::move(picture));
    }
    if (bt709) {
        const uint8_t* planes[1] = {source.constBits()};
        const int strides[1] = {int(source.bytesPerLine())};
        sws_scale(scaler_.get(), planes, strides, 0, source.height(), picture->data, picture->linesize);
        return Remember(frame, std::move(picture));
    }
    // Without scaling the colours go straight into the picture.
    AVFrame& yuv = converted_ ? *converted_ : *picture;
    // libyuv's "ARGB" is the byte order B, G, R, A: QImage's RGB32 in memory.
    libyuv::ARGBToI420(source.constBits(), int(source.bytesPerLine()), yuv.data[0], yuv.linesize[0],
                       yuv.data[1], yuv.linesize[1], yuv.data[2], yuv.linesize[2], source.width(),
                       source.height());
    if (lumaStretch_) {
        lumaStretch_->Run(yuv.data[0], yuv.linesize[0], picture->data[0], picture->linesize[0], height_);
        // The chroma planes have half the rows, rounded up: 480 rows give 240.
        for (int plane = 1; plane < 3; ++plane)
            chromaStretch_->Run(yuv.data[plane], yuv.linesize[plane], picture->data[plane],
                                picture->linesize[plane], (height_ + 1) / 2);
    } else if (scaler_)
        sws_scale(scaler_.get(), converted_->data, converted_->linesize, 0, source.height(), picture->data,
                  picture->linesize);
    return Remember(frame, std::move(picture));
}

// Keeps a reference to the picture under the frame's cacheKey for the check at the top of Scale;
// the returned picture and last_ share their buffers.
FramePtr FrameScaler::Remember(const QImage& frame, FramePtr picture) {
    last_.reset(av_frame_clone(picture.get()));
    lastKey_ = frame.cacheKey();
    return picture;
}
