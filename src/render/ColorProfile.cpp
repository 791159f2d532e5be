#include "render/ColorProfile.h"
#include "render/JpegSegments.h"
#include <QCryptographicHash>
#include <cmath>
#include <lcms2.h>
#include <map>
#include <memory>
#include <mutex>

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "RGB32 pixels are B, G, R, A bytes");

namespace ColorProfile {

namespace {

struct ProfileClose {
    void operator()(void* profile) const { cmsCloseProfile(profile); }
};
using ProfileHandle = std::unique_ptr<void, ProfileClose>;

struct TransformDelete {
    void operator()(void* transform) const { cmsDeleteTransform(transform); }
};
using TransformHandle = std::shared_ptr<void>;

ProfileHandle OpenProfile(const QByteArray& bytes) {
    if (bytes.size() < 132) return ProfileHandle(); // shorter than an ICC header and tag count
    return ProfileHandle(cmsOpenProfileFromMem(bytes.constData(), cmsUInt32Number(bytes.size())));
}

// sRGB's colorants (D50-adapted, as profiles store them) and its curve.
bool CloseTo(const cmsCIEXYZ& a, const cmsCIEXYZ& b) {
    return std::abs(a.X - b.X) < 0.002 && std::abs(a.Y - b.Y) < 0.002 && std::abs(a.Z - b.Z) < 0.002;
}

float SrgbCurve(float value) {
    return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
}

// True for a matrix-and-curves profile with sRGB's primaries and curve under
// whatever name: converting through it would change nothing but cost time.
bool DescribesSrgb(void* profile, void* srgb) {
    const cmsTagSignature colorants[] = {cmsSigRedColorantTag, cmsSigGreenColorantTag, cmsSigBlueColorantTag};
    const cmsTagSignature curves[] = {cmsSigRedTRCTag, cmsSigGreenTRCTag, cmsSigBlueTRCTag};
    for (int channel = 0; channel < 3; ++channel) {
        const auto* ours = static_cast<const cmsCIEXYZ*>(cmsReadTag(profile, colorants[channel]));
        const auto* reference = static_cast<const cmsCIEXYZ*>(cmsReadTag(srgb, colorants[channel]));
        const auto* curve = static_cast<const cmsToneCurve*>(cmsReadTag(profile, curves[channel]));
        if (!ours || !reference || !curve || !CloseTo(*ours, *reference)) return false;
        for (float value : {0.02f, 0.2f, 0.5f, 0.8f})
            if (std::abs(cmsEvalToneCurveFloat(curve, value) - SrgbCurve(value)) > 0.002f) return false;
    }
    // A profile with lookup tables converts by them, not by its colorants.
    return !cmsIsTag(profile, cmsSigAToB0Tag);
}

// Transforms by profile content, shared by every loading thread. A null
// transform stands for "no conversion needed or possible".
class TransformCache {
public:
    static TransformCache& Instance() {
        static TransformCache cache;
        return cache;
    }

    // The transform from `profile` in `inputFormat` to sRGB BGRA; `usable`
    // says whether the profile could be used at all.
    TransformHandle For(const QByteArray& profile, cmsUInt32Number inputFormat, cmsColorSpaceSignature space,
                        bool& usable) {
        const QByteArray key = QCryptographicHash::hash(profile, QCryptographicHash::Sha1) + char(space);
        const std::lock_guard lock(mutex_);
        auto found = entries_.find(key);
        if (found == entries_.end()) {
            if (entries_.size() >= kMaxEntries) entries_.clear();
            found = entries_.emplace(key, Make(profile, inputFormat, space)).first;
        }
        usable = found->second.usable;
        return found->second.transform;
    }

private:
    struct Entry {
        TransformHandle transform;
        bool usable = false;
    };
    static constexpr size_t kMaxEntries = 32;

    Entry Make(const QByteArray& bytes, cmsUInt32Number inputFormat, cmsColorSpaceSignature space) {
        const ProfileHandle profile = OpenProfile(bytes);
        if (!profile || cmsGetColorSpace(profile.get()) != space) return {};
        const ProfileHandle srgb(cmsCreate_sRGBProfile());
        if (space == cmsSigRgbData && DescribesSrgb(profile.get(), srgb.get())) return {nullptr, true};
        // No per-transform cache: one transform serves several threads.
        void* transform = cmsCreateTransform(profile.get(), inputFormat, srgb.get(), TYPE_BGRA_8,
                                             INTENT_PERCEPTUAL, cmsFLAGS_NOCACHE);
        if (!transform) return {};
        return {TransformHandle(transform, TransformDelete()), true};
    }

    std::mutex mutex_;
    std::map<QByteArray, Entry> entries_;
};

} // namespace

QByteArray FromJpeg(const QByteArray& bytes) {
    // "ICC_PROFILE\0", then the part's number (from 1) and the part count.
    static const QByteArrayView kPrefix("ICC_PROFILE\0", 12);
    const QList<QByteArrayView> segments = JpegSegments(bytes, 0xE2, kPrefix);
    if (segments.isEmpty()) return {};
    const int count = quint8(segments.front().size() > 13 ? segments.front()[13] : 0);
    if (count < 1 || count != segments.size()) return {};
    QList<QByteArrayView> parts(count);
    for (QByteArrayView segment : segments) {
        if (segment.size() <= 14) return {};
        const int number = quint8(segment[12]);
        if (number < 1 || number > count || !parts[number - 1].isNull()) return {};
        parts[number - 1] = segment.sliced(14);
    }
    QByteArray profile;
    for (QByteArrayView part : parts)
        profile.append(part);
    return profile;
}

bool RgbToSrgb(QImage& picture, const QByteArray& profile) {
    if (profile.isEmpty() || picture.isNull()) return true;
    bool usable = false;
    const TransformHandle transform =
        TransformCache::Instance().For(profile, TYPE_BGRA_8, cmsSigRgbData, usable);
    if (!transform) return usable;
    // The alpha byte of RGB32 is left as it is (0xFF) by the in-place transform.
    cmsDoTransformLineStride(transform.get(), picture.constBits(), picture.bits(),
                             cmsUInt32Number(picture.width()), cmsUInt32Number(picture.height()),
                             cmsUInt32Number(picture.bytesPerLine()), cmsUInt32Number(picture.bytesPerLine()),
                             0, 0);
    return true;
}

bool CmykToSrgb(const uchar* cmyk, QImage& picture, const QByteArray& profile) {
    bool usable = false;
    const TransformHandle transform =
        TransformCache::Instance().For(profile, TYPE_CMYK_8, cmsSigCmykData, usable);
    if (!transform) return false;
    picture.fill(Qt::white); // sets the alpha bytes the transform does not write
    cmsDoTransformLineStride(transform.get(), cmyk, picture.bits(), cmsUInt32Number(picture.width()),
                             cmsUInt32Number(picture.height()), cmsUInt32Number(picture.width() * 4),
                             cmsUInt32Number(picture.bytesPerLine()), 0, 0);
    return true;
}

bool IsCmykProfile(const QByteArray& profile) {
    const ProfileHandle handle = OpenProfile(profile);
    return handle && cmsGetColorSpace(handle.get()) == cmsSigCmykData;
}

} // namespace ColorProfile
