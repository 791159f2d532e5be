#include "production/AuthoringTexts.h"
#include "core/TProject.h"
#include "render/SlideFrameSource.h"
#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// Width of the highlight ring (and of the white frame around each button of
// the menu video) in frame pixels.
constexpr int64_t kRing = 5;
// Shortest side of a button area on the DVD picture, in pixels.
constexpr int64_t kSmallestArea = 8;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kYellow = 0xFFFFFF00;
constexpr QRgb kTransparent = 0xFF020202;
// Longest music length counted, in seconds: keeps the frame count in range.
constexpr double kLongestSeconds = 1e9;

// A frame coordinate on the DVD axis, truncating toward zero.
int64_t Scale(int64_t value, int dvdSize, int frameSize) {
    return frameSize > 0 ? value * dvdSize / frameSize : 0;
}

// Fills [left, right) x [top, bottom), clipped to the picture.
void FillRect(QImage& picture, int64_t left, int64_t top, int64_t right, int64_t bottom, QRgb color) {
    const int64_t x0 = std::max<int64_t>(left, 0);
    const int64_t y0 = std::max<int64_t>(top, 0);
    const int64_t x1 = std::min<int64_t>(right, picture.width());
    const int64_t y1 = std::min<int64_t>(bottom, picture.height());
    for (int64_t y = y0; y < y1; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(static_cast<int>(y)));
        std::fill(line + x0, line + std::max(x0, x1), color);
    }
}

// A button area [from, to) on one axis of a picture `size` pixels long.
// spumux refuses coordinates off the picture, so the area ends at its edges;
// one cut down to less than kSmallestArea (or to nothing) stays that long,
// moved inside, so that every button can still be highlighted and chosen.
std::pair<int64_t, int64_t> AreaOnPicture(int64_t from, int64_t to, int size) {
    const int64_t smallest = std::min<int64_t>(kSmallestArea, size);
    from = std::clamp<int64_t>(from, 0, size);
    to = std::clamp<int64_t>(to, 0, size);
    if (to - from >= smallest) return {from, to};
    from = std::min<int64_t>(from, size - smallest);
    return {from, from + smallest};
}

QString Attribute(const QString& path) {
    return path.toHtmlEscaped();
}

// A 16:9 picture is shown whole on a 16:9 screen and letterboxed on a 4:3
// one: the slides are composed for the full width, so no pan-and-scan.
QString VideoElement(const VideoFormat& format) {
    const QSize size = format.DvdSize();
    const QString shape = format.IsWide() ? R"(aspect="16:9" widescreen="nopanscan")" : R"(aspect="4:3")";
    return QString(R"(<video format="%1" %2 resolution="%3x%4"/>)")
        .arg(format.SystemName(), shape)
        .arg(size.width())
        .arg(size.height());
}
} // namespace

AuthoringTexts::MenuLayout AuthoringTexts::LayoutOf(const TProject& project) {
    MenuLayout layout;
    layout.frameWidth = project.Format.FrameWidth();
    layout.frameHeight = project.Format.FrameHeight();
    layout.dvdWidth = project.Format.DvdSize().width();
    layout.dvdHeight = project.Format.DvdSize().height();
    const int count = project.AlbumCount();
    for (int i = 0; i < count; ++i) {
        const TSlideLists& album = project.Albums[i];
        const QPoint place = project.MenuButtonInside(i); // where the menu video draws it
        layout.buttons.push_back({place.x(), place.y(), album.ThumbW, album.ThumbH});
    }
    return layout;
}

QImage AuthoringTexts::HighlightPicture(const MenuLayout& layout) {
    QImage picture(layout.dvdWidth, layout.dvdHeight, QImage::Format_RGB32);
    picture.fill(kBlack);
    const auto x = [&](int64_t v) { return Scale(v, layout.dvdWidth, layout.frameWidth); };
    const auto y = [&](int64_t v) { return Scale(v, layout.dvdHeight, layout.frameHeight); };
    for (const Button& b : layout.buttons) {
        const int64_t left = b.X, top = b.Y, right = int64_t{b.X} + b.W, bottom = int64_t{b.Y} + b.H;
        FillRect(picture, x(left - kRing), y(top - kRing), x(right + kRing), y(bottom + kRing), kYellow);
        FillRect(picture, x(left), y(top), x(right), y(bottom), kTransparent);
    }
    return picture;
}

bool AuthoringTexts::WriteHighlightPicture(const MenuLayout& layout, const QString& pngPath) {
    return HighlightPicture(layout).save(pngPath, "PNG");
}

