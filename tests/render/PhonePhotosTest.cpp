// Photos as phones and cameras write them: an EXIF orientation instead of
// turned pixels, HEIC/AVIF/WebP containers, colour profiles other than sRGB.
#include "RenderTestSupport.h"
#include "core/TAdjust.h"
#include "render/PictureLoader.h"
#include "render/SlideComposer.h"
#include "render/ThumbnailService.h"
#include <QColorSpace>
#include <QColorTransform>
#include <QDir>
#include <QTemporaryDir>
#include <QTransform>
#include <algorithm>
#include <gtest/gtest.h>
#include <mutex>

using namespace RenderTest;

namespace {

// How a camera stores an upright picture for each EXIF orientation: the
// ImageMagick operation that undoes what a viewer does for that value.
const char* const kStoringOperation[9] = {
    nullptr, nullptr, "-flop", "-rotate", "-flip", "-transpose", "-rotate", "-transverse", "-rotate",
};
const char* const kStoringArgument[9] = {nullptr, nullptr, nullptr, "180", nullptr,
                                         nullptr, "270",   nullptr, "90"};

struct Shape {
    const char* name;
    QSize upright;
};
const Shape kShapes[] = {{"landscape", {64, 48}}, {"portrait", {48, 64}}};

// Containers whose EXIF block carries the tag, and how much their pixels
// may drift from the original.
struct Container {
    const char* extension;
    int tolerance;
};
const Container kContainers[] = {{"jpg", 24}, {"png", 0}, {"webp", 0}, {"tif", 0}};

class PhonePhotosTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QString Path(const QString& name) const { return dir_.filePath(name); }

    // The upright picture of `shape` saved as PNG.
    QString Upright(const Shape& shape) {
        const QString path = Path(QString("%1-upright.png").arg(shape.name));
        if (!QFile::exists(path)) QuadrantPicture(shape.upright.width(), shape.upright.height()).save(path);
        return path;
    }

    // The upright picture stored as a camera stores it with `orientation`,
    // in `extension`'s format, tagged by exiftool.
    QString Stored(const Shape& shape, int orientation, const Container& container,
                   QString* output = nullptr) {
        const QString path =
            Path(QString("%1-%2.%3").arg(shape.name).arg(orientation).arg(container.extension));
        QStringList convert{Upright(shape)};
        if (kStoringOperation[orientation]) convert << kStoringOperation[orientation];
        if (kStoringArgument[orientation]) convert << kStoringArgument[orientation];
        convert << "+repage"; // no page offset left by the turn (TIFF refuses one)
        if (QString(container.extension) == "webp")
            convert << "-define"
                    << "webp:lossless=true";
        convert << "-quality"
                << "95" << path;
        if (!RunTool("convert", convert, output)) return {};
        if (!RunTool("exiftool",
                     {"-q", "-overwrite_original", "-n", QString("-Orientation=%1").arg(orientation), path},
                     output))
            return {};
        return path;
    }

    QTemporaryDir dir_;
};

void ExpectUprightQuadrants(const QImage& picture, int tolerance, const std::string& what) {
    const int w = picture.width(), h = picture.height();
    const QPoint centres[4] = {
        {w / 4, h / 4}, {3 * w / 4, h / 4}, {w / 4, 3 * h / 4}, {3 * w / 4, 3 * h / 4}};
    const QRgb expected[4] = {kTopLeft, kTopRight, kBottomLeft, kBottomRight};
    for (int i = 0; i < 4; ++i)
        EXPECT_LE(ChannelDistance(picture.pixel(centres[i]), expected[i]), tolerance)
            << what << " quadrant " << i;
}

// The largest difference of two pictures of one size, over every channel of
// every pixel outside a band of `border` pixels around the quadrant seams.
int LargestDifferenceAwayFromSeams(const QImage& a, const QImage& b, QRect picture, int border) {
    int largest = 0;
    for (int y = picture.top(); y <= picture.bottom(); ++y)
        for (int x = picture.left(); x <= picture.right(); ++x) {
            const int fromSeamX = std::abs(x - picture.center().x()),
                      fromSeamY = std::abs(y - picture.center().y());
            const bool nearEdge = x - picture.left() < border || picture.right() - x < border ||
                                  y - picture.top() < border || picture.bottom() - y < border;
            if (fromSeamX < border || fromSeamY < border || nearEdge) continue;
            largest = std::max(largest, ChannelDistance(a.pixel(x, y), b.pixel(x, y)));
        }
    return largest;
}

