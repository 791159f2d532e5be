#pragma once
#include <QSize>
#include <QString>

// The picture format of one run (a production, a preview, a CLI command):
// television system, display aspect, the working frame the slides are
// composed in (square pixels), the DVD picture it is scaled to, the frame
// rate and the DVD pixel aspect. An immutable value: each run carries its own
// copy, so runs of different formats can exist side by side.
class VideoFormat {
public:
    enum class System { Ntsc, Pal };
    enum class Aspect { Standard, Wide }; // 4:3, 16:9

    // NTSC 4:3 with its 640 x 480 working frame.
    VideoFormat() = default;
    VideoFormat(System system, Aspect aspect);

    // The settings key's rule: 0 NTSC; 1 or negative PAL; 2 or more the
    // NTSC working frame with the system of `previous` left as it was.
    static VideoFormat FromSetting(int value, Aspect aspect, const VideoFormat& previous);
    // The settings key's value for this format: 1 PAL, 0 NTSC.
    int SettingValue() const { return IsPal() ? 1 : 0; }

    // "4:3" or "16:9" as an aspect; false for anything else.
    static bool ParseAspect(const QString& text, Aspect* aspect);
    static QString AspectText(Aspect aspect);

    System TvSystem() const { return system_; }
    Aspect DisplayAspect() const { return aspect_; }
    bool IsPal() const { return system_ == System::Pal; }
    bool IsWide() const { return aspect_ == Aspect::Wide; }
    VideoFormat WithAspect(Aspect aspect) const;

    // The working frame: 640x480 / 720x540 for 4:3, 854x480 / 1024x576 for 16:9.
    QSize FrameSize() const { return frameSize_; }
    int FrameWidth() const { return frameSize_.width(); }
    int FrameHeight() const { return frameSize_.height(); }
    // The DVD picture: 720x480 or 720x576, anamorphic for 16:9.
    QSize DvdSize() const { return {720, IsPal() ? 576 : 480}; }
    // Frames per second as a fraction: 30000/1001 or 25/1.
    int FrameRateNumerator() const { return IsPal() ? 25 : 30000; }
    int FrameRateDenominator() const { return IsPal() ? 1 : 1001; }
    double FramesPerSecond() const { return double(FrameRateNumerator()) / FrameRateDenominator(); }
    // The shape of one DVD pixel (width : height) for the display aspect.
    QSize PixelAspect() const;
    // "NTSC" / "PAL" (dvdauthor's VIDEO_FORMAT and its format attribute).
    QString SystemName() const { return IsPal() ? "PAL" : "NTSC"; }
    QString AspectName() const { return AspectText(aspect_); }

    friend bool operator==(const VideoFormat&, const VideoFormat&) = default;

private:
    System system_ = System::Ntsc;
    Aspect aspect_ = Aspect::Standard;
    QSize frameSize_{640, 480};
};
