#include "core/DiscPlan.h"
#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {

// Room kept free on the disc: the plan fills at most 1 / 1.02 of it.
constexpr double kMargin = 1.02;
// Pack and packet headers of the program stream as a share of the encoded
// streams (measured on our album videos: 2.1 %; dvdauthor keeps the size).
constexpr double kMuxOverhead = 0.025;
// The disc's information files and file system, and each title's share of
// its title set's information files.
constexpr qint64 kFileSystemBytes = 512 * 1024;
constexpr qint64 kTitleBytes = 16 * 1024;

double Seconds(qint64 frames, bool pal) {
    return double(frames) / DiscPlan::FramesPerSecond(pal);
}

// Bytes of one second of slideshow on the disc at a video rate.
double BytesPerSecond(double videoBitRate) {
    return (videoBitRate + DiscPlan::kAudioBitRate) / 8 * (1 + kMuxOverhead);
}

} // namespace

int DiscPlan::DefaultVideoBitRate(bool pal) {
    // As the encoder always reckoned it: 0.02 MB a frame, less the audio.
    constexpr double kDiscBytesPerFrame = 0.02 * 1024 * 1024;
    return static_cast<int>(qint64(kDiscBytesPerFrame * 8 * FramesPerSecond(pal)) - kAudioBitRate);
}

qint64 DiscPlan::DiscBytes(const Input& input, double videoBitRate) {
    const double pictureSeconds = Seconds(input.titleFrames - input.blankFrames, input.pal);
    const double titleStreams =
        pictureSeconds * videoBitRate / 8 + Seconds(input.titleFrames, input.pal) * kAudioBitRate / 8;
    const double menuSeconds = Seconds(input.menuFrames, input.pal);
    const double menuStreams = menuSeconds * (DefaultVideoBitRate(input.pal) + kAudioBitRate) / 8;
    const double streams = (titleStreams + menuStreams) * (1 + kMuxOverhead);
    return static_cast<qint64>(std::ceil(streams)) + kFileSystemBytes + input.titleCount * kTitleBytes;
}

DiscPlan DiscPlan::Make(const Input& input) {
    DiscPlan plan;
    plan.pal_ = input.pal;
    const int usual = DefaultVideoBitRate(input.pal);
    const double room = kDiscBytes / kMargin;
    // The disc's size is linear in the rate: its bytes without title video,
    // and the bytes each bit per second of it adds.
    const qint64 withoutVideo = DiscBytes(input, 0);
    const double perBitRate = double(DiscBytes(input, 1'000'000) - withoutVideo) / 1'000'000;
    double rate = usual;
    if (perBitRate > 0 && DiscBytes(input, usual) > room)
        rate = std::floor((room - withoutVideo) / perBitRate);
    plan.videoBitRate_ = static_cast<int>(std::clamp<double>(rate, kFloorVideoBitRate, usual));
    plan.predictedBytes_ = DiscBytes(input, plan.videoBitRate_);
    if (rate < kFloorVideoBitRate) {
        // Each minute of slideshow removed takes its pictures and sound off the
        // disc. Slideshow time counts whole frame rates (30 or 25 frames a
        // second); NTSC video plays them a little slower.
        const double slideshowSecond =
            BytesPerSecond(kFloorVideoBitRate) * (input.pal ? 25 : 30) / FramesPerSecond(input.pal);
        const double excessSeconds = (plan.predictedBytes_ - room) / slideshowSecond;
        plan.minutesToRemove_ = std::max(1, static_cast<int>(std::ceil(excessSeconds / 60)));
    }
    return plan;
}

QString DiscPlan::SizeText(qint64 bytes) {
    return QString("%1 GB of %2 GB")
        .arg(double(bytes) / 1e9, 0, 'f', 2)
        .arg(double(kDiscBytes) / 1e9, 0, 'f', 2);
}

QString DiscPlan::RefusalMessage() const {
    const QString minutes = minutesToRemove_ == 1 ? QCoreApplication::translate("DiscPlan", "1 minute")
                                                  : QCoreApplication::translate("DiscPlan", "%n minutes",
                                                                                nullptr, minutesToRemove_);
    const QLocale locale;
    const QString size = QCoreApplication::translate("DiscPlan", "%1 GB of %2 GB")
                             .arg(locale.toString(double(predictedBytes_) / 1e9, 'f', 2),
                                  locale.toString(double(kDiscBytes) / 1e9, 'f', 2));
    return QCoreApplication::translate(
               "DiscPlan",
               "The slideshow is too long for one DVD: even at the lowest video quality it needs %1.\n"
               "Please remove at least %2 of slideshow (photos or albums) and try again.")
        .arg(size, minutes);
}
