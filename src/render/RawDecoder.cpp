#include "render/ExifOrientation.h"
#include "render/PictureDecoders.h"
#include <cmath>
#include <libraw/libraw.h>
#include <memory>

namespace PictureDecoders {

namespace {

struct ProcessedImageFree {
    void operator()(libraw_processed_image_t* image) const { LibRaw::dcraw_clear_mem(image); }
};
using ProcessedImage = std::unique_ptr<libraw_processed_image_t, ProcessedImageFree>;

QImage ToRgb32(const libraw_processed_image_t& image) {
    QImage picture(image.width, image.height, QImage::Format_RGB32);
    if (picture.isNull()) return picture;
    const int channels = image.colors;
    for (int y = 0; y < image.height; ++y) {
        const unsigned char* source = image.data + size_t(y) * image.width * channels;
        auto* target = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < image.width; ++x, source += channels)
            target[x] =
                channels >= 3 ? qRgb(source[0], source[1], source[2]) : qRgb(source[0], source[0], source[0]);
    }
    return picture;
}

// LibRaw's rotation code (0, 3: half turn, 5: quarter turn anticlockwise,
// 6: quarter turn clockwise) as an EXIF orientation.
int OrientationOfFlip(int flip) {
    switch (flip) {
    case 3:
        return 3;
    case 5:
        return 8;
    case 6:
        return 6;
    default:
        return ExifOrientation::kAsStored;
    }
}

bool TwiceAsLarge(QSize size, QSize target) {
    return size.width() >= 2 * target.width() && size.height() >= 2 * target.height();
}

// The camera's own JPEG preview, when there is one at least twice the
// target: a thumbnail then costs a small JPEG decode instead of a raw
// development. Its pixels are stored like the raw data's, so the same
// orientation applies.
bool DecodeEmbeddedPreview(LibRaw& raw, Decoded& out, QSize storedTarget) {
    const libraw_thumbnail_t& preview = raw.imgdata.thumbnail;
    if (storedTarget.isEmpty() || preview.tformat != LIBRAW_THUMBNAIL_JPEG ||
        !TwiceAsLarge({preview.twidth, preview.theight}, storedTarget) ||
        !IsAcceptableSize(preview.twidth, preview.theight))
        return false;
    if (raw.unpack_thumb() != LIBRAW_SUCCESS || !raw.imgdata.thumbnail.thumb) return false;
    const QByteArray jpeg(raw.imgdata.thumbnail.thumb, qsizetype(raw.imgdata.thumbnail.tlength));
    Decoded embedded;
    embedded.orientation = ExifOrientation::kAsStored;
    QString ignored;
    const auto target = [storedTarget](QSize) { return storedTarget; };
    if (DecodeJpeg(jpeg, embedded, target, &ignored) != JpegResult::Decoded) return false;
    // Previews cropped to another aspect than the raw picture would shift the
    // slide's framing: only one of the same shape is taken.
    const QSize sensor(raw.imgdata.sizes.width, raw.imgdata.sizes.height);
    const double ratio = double(embedded.picture.width()) / embedded.picture.height();
    if (std::abs(ratio - double(sensor.width()) / sensor.height()) > 0.02) return false;
    out.picture = std::move(embedded.picture);
    out.iccProfile = std::move(embedded.iccProfile);
    return true;
}

} // namespace

bool DecodeCameraRaw(const QByteArray& bytes, Decoded& out, const PictureLoader::TargetForSize& targetFor,
                     QString* error) {
    // LibRaw's state is large; one instance per call keeps loads independent.
    auto raw = std::make_unique<LibRaw>(LIBRAW_OPIONS_NO_MEMERR_CALLBACK | LIBRAW_OPIONS_NO_DATAERR_CALLBACK);
    libraw_output_params_t& params = raw->imgdata.params;
    params.user_flip = 0; // the loader turns the picture upright, as for every format
    params.use_camera_wb = 1;
    params.output_color = 1; // sRGB
    params.output_bps = 8;
    int status = raw->open_buffer(const_cast<char*>(bytes.constData()), size_t(bytes.size()));
    if (status != LIBRAW_SUCCESS) {
        *error = QString("not a readable camera raw file (%1)").arg(libraw_strerror(status));
        return false;
    }
    const libraw_image_sizes_t& sizes = raw->imgdata.sizes;
    if (!IsAcceptableSize(sizes.raw_width, sizes.raw_height) ||
        !IsAcceptableSize(sizes.width, sizes.height)) {
        *error = TooLargeMessage(sizes.raw_width, sizes.raw_height);
        return false;
    }
    const int orientation = OrientationOfFlip(sizes.flip);
    const QSize target = StoredTarget(targetFor, {sizes.width, sizes.height}, orientation);
    if (DecodeEmbeddedPreview(*raw, out, target)) {
        out.orientation = orientation;
        return true;
    }
    params.half_size = !target.isEmpty() && TwiceAsLarge({sizes.width / 2, sizes.height / 2}, target);
    if ((status = raw->unpack()) != LIBRAW_SUCCESS || (status = raw->dcraw_process()) != LIBRAW_SUCCESS) {
        *error = QString("the raw data is damaged (%1)").arg(libraw_strerror(status));
        return false;
    }
    ProcessedImage image(raw->dcraw_make_mem_image(&status));
    if (!image || image->type != LIBRAW_IMAGE_BITMAP || image->bits != 8) {
        *error = QString("the raw picture cannot be developed (%1)").arg(libraw_strerror(status));
        return false;
    }
    QImage picture = ToRgb32(*image);
    if (picture.isNull()) {
        *error = "not enough memory for the picture";
        return false;
    }
    out.picture = std::move(picture);
    out.orientation = orientation;
    out.iccProfile.clear();
    return true;
}

} // namespace PictureDecoders
