#pragma once
#include "core/VideoFormat.h"
#include <QSize>
#include <QString>

// What an encoding job writes: the DVD-Video MPEG-2 program stream (MPEG-2
// video of the DVD size, AC-3) or an MP4 file for sharing (H.264 High profile
// with BT.709 colours and square pixels, AAC, the index at the front). Both
// run at the video format's rate: 30000/1001 (NTSC) or 25 (PAL) frames per
// second. The DVD stream is 4:3 or 16:9 (anamorphic) as the format says.
struct EncoderFormat {
    enum class Kind { DvdMpeg, HdMp4 };

    Kind kind = Kind::DvdMpeg;
    QSize size{720, 480};
    VideoFormat video;

    static EncoderFormat Dvd(const VideoFormat& video) { return {Kind::DvdMpeg, video.DvdSize(), video}; }
    static EncoderFormat Hd(QSize size, const VideoFormat& video) { return {Kind::HdMp4, size, video}; }
    bool IsHd() const { return kind == Kind::HdMp4; }

    // The HD sizes offered: 1920x1080 (the default) and 1280x720.
    static QSize DefaultHdSize() { return {1920, 1080}; }
    static bool IsHdSize(QSize size) { return size == QSize(1920, 1080) || size == QSize(1280, 720); }
    // "1920x1080" or "1280x720" as a size; an invalid size for anything else.
    static QSize ParseHdSize(const QString& text);
    static QString HdSizeText(QSize size);
};
