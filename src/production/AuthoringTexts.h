#pragma once
#include "core/VideoFormat.h"
#include <QImage>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdint>
#include <vector>

class TProject;

// The texts and the picture the authoring tools read: the button highlight
// picture and subpicture description for `spumux`, the menu's frame count,
// and the disc description for `dvdauthor`. Pure functions; only
// WriteHighlightPicture touches the file system. Paths go into the
// descriptions whole (XML-escaped), never shortened.
class AuthoringTexts {
public:
    // One menu button on the rendering frame: ThumbX, ThumbY, ThumbW, ThumbH.
    struct Button {
        int32_t X = 0;
        int32_t Y = 0;
        int32_t W = 0;
        int32_t H = 0;
    };
    // The buttons with the rendering frame they are placed on and the DVD
    // picture they are described on.
    struct MenuLayout {
        int frameWidth = 640;
        int frameHeight = 480;
        int dvdWidth = 720;
        int dvdHeight = 480;
        std::vector<Button> buttons;
    };

    // The albums' buttons below the album count, on the project's video format.
    static MenuLayout LayoutOf(const TProject& project);

    // DVD picture size, black, with a yellow ring around each button and its
    // inside in the transparent colour 020202: exactly three colours.
    static QImage HighlightPicture(const MenuLayout& layout);
    // Saves HighlightPicture as a PNG file; false when it cannot be written.
    static bool WriteHighlightPicture(const MenuLayout& layout, const QString& pngPath);
    // The one-line `spumux` description naming the highlight picture.
    static QString SubpictureDescription(const MenuLayout& layout, const QString& pngPath);

    // A length in seconds rounded to the nearest whole second, halves to the
    // even neighbour; negative or non-finite lengths count 0.
    static int64_t WholeSeconds(double seconds);
    // Frames of the menu still: every music length rounded on its own, the
    // sum times the frame rate.
    static int64_t MenuFrameCount(const std::vector<double>& lengthsSeconds, int frameRate);

    // The one-line `dvdauthor` description: one title set whose looping menu
    // holds one button per title file, each title returning to the menu.
    // Title n has chapters at `chapterFrames[n]` (frame numbers); a title
    // without a list has one chapter at its start.
    static QString AuthoringDescription(const QString& dvdFolder, const QString& menuMpegFile,
                                        const QStringList& titleFiles, const VideoFormat& format,
                                        const std::vector<std::vector<qint64>>& chapterFrames = {});
    // Frame numbers as dvdauthor's chapter list: "00:00:00.00,00:00:05.51".
    static QString ChapterTimes(const std::vector<qint64>& frames, const VideoFormat& format);
    // The chapter frames of album `index`: every photo's start.
    static std::vector<qint64> AlbumChapterFrames(const TProject& project, int index);
    // The same for the project: its DVD folder, menu video and the albums'
    // output files below the album count, on the project's video format.
    static QString AuthoringDescription(const TProject& project);
};
