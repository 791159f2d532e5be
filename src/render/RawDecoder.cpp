#include "render/PictureDecoders.h"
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

} // namespace

bool DecodeCanonRaw(const QByteArray& bytes, QImage& out, const PictureLoader::TargetForSize& targetFor,
                    QString* error) {
    // LibRaw's state is large; one instance per call keeps loads independent.
    auto raw = std::make_unique<LibRaw>(LIBRAW_OPIONS_NO_MEMERR_CALLBACK | LIBRAW_OPIONS_NO_DATAERR_CALLBACK);
    libraw_output_params_t& params = raw->imgdata.params;
    params.user_flip = 0; // the slide record's Rotate is the only rotation
    params.use_camera_wb = 1;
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
    const QSize target = targetFor ? targetFor({sizes.width, sizes.height}) : QSize();
    params.half_size =
        !target.isEmpty() && sizes.width / 2 >= 2 * target.width() && sizes.height / 2 >= 2 * target.height();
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
    out = std::move(picture);
    return true;
}

} // namespace PictureDecoders
