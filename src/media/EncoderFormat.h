#pragma once
#include <QSize>
#include <QString>

// What an encoding job writes: the DVD-Video MPEG-2 program stream (MPEG-2
// video of the DVD size, AC-3) or an MP4 file for sharing (H.264 High profile
// with BT.709 colours and square pixels, AAC, the index at the front). Both
// run at 30000/1001 (NTSC) or 25 (PAL) frames per second.
struct EncoderFormat {
    enum class Kind { DvdMpeg, HdMp4 };

    Kind kind = Kind::DvdMpeg;
    QSize size{720, 480};
    bool pal = false;

    static EncoderFormat Dvd(bool pal) { return {Kind::DvdMpeg, QSize(720, pal ? 576 : 480), pal}; }
    static EncoderFormat Hd(QSize size, bool pal) { return {Kind::HdMp4, size, pal}; }
    bool IsHd() const { return kind == Kind::HdMp4; }

    // The HD sizes offered: 1920x1080 (the default) and 1280x720.
    static QSize DefaultHdSize() { return {1920, 1080}; }
    static bool IsHdSize(QSize size) { return size == QSize(1920, 1080) || size == QSize(1280, 720); }
    // "1920x1080" or "1280x720" as a size; an invalid size for anything else.
    static QSize ParseHdSize(const QString& text);
    static QString HdSizeText(QSize size);
};
