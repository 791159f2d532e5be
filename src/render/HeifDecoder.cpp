/*
 * Decodes a HEIF file with libheif into an RGB32 picture and its ICC profile. It first scans the
 * raw bytes for ispe boxes, so that an oversized claim is refused with its size in the message. It
 * then reads the context straight from the caller's buffer, takes the primary image and checks its
 * size. Next it decodes to interleaved 8-bit RGBA and copies the rows into a QImage flattened on
 * white. Each libheif object is held by a unique_ptr with its matching release call, so every
 * early return frees them.
 */
#include "render/PictureDecoders.h"
#include <algorithm>
#include <libheif/heif.h>
#include <memory>

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "RGB32 pixels are B, G, R, A bytes");

namespace PictureDecoders {

namespace {

struct ContextFree {
    void operator()(heif_context* context) const { heif_context_free(context); }
};
struct HandleRelease {
    void operator()(heif_image_handle* handle) const { heif_image_handle_release(handle); }
};
struct ImageRelease {
    void operator()(heif_image* image) const { heif_image_release(image); }
};
struct OptionsFree {
    void operator()(heif_decoding_options* options) const { heif_decoding_options_free(options); }
};
using ContextPtr = std::unique_ptr<heif_context, ContextFree>;
using HandlePtr = std::unique_ptr<heif_image_handle, HandleRelease>;
using ImagePtr = std::unique_ptr<heif_image, ImageRelease>;
using OptionsPtr = std::unique_ptr<heif_decoding_options, OptionsFree>;

// The largest picture the "ispe" (image spatial extent) properties of the
// file claim: the whole picture and each of its tiles have one. libheif
// refuses a giant one without saying how large it claims to be.
QSize ClaimedSize(const QByteArray& bytes) {
    // Reads a big-endian word and clamps it to INT32_MAX, so a value such as 0xFFFFFFFF becomes a
    // huge positive int that IsAcceptableSize refuses, never a negative one.
    const auto bigEndian = [&](qsizetype at) {
        const auto byteAt = [&](qsizetype i) { return quint32(quint8(bytes[at + i])); };
        return int(
            std::min<quint32>(byteAt(0) << 24 | byteAt(1) << 16 | byteAt(2) << 8 | byteAt(3), INT32_MAX));
    };
    QSize largest;
    // Type, then version and flags, then width and height.
    for (qsizetype at = bytes.indexOf("ispe"); at >= 0 && at + 16 <= bytes.size();
         at = bytes.indexOf("ispe", at + 4))
        largest = largest.expandedTo({bigEndian(at + 8), bigEndian(at + 12)});
    return largest;
}

QString Message(const heif_error& error) {
    return QString("not a readable HEIF picture (%1)").arg(QString::fromUtf8(error.message));
}

QByteArray IccProfileOf(const heif_image_handle* handle) {
    const heif_color_profile_type type = heif_image_handle_get_color_profile_type(handle);
    // Only raw ICC profiles are kept; other profile types, such as nclx colour descriptions, give
    // an empty profile.
    if (type != heif_color_profile_type_prof && type != heif_color_profile_type_rICC) return {};
    QByteArray profile(qsizetype(heif_image_handle_get_raw_color_profile_size(handle)), Qt::Uninitialized);
    // A size of 0 gives an empty array, which returns no profile without calling the library
    // again.
    if (profile.isEmpty() ||
        heif_image_handle_get_raw_color_profile(handle, profile.data()).code != heif_error_Ok)
        return {};
    return profile;
}

// Interleaved RGBA rows to RGB32, flattened on white.
void CopyToRgb32(const uint8_t* source, int stride, QImage& picture) {
    for (int y = 0; y < picture.height(); ++y) {
        // The offset is computed in size_t, so a large stride times a large row does not overflow
        // int.
        const uint8_t* pixel = source + size_t(y) * size_t(stride);
        auto* target = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x, pixel += 4) {
            // Blends onto white as (c*alpha + 255*(255-alpha))/255; for example c=0 and alpha=128
            // gives (0 + 255*127)/255 = 127. Opaque pixels are copied as they are.
            const int alpha = pixel[3], white = 255 * (255 - alpha);
            target[x] = alpha == 255
                            ? qRgb(pixel[0], pixel[1], pixel[2])
                            : qRgb((pixel[0] * alpha + white) / 255, (pixel[1] * alpha + white) / 255,
                                   (pixel[2] * alpha + white) / 255);
        }
    }
}

} // namespace

