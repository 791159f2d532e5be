#include "render/Lanczos.h"
#include <memory>

extern "C" {
#include <libswscale/swscale.h>
}

namespace {

struct SwsContextFree {
    void operator()(SwsContext* context) const { sws_freeContext(context); }
};
using SwsContextPtr = std::unique_ptr<SwsContext, SwsContextFree>;

// Lanczos with libswscale's default three lobes; full chroma and accurate
// rounding keep RGB in RGB without chroma subsampling losses.
constexpr int kScaleFlags = SWS_LANCZOS | SWS_FULL_CHR_H_INT | SWS_FULL_CHR_H_INP | SWS_ACCURATE_RND;

} // namespace

QImage ResampleLanczos(const QImage& source, int width, int height) {
    if (source.isNull() || width <= 0 || height <= 0) return {};
    const QImage input =
        source.format() == QImage::Format_RGB32 ? source : source.convertToFormat(QImage::Format_RGB32);
    if (input.size() == QSize(width, height)) return input;
    QImage result(width, height, QImage::Format_RGB32);
    if (result.isNull()) return {};
    SwsContextPtr context(sws_getContext(input.width(), input.height(), AV_PIX_FMT_BGRA, width, height,
                                         AV_PIX_FMT_BGRA, kScaleFlags, nullptr, nullptr, nullptr));
    if (!context) return {};
    const uint8_t* sourcePlanes[4] = {input.constBits(), nullptr, nullptr, nullptr};
    const int sourceStrides[4] = {int(input.bytesPerLine()), 0, 0, 0};
    uint8_t* targetPlanes[4] = {result.bits(), nullptr, nullptr, nullptr};
    const int targetStrides[4] = {int(result.bytesPerLine()), 0, 0, 0};
    sws_scale(context.get(), sourcePlanes, sourceStrides, 0, input.height(), targetPlanes, targetStrides);
    return result;
}