TEST_F(PhonePhotosTest, EveryOrientationLoadsUprightInEveryContainer) {
    for (const Shape& shape : kShapes)
        for (const Container& container : kContainers)
            for (int orientation = 1; orientation <= 8; ++orientation) {
                const std::string what = std::string(shape.name) + " " + container.extension +
                                         " orientation " + std::to_string(orientation);
                QString output;
                const QString path = Stored(shape, orientation, container, &output);
                ASSERT_FALSE(path.isEmpty()) << "cannot make " << what << ": " << qPrintable(output);
                QImage picture;
                QString error;
                ASSERT_TRUE(PictureLoader::Load(path, picture, {}, &error))
                    << what << ": " << qPrintable(error);
                EXPECT_EQ(picture.size(), shape.upright) << what;
                ExpectUprightQuadrants(picture, container.tolerance, what);
            }
}

// The slide, the thumbnail and the reduced JPEG decode all see the upright
// picture: the same slide as the upright original gives.
TEST_F(PhonePhotosTest, EveryOrientationComposesAndThumbnailsLikeTheUprightPhoto) {
    const Shape shapes[] = {{"large-landscape", {1600, 1200}}, {"large-portrait", {1200, 1600}}};
    const Container jpeg{"jpg", 24};
    std::mutex mutex;
    std::map<ThumbnailService::RequestId, QImage> thumbnails;
    ThumbnailService service(
        [&](ThumbnailService::RequestId id, const QImage& picture) {
            const std::lock_guard lock(mutex);
            thumbnails[id] = picture;
        },
        Path("cache"));
    for (const Shape& shape : shapes) {
        QImage reference;
        ASSERT_TRUE(ComposeSlide(Upright(shape), reference, 0, 20, TAdjust(), 480, 640));
        const QRect placed = FitSlide(shape.upright, 0, 640, 480, 20);
        for (int orientation = 1; orientation <= 8; ++orientation) {
            const std::string what = std::string(shape.name) + " orientation " + std::to_string(orientation);
            const QString path = Stored(shape, orientation, jpeg);
            ASSERT_FALSE(path.isEmpty()) << what;
            QImage slide;
            QString error;
            ASSERT_TRUE(ComposeSlide(path, slide, 0, 20, TAdjust(), 480, 640, &error)) << qPrintable(error);
            EXPECT_LE(LargestDifferenceAwayFromSeams(slide, reference, placed, 6), 24) << what;

            // A JPEG decoded for a small target is reduced by its DCT scale,
            // chosen on the upright sides: twice a wide 200 x 100 target is
            // met by a quarter of a landscape 1600 x 1200 picture, not by a
            // quarter of the 1200 x 1600 one a quarter turn stores.
            const bool wide = shape.upright.width() > shape.upright.height();
            QImage reduced;
            ASSERT_TRUE(PictureLoader::Load(path, reduced, wide ? QSize(200, 100) : QSize(100, 200)));
            EXPECT_EQ(reduced.size(), shape.upright / 4) << what;
            ExpectUprightQuadrants(reduced, 24, what + " reduced");

            const auto id = service.Request(path, ThumbnailService::kGridEntry, TAdjust());
            service.WaitForDone();
            const std::lock_guard lock(mutex);
            const QImage& thumbnail = thumbnails[id];
            EXPECT_EQ(thumbnail.size(), wide ? QSize(50, 38) : QSize(38, 50)) << what;
            ExpectUprightQuadrants(thumbnail, 40, what + " thumbnail");
        }
    }
}

