/*
 * Builds the per-run video format values: working frame sizes from system and aspect, the settings
 * rule, and the DVD pixel aspect.
 */
#include "core/VideoFormat.h"

namespace {

QSize WorkingFrame(VideoFormat::System system, VideoFormat::Aspect aspect) {
    const bool pal = system == VideoFormat::System::Pal;
    if (aspect == VideoFormat::Aspect::Wide) return pal ? QSize(1024, 576) : QSize(854, 480);
    return pal ? QSize(720, 540) : QSize(640, 480);
}

} // namespace

VideoFormat::VideoFormat(System system, Aspect aspect)
    : system_(system), aspect_(aspect), frameSize_(WorkingFrame(system, aspect)) {}

// Example: value 3, Wide and a PAL previous give system PAL with an 854x480 frame instead of
// 1024x576; DvdSize and frame rate still follow PAL.
VideoFormat VideoFormat::FromSetting(int value, Aspect aspect, const VideoFormat& previous) {
    if (value == 0) return {System::Ntsc, aspect};
    if (value == 1 || value < 0) return {System::Pal, aspect};
    VideoFormat format(previous.system_, aspect);
    format.frameSize_ = WorkingFrame(System::Ntsc, aspect);
    return format;
}

VideoFormat VideoFormat::WithAspect(Aspect aspect) const {
    // Keeps an NTSC-sized frame chosen by the settings rule.
    const bool ntscFrame = frameSize_ == WorkingFrame(System::Ntsc, aspect_);
    VideoFormat format(system_, aspect);
    if (ntscFrame) format.frameSize_ = WorkingFrame(System::Ntsc, aspect);
    return format;
}

bool VideoFormat::ParseAspect(const QString& text, Aspect* aspect) {
    const QString trimmed = text.trimmed();
    if (trimmed == "4:3") {
        *aspect = Aspect::Standard;
        return true;
    }
    if (trimmed == "16:9") {
        *aspect = Aspect::Wide;
        return true;
    }
    return false;
}

QString VideoFormat::AspectText(Aspect aspect) {
    return aspect == Aspect::Wide ? "16:9" : "4:3";
}

QSize VideoFormat::PixelAspect() const {
    // 720 pixels across a 4:3 or 16:9 picture 480 or 576 lines high.
    if (IsWide()) return IsPal() ? QSize(64, 45) : QSize(32, 27);
    return IsPal() ? QSize(16, 15) : QSize(8, 9);
}
