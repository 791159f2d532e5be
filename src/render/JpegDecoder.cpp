/*
 * Decodes a JPEG with TurboJPEG into RGB32, letting the decoder shrink it by 1/2, 1/4 or 1/8 when
 * the caller's target is much smaller. It reads the header first and hands CMYK and YCCK files
 * back as NeedsMagick. It checks the size, picks a scale from the target in stored orientation,
 * decompresses straight into the QImage's bits and attaches the ICC profile. out.orientation must
 * be set before the call, because StoredTarget reads it.
 */
#include "render/ColorProfile.h"
#include "render/PictureDecoders.h"
#include <QtEndian>
#include <memory>
#include <turbojpeg.h>

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "RGB32 pixels are decoded as B, G, R, A bytes");

namespace PictureDecoders {

namespace {

struct TurboJpegFree {
    void operator()(void* handle) const { tjDestroy(handle); }
};
using TurboJpegHandle = std::unique_ptr<void, TurboJpegFree>;

// The smallest of the fast DCT scales (1/8, 1/4, 1/2) whose result is still
// at least twice the target in both directions; 1 when none is.
tjscalingfactor ChooseScale(QSize full, QSize target) {
    if (target.isEmpty()) return {1, 1};
    // The smallest factor is tried first, so the strongest shrink that fits wins. Example: for
    // 4000x3000 with a 400x300 target, 1/8 gives 500x375, below 800x600; 1/4 gives 1000x750, which
    // is chosen.
    for (int denominator : {8, 4, 2}) {
        const tjscalingfactor factor{1, denominator};
        if (TJSCALED(full.width(), factor) >= 2 * target.width() &&
            TJSCALED(full.height(), factor) >= 2 * target.height())
            return factor;
    }
    return {1, 1};
}

} // namespace

JpegResult DecodeJpeg(const QByteArray& bytes, Decoded& out, const PictureLoader::TargetForSize& targetFor,
                      QString* error) {
    TurboJpegHandle handle(tjInitDecompress());
    if (!handle) {
        *error = "the JPEG decoder cannot start";
        return JpegResult::Failed;
    }
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto size = static_cast<unsigned long>(bytes.size());
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    if (tjDecompressHeader3(handle.get(), data, size, &width, &height, &subsampling, &colorspace) != 0) {
        *error = QString("not a readable JPEG (%1)").arg(tjGetErrorStr2(handle.get()));
        return JpegResult::Failed;
    }
    // No error text is set here: the caller is to decode these colour spaces another way.
    if (colorspace == TJCS_CMYK || colorspace == TJCS_YCCK) return JpegResult::NeedsMagick;
    if (!IsAcceptableSize(width, height)) {
        *error = TooLargeMessage(width, height);
        return JpegResult::Failed;
    }
    const tjscalingfactor scale =
        ChooseScale({width, height}, StoredTarget(targetFor, {width, height}, out.orientation));
    // TJSCALED rounds up exactly as the decompressor does, so the QImage matches its output, for
    // example 4000 at 1/8 gives 500.
    QImage picture(TJSCALED(width, scale), TJSCALED(height, scale), QImage::Format_RGB32);
    if (picture.isNull()) {
        *error = "not enough memory for the picture";
        return JpegResult::Failed;
    }
    // The pitch is the QImage's bytesPerLine, and BGRA bytes are RGB32 pixels on a little-endian
    // machine, as the static_assert requires.
    if (tjDecompress2(handle.get(), data, size, picture.bits(), picture.width(), int(picture.bytesPerLine()),
                      picture.height(), TJPF_BGRA, 0) != 0) {
        // Warnings (stray bytes between markers, as some cameras write) still
        // give a whole picture; a file cut short does not.
        const QString message = tjGetErrorStr2(handle.get());
        if (tjGetErrorCode(handle.get()) != TJERR_WARNING || message.contains("Premature end")) {
            *error = QString("the JPEG data is damaged (%1)").arg(message);
            return JpegResult::Failed;
        }
    }
    out.picture = std::move(picture);
    out.iccProfile = ColorProfile::FromJpeg(bytes);
    return JpegResult::Decoded;
}

} // namespace PictureDecoders