// A tag that is missing, out of range or of the wrong type leaves the picture
// as it is stored.
TEST_F(PhonePhotosTest, InvalidOrientationTagsShowThePictureAsStored) {
    const Shape& shape = kShapes[0];
    const QString plain = Path("plain.jpg");
    ASSERT_TRUE(QuadrantPicture(64, 48).save(plain, "JPEG", 95));
    const QString outOfRange = Path("nine.jpg");
    ASSERT_TRUE(QFile::copy(plain, outOfRange));
    ASSERT_TRUE(RunTool("exiftool", {"-q", "-overwrite_original", "-n", "-Orientation=9", outOfRange}));
    // An EXIF block whose first directory lies past its end.
    QByteArray damagedBytes = ReadFile(Stored(shape, 6, kContainers[0]));
    const qsizetype tiff = damagedBytes.indexOf(QByteArray("Exif\0\0", 6)) + 6;
    ASSERT_GT(tiff, 6);
    const bool little = damagedBytes[tiff] == 'I';
    damagedBytes[tiff + (little ? 7 : 4)] = char(0x7F);
    const QString damaged = Path("damaged-exif.jpg");
    ASSERT_TRUE(WriteFile(damaged, damagedBytes));
    for (const QString& path : {plain, outOfRange, damaged}) {
        QImage picture;
        QString error;
        ASSERT_TRUE(PictureLoader::Load(path, picture, {}, &error)) << qPrintable(error);
        // The damaged one is stored turned: shown as stored, not upright.
        if (path == damaged) {
            EXPECT_EQ(picture.size(), QSize(48, 64));
            continue;
        }
        EXPECT_EQ(picture.size(), QSize(64, 48)) << qPrintable(path);
        ExpectUprightQuadrants(picture, 24, path.toStdString());
    }
}

// The formats of today's phones load with their size and colours; the
// "Add Directory" list and the content sniffing know them.
TEST_F(PhonePhotosTest, HeicAvifAndWebpLoad) {
    const QString source = Upright(kShapes[0]);
    struct FormatCase {
        const char* name;
        const char* coder;
        int tolerance;
    };
    const FormatCase formats[] = {
        {"photo.heic", "HEIC", 24},
        {"photo.avif", "AVIF", 24},
        {"photo.webp", "WEBP", 24},
        // Content decides: an HEIC file that a phone app saved as ".jpg".
        {"really-heic.jpg", "HEIC", 24},
    };
    for (const FormatCase& format : formats) {
        const QString path = Path(format.name);
        ASSERT_TRUE(RunTool("convert", {source, "-quality", "92", QString(format.coder) + ":" + path}))
            << format.name;
        QImage picture;
        QString error;
        ASSERT_TRUE(PictureLoader::Load(path, picture, {}, &error))
            << format.name << ": " << qPrintable(error);
        EXPECT_EQ(picture.format(), QImage::Format_RGB32);
        EXPECT_EQ(picture.size(), QSize(64, 48)) << format.name;
        ExpectUprightQuadrants(picture, format.tolerance, format.name);
    }
}

// Samples of a colour space Qt knows, saved with its profile by Qt (JPEG
// through TurboJPEG, PNG through ImageMagick): the loaded pixels are the
// same colours in sRGB, as Qt's own colour management computes them.
TEST_F(PhonePhotosTest, EmbeddedProfilesAreConvertedToSrgb) {
    struct ProfileCase {
        const char* name;
        QColorSpace::NamedColorSpace space;
    };
    const ProfileCase spaces[] = {{"display-p3", QColorSpace::DisplayP3},
                                  {"adobe-rgb", QColorSpace::AdobeRgb}};
    const QRgb patches[] = {qRgb(200, 60, 40), qRgb(60, 160, 70), qRgb(50, 80, 190), qRgb(128, 128, 128)};
    for (const ProfileCase& profile : spaces) {
        QImage picture(64, 16, QImage::Format_RGB32);
        for (int i = 0; i < 4; ++i)
            for (int y = 0; y < 16; ++y)
                for (int x = 16 * i; x < 16 * i + 16; ++x)
                    picture.setPixel(x, y, patches[i]);
        picture.setColorSpace(QColorSpace(profile.space));
        const QColorTransform toSrgb =
            QColorSpace(profile.space).transformationToColorSpace(QColorSpace::SRgb);
        for (const char* format : {"JPEG", "PNG"}) {
            const QString path = Path(QString("%1.%2").arg(profile.name, QString(format).toLower()));
            ASSERT_TRUE(picture.save(path, format, 100));
            QImage loaded;
            QString error;
            ASSERT_TRUE(PictureLoader::Load(path, loaded, {}, &error)) << qPrintable(error);
            for (int i = 0; i < 4; ++i) {
                const QRgb expected = toSrgb.map(patches[i]);
                EXPECT_LE(ChannelDistance(loaded.pixel(16 * i + 8, 8), expected), 4)
                    << profile.name << " " << format << " patch " << i;
                // The grey patch is the same in every one of these spaces.
                if (i < 3) {
                    EXPECT_GT(ChannelDistance(expected, patches[i]), 6)
                        << "patch " << i << " shows no conversion";
                }
            }
        }
    }
}

