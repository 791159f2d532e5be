#include "core/VideoFormat.h"
#include <atomic>

namespace {
std::atomic<int> frameWidth{640};
std::atomic<int> frameHeight{480};
std::atomic<bool> pal{false};
} // namespace

int VideoFormat::FrameWidth() {
    return frameWidth;
}
int VideoFormat::FrameHeight() {
    return frameHeight;
}
bool VideoFormat::IsPal() {
    return pal;
}

void VideoFormat::SetNtsc() {
    pal = false;
    frameWidth = 640;
    frameHeight = 480;
}

void VideoFormat::SetPal() {
    pal = true;
    frameWidth = 720;
    frameHeight = 540;
}

void VideoFormat::SetFromSetting(int value) {
    if (value == 0) return SetNtsc();
    if (value == 1 || value < 0) return SetPal();
    frameWidth = 640;
    frameHeight = 480;
}
