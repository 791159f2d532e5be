#include "render/ColorProfile.h"
#include "render/PictureDecoders.h"
#include "render/PngChunks.h"
#include <Magick++.h>
#include <mutex>
#include <vector>

namespace PictureDecoders {

namespace {

// ImageMagick fills its format, magic and delegate tables on first use,
// under locks of its own. They are filled here once, before any decoder
// thread reads them, so every later reader finds them complete.
void InitializeMagickOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        Magick::InitializeMagick(nullptr);
        MagickCore::ExceptionInfo* exception = MagickCore::AcquireExceptionInfo();
        MagickCore::GetMagickInfo("*", exception);
        MagickCore::GetMagicInfo(nullptr, 0, exception);
        MagickCore::GetDelegateInfo("*", "*", exception);
        MagickCore::DestroyExceptionInfo(exception);
    });
}

// Reads the first frame of `blob` as `coder`. Warnings that say the data is
// damaged fail the read; other warnings (unknown tags ...) do not.
void ReadFirstFrame(Magick::Image& image, const Magick::Blob& blob, const std::string& coder, bool pingOnly) {
    image.quiet(false);
    image.subImage(0);
    image.subRange(1);
    if (coder == "WMF") image.density(Magick::Geometry(96, 96));
    image.magick(coder);
    try {
        if (pingOnly)
            image.ping(blob);
        else
            image.read(blob);
    } catch (const Magick::WarningCorruptImage&) {
        throw;
    } catch (const Magick::Warning&) {
    }
}

// Why a picture whose size ImageMagick would not tell cannot be read:
// beyond our own limit, beyond the limits of ImageMagick's policy on this
// system (Debian's allows 16384 pixels a side), or a header too damaged to
// name a size.
QString SizeRefusal(QSize claimed) {
    if (claimed.isEmpty()) return "the picture's size cannot be read (the file is damaged)";
    if (!IsAcceptableSize(claimed.width(), claimed.height()))
        return TooLargeMessage(claimed.width(), claimed.height());
    using namespace MagickCore;
    return QString("the picture is %1 x %2 pixels, more than ImageMagick accepts on this system (%3 x %4 "
                   "pixels, %5 megapixels)")
        .arg(claimed.width())
        .arg(claimed.height())
        .arg(GetMagickResourceLimit(WidthResource))
        .arg(GetMagickResourceLimit(HeightResource))
        .arg(GetMagickResourceLimit(AreaResource) / 1'000'000);
}

QByteArray IccProfileOf(const Magick::Image& image) {
    const Magick::Blob profile = image.iccColorProfile();
    return QByteArray(static_cast<const char*>(profile.data()), qsizetype(profile.length()));
}

void FlattenOnWhite(Magick::Image& image) {
    if (!image.matte()) return;
    image.backgroundColor(Magick::Color("white"));
    image.alphaChannel(MagickCore::RemoveAlphaChannel);
}

// CMYK samples of a picture whose CMYK profile converts them, or nothing
// (ImageMagick's own formula then makes the picture RGB).
std::vector<uchar> CmykSamples(Magick::Image& image, const QByteArray& profile) {
    if (image.colorSpace() != MagickCore::CMYKColorspace || !ColorProfile::IsCmykProfile(profile)) return {};
    std::vector<uchar> cmyk(size_t(image.columns()) * size_t(image.rows()) * 4);
    image.write(0, 0, image.columns(), image.rows(), "CMYK", Magick::CharPixel, cmyk.data());
    return cmyk;
}

} // namespace

bool DecodeWithMagick(const QByteArray& bytes, const QString& coder, Decoded& out, QString* error) {
    InitializeMagickOnce();
    if (coder == "PNG" && !PngChunksFitInFile(bytes)) {
        *error = "the file is damaged (a PNG chunk runs past its end)";
        return false;
    }
    const std::string coderName = coder.toStdString();
    const Magick::Blob blob(bytes.constData(), static_cast<size_t>(bytes.size()));
    try {
        Magick::Image header;
        ReadFirstFrame(header, blob, coderName, true);
        if (header.columns() == 0 || header.rows() == 0) {
            *error = SizeRefusal(HeaderSize(bytes, coder));
            return false;
        }
        if (!IsAcceptableSize(header.columns(), header.rows())) {
            *error = TooLargeMessage(header.columns(), header.rows());
            return false;
        }
        Magick::Image image;
        ReadFirstFrame(image, blob, coderName, false);
        if (coder == "TGA") image.autoOrient(); // the origin corner TGA headers name
        // Pictures in YCbCr (JPEG 2000 ...) leave here as sRGB too.
        const MagickCore::ColorspaceType space = image.colorSpace();
        if (space != MagickCore::sRGBColorspace && space != MagickCore::GRAYColorspace &&
            space != MagickCore::CMYKColorspace)
            image.colorSpace(MagickCore::sRGBColorspace);
        const qint64 width = image.columns(), height = image.rows();
        if (!IsAcceptableSize(width, height)) {
            *error = TooLargeMessage(width, height);
            return false;
        }
        QImage picture(int(width), int(height), QImage::Format_RGB32);
        if (picture.isNull()) {
            *error = "not enough memory for the picture";
            return false;
        }
        QByteArray profile = IccProfileOf(image);
        const std::vector<uchar> cmyk = CmykSamples(image, profile);
        if (!cmyk.empty() && ColorProfile::CmykToSrgb(cmyk.data(), picture, profile)) {
            profile.clear(); // the picture is sRGB now
        } else {
            if (image.colorSpace() == MagickCore::CMYKColorspace) {
                image.colorSpace(MagickCore::sRGBColorspace);
                profile.clear(); // a CMYK profile does not describe the RGB result
            }
            FlattenOnWhite(image);
            // RGB32 rows are 4 bytes a pixel without padding: one block copy.
            image.write(0, 0, width, height, "BGRA", Magick::CharPixel, picture.bits());
        }
        out.picture = std::move(picture);
        out.iccProfile = std::move(profile);
        return true;
    } catch (const Magick::Exception& exception) {
        *error = QString::fromLocal8Bit(exception.what());
        return false;
    }
}

} // namespace PictureDecoders