// Pictures that are not 8-bit RGB: 16 bits a channel, grey, CMYK with and
// without a profile.
TEST_F(PhonePhotosTest, DeepGreyAndCmykPicturesKeepTheirColours) {
    const QString source = Upright(kShapes[0]);
    const QString cmykProfile = "/usr/share/color/icc/ghostscript/default_cmyk.icc";
    ASSERT_TRUE(QFile::exists(cmykProfile));
    struct ColourCase {
        const char* name;
        QStringList convert;
        bool grey;
        int tolerance;
    };
    const ColourCase cases[] = {
        {"deep.png", {"-depth", "16", "PNG48:"}, false, 1},
        {"grey.png", {"-colorspace", "Gray", "PNG8:"}, true, 2},
        {"grey.jpg", {"-colorspace", "Gray", "-quality", "95", "JPEG:"}, true, 4},
        {"cmyk.jpg", {"-colorspace", "CMYK", "-quality", "95", "JPEG:"}, false, 40},
        {"cmyk-profiled.jpg", {"-profile", cmykProfile, "-quality", "95", "JPEG:"}, false, 40},
    };
    for (const ColourCase& colour : cases) {
        const QString path = Path(colour.name);
        QStringList arguments{source};
        arguments << colour.convert.mid(0, colour.convert.size() - 1) << colour.convert.last() + path;
        ASSERT_TRUE(RunTool("convert", arguments)) << colour.name;
        QImage picture;
        QString error;
        ASSERT_TRUE(PictureLoader::Load(path, picture, {}, &error))
            << colour.name << ": " << qPrintable(error);
        ASSERT_EQ(picture.size(), QSize(64, 48)) << colour.name;
        if (!colour.grey) {
            ExpectUprightQuadrants(picture, colour.tolerance, colour.name);
            continue;
        }
        // Grey as ImageMagick itself decodes it to plain RGB.
        const QString reference = path + ".ppm";
        ASSERT_TRUE(RunTool("convert", {path, "PPM:" + reference}));
        const QImage expected(reference);
        for (QPoint at : {QPoint(16, 12), QPoint(48, 12), QPoint(16, 36), QPoint(48, 36)}) {
            const QRgb seen = picture.pixel(at);
            EXPECT_TRUE(qRed(seen) == qGreen(seen) && qGreen(seen) == qBlue(seen)) << colour.name;
            EXPECT_LE(ChannelDistance(seen, expected.pixel(at)), colour.tolerance) << colour.name;
        }
    }
}

// A camera raw file: a linear DNG made from a 16-bit TIFF by exiftool (no
// camera's raw file can be made on this system), developed by LibRaw and
// turned by the orientation it reports.
TEST_F(PhonePhotosTest, DngLoadsUprightThroughLibRaw) {
    const QString tiff = Path("linear.tif");
    ASSERT_TRUE(RunTool("convert", {Upright(kShapes[0]), "-alpha", "off", "-type", "TrueColor", "-depth",
                                    "16", "-compress", "none", "+profile", "*", "-define",
                                    "tiff:rows-per-strip=48", "TIFF:" + tiff}));
    // Which of red, green and blue leads in a pixel.
    const auto leading = [](QRgb pixel) {
        const int channels[3] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
        return int(std::max_element(channels, channels + 3) - channels);
    };
    for (int orientation : {1, 3, 6, 8}) {
        const Shape& stored = kShapes[0];
        const QString path = Path(QString("camera-%1.dng").arg(orientation));
        ASSERT_TRUE(QFile::copy(tiff, path));
        ASSERT_TRUE(
            RunTool("exiftool",
                    {"-q", "-overwrite_original", "-n", "-DNGVersion=1 4 0 0",
                     "-PhotometricInterpretation=34892", "-UniqueCameraModel=Quendra Test", "-Make=Quendra",
                     "-Model=Test", "-ColorMatrix1=1 0 0 0 1 0 0 0 1", "-CalibrationIlluminant1=21",
                     "-AsShotNeutral=1 1 1", QString("-Orientation=%1").arg(orientation), path}));
        QImage picture;
        QString error;
        ASSERT_TRUE(PictureLoader::Load(path, picture, {}, &error))
            << orientation << ": " << qPrintable(error);
        const QImage expected = QuadrantPicture(stored.upright.width(), stored.upright.height())
                                    .transformed(QTransform().rotate(orientation == 3   ? 180
                                                                     : orientation == 6 ? 90
                                                                     : orientation == 8 ? 270
                                                                                        : 0));
        ASSERT_EQ(picture.size(), expected.size()) << orientation;
        const int w = picture.width(), h = picture.height();
        for (QPoint at : {QPoint(w / 4, h / 4), QPoint(3 * w / 4, h / 4), QPoint(w / 4, 3 * h / 4),
                          QPoint(3 * w / 4, 3 * h / 4)}) {
            // The white quadrant has every channel high; the others lead in one.
            if (expected.pixel(at) == kBottomRight)
                EXPECT_GT(qGray(picture.pixel(at)), 200) << orientation;
            else
                EXPECT_EQ(leading(picture.pixel(at)), leading(expected.pixel(at))) << orientation;
        }
    }
}