QString AuthoringTexts::SubpictureDescription(const MenuLayout& layout, const QString& pngPath) {
    const QString png = Attribute(pngPath);
    QString text = R"(<subpictures><stream><spu start="00:00:00.0" end="00:00:00.0" highlight=")" + png +
                   R"(" select=")" + png + R"(" transparent="020202" force="yes" autoorder="rows">)";
    for (const Button& b : layout.buttons) {
        const int64_t x0 = Scale(int64_t{b.X} - kRing, layout.dvdWidth, layout.frameWidth);
        const int64_t y0 = Scale(int64_t{b.Y} - kRing, layout.dvdHeight, layout.frameHeight);
        const int64_t x1 = Scale(b.W, layout.dvdWidth, layout.frameWidth) + x0 + 2 * kRing;
        const int64_t y1 = Scale(b.H, layout.dvdHeight, layout.frameHeight) + y0 + 2 * kRing;
        const auto [left, right] = AreaOnPicture(x0, x1, layout.dvdWidth);
        const auto [top, bottom] = AreaOnPicture(y0, y1, layout.dvdHeight);
        text +=
            QString(R"(<button x0="%1" y0="%2" x1="%3" y1="%4"/>)").arg(left).arg(top).arg(right).arg(bottom);
    }
    return text + "</spu></stream></subpictures>";
}

int64_t AuthoringTexts::WholeSeconds(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0) return 0;
    seconds = std::min(seconds, kLongestSeconds);
    const double whole = std::floor(seconds);
    const double fraction = seconds - whole;
    auto result = static_cast<int64_t>(whole);
    if (fraction > 0.5 || (fraction == 0.5 && result % 2 != 0)) ++result;
    return result;
}

int64_t AuthoringTexts::MenuFrameCount(const std::vector<double>& lengthsSeconds, int frameRate) {
    int64_t seconds = 0;
    for (double length : lengthsSeconds)
        seconds += WholeSeconds(length);
    return seconds * std::max(frameRate, 0);
}

QString AuthoringTexts::AuthoringDescription(const QString& dvdFolder, const QString& menuMpegFile,
                                             const QStringList& titleFiles, const VideoFormat& format,
                                             const std::vector<std::vector<qint64>>& chapterFrames) {
    QString buttons;
    QString titles;
    for (int n = 1; n <= titleFiles.size(); ++n) {
        buttons += QString("<button>jump title %1; </button>").arg(n);
        const auto chapters =
            size_t(n - 1) < chapterFrames.size() ? chapterFrames[size_t(n - 1)] : std::vector<qint64>{0};
        titles += R"(<pgc><vob file=")" + Attribute(titleFiles[n - 1]) + R"(" chapters=")" +
                  ChapterTimes(chapters, format) + R"(" /><post>call menu;</post></pgc>)";
    }
    const QString video = VideoElement(format);
    // A 4:3 menu takes dvdauthor's default attributes; a 16:9 one says so.
    const QString menuVideo = format.IsWide() ? video : QString();
    // The menu loops on its own cell; without the post command a player
    // stops once the menu music has ended.
    return R"(<dvdauthor dest=")" + Attribute(dvdFolder) + R"("><vmgm></vmgm><titleset><menus>)" + menuVideo +
           R"(<pgc><vob file=")" + Attribute(menuMpegFile) + R"(" pause="5"/>)" + buttons +
           "<post>jump cell 1;</post></pgc></menus><titles>" + video + titles +
           "</titles></titleset></dvdauthor>";
}

QString AuthoringTexts::ChapterTimes(const std::vector<qint64>& frames, const VideoFormat& format) {
    QStringList times;
    for (qint64 frame : frames) {
        // Hundredths of a second, rounded up: at most 10 ms after the
        // chapter's first picture, never in the video unit before it.
        const qint64 numerator = format.FrameRateNumerator();
        const qint64 hundredths = (frame * format.FrameRateDenominator() * 100 + numerator - 1) / numerator;
        const qint64 seconds = hundredths / 100;
        times << QString("%1:%2:%3.%4")
                     .arg(seconds / 3600, 2, 10, QChar('0'))
                     .arg(seconds / 60 % 60, 2, 10, QChar('0'))
                     .arg(seconds % 60, 2, 10, QChar('0'))
                     .arg(hundredths % 100, 2, 10, QChar('0'));
    }
    return times.join(',');
}

std::vector<qint64> AuthoringTexts::AlbumChapterFrames(const TProject& project, int index) {
    return SlideFrameSource::ChapterFrames(
        SlideFrameSource::ForAlbum(project.Albums[size_t(index)], SlideFrameSource::LookOf(project)));
}

QString AuthoringTexts::AuthoringDescription(const TProject& project) {
    QStringList titleFiles;
    std::vector<std::vector<qint64>> chapters;
    const int count = project.AlbumCount();
    for (int i = 0; i < count; ++i) {
        titleFiles.append(project.Albums[i].OutputFile);
        chapters.push_back(AlbumChapterFrames(project, i));
    }
    return AuthoringDescription(project.DVDFolder, project.MenuMpegFile, titleFiles, project.Format,
                                chapters);
}