bool DecodeHeif(const QByteArray& bytes, Decoded& out, QString* error) {
    const QSize claimed = ClaimedSize(bytes);
    // A file without ispe boxes gives an empty size and skips this check; the handle's own size is
    // checked below.
    if (!claimed.isEmpty() && !IsAcceptableSize(claimed.width(), claimed.height())) {
        *error = TooLargeMessage(claimed.width(), claimed.height());
        return false;
    }
    ContextPtr context(heif_context_alloc());
    if (!context) {
        *error = "the HEIF decoder cannot start";
        return false;
    }
    // Without copy, libheif reads from `bytes` in place, so the context must not outlive them;
    // both end with this call.
    heif_error status = heif_context_read_from_memory_without_copy(context.get(), bytes.constData(),
                                                                   size_t(bytes.size()), nullptr);
    if (status.code != heif_error_Ok) {
        *error = Message(status);
        return false;
    }
    heif_image_handle* primary = nullptr;
    status = heif_context_get_primary_image_handle(context.get(), &primary);
    // The handle is wrapped before the status is checked, so it is released on both paths.
    const HandlePtr handle(primary);
    if (status.code != heif_error_Ok) {
        *error = Message(status);
        return false;
    }
    // The size with the file's own turns and crops applied: the picture
    // libheif decodes is already upright.
    const int width = heif_image_handle_get_width(handle.get()),
              height = heif_image_handle_get_height(handle.get());
    if (!IsAcceptableSize(width, height)) {
        *error = TooLargeMessage(width, height);
        return false;
    }
    const OptionsPtr options(heif_decoding_options_alloc());
    // Higher bit depths come down to 8 bits, so each channel is the single byte CopyToRgb32 reads.
    options->convert_hdr_to_8bit = 1;
    heif_image* decodedImage = nullptr;
    status = heif_decode_image(handle.get(), &decodedImage, heif_colorspace_RGB, heif_chroma_interleaved_RGBA,
                               options.get());
    const ImagePtr image(decodedImage);
    if (status.code != heif_error_Ok) {
        *error = QString("the HEIF data is damaged (%1)").arg(QString::fromUtf8(status.message));
        return false;
    }
    int stride = 0;
    const uint8_t* plane = heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    const int planeWidth = heif_image_get_width(image.get(), heif_channel_interleaved);
    const int planeHeight = heif_image_get_height(image.get(), heif_channel_interleaved);
    // The plane's own size is checked again because it can differ from the handle's. A stride of
    // at least 4 * width ensures each row holds that many RGBA pixels.
    if (!plane || !IsAcceptableSize(planeWidth, planeHeight) || stride < 4 * planeWidth) {
        *error = "the HEIF picture cannot be decoded";
        return false;
    }
    QImage picture(planeWidth, planeHeight, QImage::Format_RGB32);
    if (picture.isNull()) {
        *error = "not enough memory for the picture";
        return false;
    }
    CopyToRgb32(plane, stride, picture);
    out.picture = std::move(picture);
    // HEIF turns its pictures itself (irot/imir); an EXIF tag beside them
    // only repeats what they did.
    out.orientation = 1;
    // The profile is read from the handle, not the decoded image, and is empty when there is none.
    out.iccProfile = IccProfileOf(handle.get());
    return true;
}

} // namespace PictureDecoders