// A profile LittleCMS cannot parse leaves the colours as stored.
TEST_F(PhonePhotosTest, UnparseableProfileFallsBackToSrgb) {
    const QString plain = Path("plain.jpg");
    ASSERT_TRUE(QuadrantPicture(64, 48).save(plain, "JPEG", 95));
    const QByteArray bytes = ReadFile(plain);
    QByteArray payload("ICC_PROFILE\0\x01\x01", 14);
    payload.append(QByteArray(200, '\x42'));
    QByteArray segment("\xFF\xE2", 2);
    segment.append(char((payload.size() + 2) >> 8)).append(char((payload.size() + 2) & 0xFF)).append(payload);
    const QString path = Path("bad-profile.jpg");
    ASSERT_TRUE(WriteFile(path, bytes.left(2) + segment + bytes.mid(2)));
    QImage picture;
    QString error;
    ASSERT_TRUE(PictureLoader::Load(path, picture, {}, &error)) << qPrintable(error);
    QImage reference;
    ASSERT_TRUE(PictureLoader::Load(plain, reference));
    EXPECT_EQ(picture, reference);
}

// Damaged phone formats fail with a message and leave the target alone; a
// small HEIC that claims a giant picture is refused before decoding.
TEST_F(PhonePhotosTest, DamagedAndGiantPhoneFormatsAreRefused) {
    const QString source = Upright(kShapes[0]);
    const QString heicPath = Path("photo.heic");
    ASSERT_TRUE(RunTool("convert", {source, heicPath}));
    const QString webpPath = Path("photo.webp");
    ASSERT_TRUE(RunTool("convert", {source, webpPath}));
    const QByteArray heic = ReadFile(heicPath), webp = ReadFile(webpPath);

    QByteArray giant = heic;
    const qsizetype spatialExtent = giant.indexOf("ispe");
    ASSERT_GT(spatialExtent, 0);
    for (int i = 0; i < 2; ++i) { // width and height after version and flags
        const qsizetype at = spatialExtent + 8 + 4 * i;
        giant[at] = 0, giant[at + 1] = char(0x01), giant[at + 2] = char(0x86), giant[at + 3] = char(0xA0);
    }
    QByteArray brokenChunk = webp;
    brokenChunk[16] = char(0xFF); // the first chunk's size runs past the end
    brokenChunk[17] = char(0xFF);

    const std::pair<const char*, QByteArray> files[] = {
        {"giant.heic", giant},
        {"truncated.heic", heic.left(heic.size() / 2)},
        {"header-only.heic", heic.left(40)},
        {"broken-chunk.webp", brokenChunk},
        {"truncated.webp", webp.left(webp.size() / 2)},
        {"not-a-camera.dng", QByteArray("II*\0\x08\0\0\0", 8) + QByteArray(600, '\x3C')},
        {"not-a-camera.cr3", QByteArray("\0\0\0\x18"
                                        "ftypcrx ",
                                        12) +
                                 QByteArray(600, '\x3C')},
    };
    const QImage sentinel = QuadrantPicture(3, 3);
    for (const auto& [name, bytes] : files) {
        ASSERT_TRUE(WriteFile(Path(name), bytes));
        QImage picture = sentinel;
        QString error;
        EXPECT_FALSE(PictureLoader::Load(Path(name), picture, {}, &error)) << name;
        EXPECT_EQ(picture, sentinel) << name;
        EXPECT_TRUE(error.contains(name)) << name << ": " << qPrintable(error);
        if (QString(name) == "giant.heic") {
            EXPECT_TRUE(error.contains("100000 x 100000")) << qPrintable(error);
        }
    }
}

} // namespace
