/*
 * Checks PictureLoader::Load against fixtures of every listed format, each made in a temporary
 * folder from the same four-quadrant picture by Qt's writers, ImageMagick's convert, ffmpeg or
 * prepared metafile bytes. SetUp writes source.png first, because the convert and ffmpeg makers
 * read it. Each test then checks what Load returns: RGB32 pixels of the right size and colours, a
 * failure with a message and an untouched target for bad input, JPEG scale choice, folder listing
 * and refusal of huge headers. ExpectQuadrants samples one pixel per quadrant centre against the
 * shared colour constants.
 */
#include "render/PictureLoader.h"
#include "MetafileFixtures.h"
#include "RenderTestSupport.h"
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <turbojpeg.h>

using namespace RenderTest;

namespace {

// With 40 x 30 the quadrant centres sampled by ExpectQuadrants are (10,7), (30,7), (10,22) and
// (30,22), several pixels from any edge where lossy coding or resampling blurs colours.
constexpr int kWidth = 40, kHeight = 30;

// How a fixture of one format is made from the quadrant picture.
enum class Maker { Qt, Convert, Ffmpeg, Wmf, Emf };

// One row per extension: how to make the fixture and how strictly to judge the decoded pixels.
struct FormatCase {
    const char* extension;
    Maker maker;
    const char* coder; // for convert: the output coder
    int tolerance;     // largest channel difference allowed (lossy formats)
    bool quadrants;    // colours checked quadrant by quadrant (else red on white)
};

// HugeClaimedSizesAreRefused picks rows by index (0 jpg, 2 bmp, 4 tga, 6 png), so reordering this
// table changes which fixtures it patches.
const FormatCase kFormats[] = {
    {"jpg", Maker::Qt, "JPEG", 24, true},       {"jpeg", Maker::Qt, "JPEG", 24, true},
    {"bmp", Maker::Qt, "BMP", 0, true},         {"psd", Maker::Convert, "PSD", 0, true},
    {"tga", Maker::Ffmpeg, "", 0, true},        {"gif", Maker::Convert, "GIF", 8, true},
    {"png", Maker::Qt, "PNG", 0, true},         {"tif", Maker::Convert, "TIFF", 0, true},
    {"pcx", Maker::Convert, "PCX", 0, true},    {"wmf", Maker::Wmf, "", 0, false},
    {"emf", Maker::Emf, "", 0, false},          {"pxm", Maker::Qt, "PPM", 0, true},
    {"wbmp", Maker::Convert, "WBMP", 0, false}, {"jp2", Maker::Convert, "JP2", 24, true},
    {"j2k", Maker::Convert, "J2K", 24, true},   {"dcx", Maker::Convert, "DCX", 0, true},
    {"ico", Maker::Convert, "ICO", 0, true},    {"cur", Maker::Convert, "CUR", 0, true},
};

class PictureLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        source_ = dir_.filePath("source.png");
        ASSERT_TRUE(QuadrantPicture(kWidth, kHeight).save(source_));
    }

    QString Path(const QString& name) const { return dir_.filePath(name); }

    // Makes "picture.<extension>" and returns its path (empty on failure).
    QString MakeFixture(const FormatCase& format) {
        const QString path = Path(QString("picture.") + format.extension);
        bool made = false;
        switch (format.maker) {
        case Maker::Qt:
            // Quality 95 matters only to the lossy JPEG rows; the JPEG tolerance of 24 allows for
            // it.
            made = QuadrantPicture(kWidth, kHeight).save(path, format.coder, 95);
            break;
        case Maker::Convert:
            // The "CODER:path" prefix makes convert choose the output format from the coder rather
            // than from the file's extension.
            made = RunTool("convert", {source_, QString(format.coder) + ":" + path});
            break;
        case Maker::Ffmpeg:
            // ffmpeg picks the TGA writer from the extension; -y overwrites an earlier file and
            // bgr24 stores three channels with no alpha.
            made = RunTool("ffmpeg", {"-v", "error", "-y", "-i", source_, "-pix_fmt", "bgr24", path});
            break;
        case Maker::Wmf:
            made = WriteFile(path, MetafileFixtures::RedHalfWmf());
            break;
        case Maker::Emf:
            made = WriteFile(path, MetafileFixtures::RedHalfEmf());
            break;
        }
        // An empty path tells callers that the tool or writer failed; they assert on it.
        return made ? path : QString();
    }

    QTemporaryDir dir_;
    QString source_;
};

// Reports each quadrant separately, so a picture that is mirrored or upside down fails on named
// quadrants.
void ExpectQuadrants(const QImage& picture, int tolerance, const char* format) {
    const QPoint centres[4] = {{kWidth / 4, kHeight / 4},
                               {3 * kWidth / 4, kHeight / 4},
                               {kWidth / 4, 3 * kHeight / 4},
                               {3 * kWidth / 4, 3 * kHeight / 4}};
    const QRgb expected[4] = {kTopLeft, kTopRight, kBottomLeft, kBottomRight};
    for (int i = 0; i < 4; ++i)
        EXPECT_LE(ChannelDistance(picture.pixel(centres[i]), expected[i]), tolerance)
            << format << " quadrant " << i;
}

TEST_F(PictureLoaderTest, EveryFormatLoadsUprightAsRgb32) {
    for (const FormatCase& format : kFormats) {
        const QString path = MakeFixture(format);
        ASSERT_FALSE(path.isEmpty()) << "cannot make a " << format.extension << " fixture";
        QImage picture;
        QString error;
        ASSERT_TRUE(PictureLoader::Load(path, picture, {}, &error))
            << format.extension << ": " << qPrintable(error);
        EXPECT_EQ(picture.format(), QImage::Format_RGB32) << format.extension;
        // The EMF converter takes the inclusive bounds as the size: one pixel less.
        const QSize expectedSize =
            format.maker == Maker::Emf ? QSize(kWidth - 1, kHeight - 1) : QSize(kWidth, kHeight);
        EXPECT_EQ(picture.size(), expectedSize) << format.extension;
        // Rows without quadrants are either the one-bit WBMP or the metafiles, which draw only red
        // on the left half and white on the right.
        if (format.quadrants) {
            ExpectQuadrants(picture, format.tolerance, format.extension);
        } else if (QString(format.extension) == "wbmp") {
            // One bit a pixel: the dark blue quadrant is black, the white one white.
            EXPECT_EQ(picture.pixel(kWidth / 4, 3 * kHeight / 4), qRgb(0, 0, 0));
            EXPECT_EQ(picture.pixel(3 * kWidth / 4, 3 * kHeight / 4), qRgb(255, 255, 255));
        } else {
            // At x = 5 the point is in the red left half and at x = 35 in the white right half;
            // tolerance 8 allows for antialiasing in the metafile converters.
            EXPECT_LE(ChannelDistance(picture.pixel(5, 15), qRgb(255, 0, 0)), 8) << format.extension;
            EXPECT_LE(ChannelDistance(picture.pixel(35, 15), qRgb(255, 255, 255)), 8) << format.extension;
        }
        // Each fixture is removed once checked, so no later round sees an earlier format's file.
        QFile::remove(path);
    }
}

// All pixels start fully transparent except an opaque red one at the origin; a loader that dropped
// alpha would show black at (5,5) instead of white.
TEST_F(PictureLoaderTest, TransparentPixelsAreFlattenedOnWhite) {
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(qRgba(0, 0, 0, 0));
    picture.setPixel(0, 0, qRgba(255, 0, 0, 255));
    const QString path = Path("alpha.png");
    ASSERT_TRUE(picture.save(path));
    QImage loaded;
    ASSERT_TRUE(PictureLoader::Load(path, loaded));
    EXPECT_EQ(loaded.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(loaded.pixel(5, 5), qRgb(255, 255, 255));
}

TEST_F(PictureLoaderTest, CmykJpegBecomesRgb) {
    const QString path = Path("cmyk.jpg");
    // A CMYK round trip through convert shifts colours more than RGB JPEG does, hence the
    // tolerance of 40 below.
    ASSERT_TRUE(RunTool("convert", {source_, "-colorspace", "CMYK", "-quality", "95", path}));
    QImage picture;
    QString error;
    ASSERT_TRUE(PictureLoader::Load(path, picture, {}, &error)) << qPrintable(error);
    EXPECT_EQ(picture.size(), QSize(kWidth, kHeight));
    ExpectQuadrants(picture, 40, "cmyk jpeg");
}

// PNG bytes saved under a .jpg name: loading exactly (tolerance 0) shows the PNG decoder was used
// despite the extension.
TEST_F(PictureLoaderTest, ContentDecidesOverExtension) {
    const QString path = Path("really-a-png.jpg");
    ASSERT_TRUE(QuadrantPicture(kWidth, kHeight).save(path, "PNG"));
    QImage picture;
    ASSERT_TRUE(PictureLoader::Load(path, picture));
    ExpectQuadrants(picture, 0, "png named jpg");
}

// Target sizes pick the smallest of 1/8, 1/4, 1/2 that keeps twice the target.
TEST_F(PictureLoaderTest, JpegDecodesAtTheSmallestScaleKeepingTwiceTheTarget) {
    const QString path = Path("large.jpg");
    ASSERT_TRUE(QuadrantPicture(1600, 1200).save(path, "JPEG", 90));
    struct ScaleCase {
        QSize target;
        QSize expected;
    };
    // Worked cases: 100 x 75 takes 1/8 (200 x 150 is exactly twice); 101 x 75 needs width 202, so
    // 1/8 fails and 1/4 gives 400 x 300; 401 x 300 needs 802, more than 1/2 gives, so the full
    // 1600 x 1200 is decoded. An empty target decodes at full size.
    const ScaleCase cases[] = {
        {{}, {1600, 1200}},         {{100, 75}, {200, 150}},  {{101, 75}, {400, 300}},
        {{200, 150}, {400, 300}},   {{400, 300}, {800, 600}}, {{401, 300}, {1600, 1200}},
        {{620, 465}, {1600, 1200}},
    };
    for (const ScaleCase& scale : cases) {
        QImage picture;
        ASSERT_TRUE(PictureLoader::Load(path, picture, scale.target));
        EXPECT_EQ(picture.size(), scale.expected) << scale.target.width() << "x" << scale.target.height();
    }
}

TEST_F(PictureLoaderTest, CollectFolderTakesThePictureExtensionsSortedIgnoringCase) {
    QDir(dir_.path()).mkdir("album");
    const QString folder = Path("album");
    // One file per extension, named backwards and in alternating case, so that
    // neither the extension order nor a case-sensitive sort gives the result.
    const QStringList extensions = {"jpg", "jpeg", "bmp",  "psd",  "tga",  "gif",  "png", "tif",
                                    "pcx", "wmf",  "emf",  "pxm",  "wbmp", "jp2",  "j2k", "dcx",
                                    "crw", "tiff", "heic", "heif", "avif", "webp", "dng", "cr2",
                                    "cr3", "nef",  "arw",  "raf",  "orf",  "rw2"};
    QStringList expected;
    for (qsizetype i = 0; i < extensions.size(); ++i) {
        // First letters run downwards from 'z', one per extension; every odd index is upper-cased
        // whole, e.g. i = 1 gives "Y.JPEG".
        const QString name = QString(QChar(char16_t(u'z' - i))) + "." + extensions[i];
        const QString file = i % 2 ? name.toUpper() : name;
        ASSERT_TRUE(WriteFile(folder + "/" + file, "x"));
        // Prepending reverses the descending creation order, so expected ends up ascending by
        // name.
        expected.prepend(folder + "/" + file);
    }
    // ico and cur load (see SupportedExtensions below) but are expected to be left out of folder
    // listings, as are other extensions, a double extension and a bare name with no dot.
    for (const char* other : {"A.ico", "B.cur", "C.txt", "D.mov", "E.jpg.bak", "jpg"})
        ASSERT_TRUE(WriteFile(folder + "/" + other, "x"));
    // A folder with a picture extension must not be listed either.
    QDir(folder).mkdir("sub.jpg");
    EXPECT_EQ(PictureLoader::CollectFolder(folder), expected);
    // Compared as ordered lists, so the order of the returned extensions matters, not just the
    // set.
    EXPECT_EQ(PictureLoader::AddDirectoryExtensions(), extensions);
    EXPECT_EQ(PictureLoader::SupportedExtensions(), extensions + QStringList({"ico", "cur"}));
}

// Bad input of every kind fails with a message and leaves the target alone.
// A file cut short may still load when the part kept holds the whole picture
// (a PSD's layers come before its merged copy), but never as anything else.
TEST_F(PictureLoaderTest, TruncatedAndCorruptFilesFailCleanly) {
    const QImage sentinel = QuadrantPicture(3, 3);
    for (const FormatCase& format : kFormats) {
        const QString path = MakeFixture(format);
        ASSERT_FALSE(path.isEmpty());
        const QByteArray bytes = ReadFile(path);
        // Three damaged forms: the first half, only the first 12 bytes, and the original length
        // filled with a single repeated byte.
        const QByteArray variants[] = {
            bytes.left(bytes.size() / 2),
            bytes.left(12),
            QByteArray(bytes.size(), '\xA5'),
        };
        for (const QByteArray& variant : variants) {
            ASSERT_TRUE(WriteFile(path, variant));
            QImage picture = sentinel;
            QString error;
            // A success is accepted only for the half-length copy, and then it must be the whole
            // 40 x 30 picture with the right colours.
            if (PictureLoader::Load(path, picture, {}, &error)) {
                EXPECT_EQ(variant.size(), bytes.size() / 2) << format.extension << " loaded from garbage";
                EXPECT_EQ(picture.size(), QSize(kWidth, kHeight)) << format.extension;
                if (format.quadrants) ExpectQuadrants(picture, format.tolerance, format.extension);
                continue;
            }
            // On failure the target must still equal the 3 x 3 sentinel, proving Load writes
            // nothing before it succeeds.
            EXPECT_EQ(picture, sentinel) << format.extension;
            EXPECT_FALSE(error.isEmpty()) << format.extension;
        }
    }
}

TEST_F(PictureLoaderTest, EmptyFilesFoldersAndMissingFilesFail) {
    ASSERT_TRUE(WriteFile(Path("empty.jpg"), {}));
    QDir(dir_.path()).mkdir("folder.jpg");
    const QImage sentinel = QuadrantPicture(3, 3);
    // An empty file, a folder, a path that does not exist and a text file with an unknown
    // extension; each error must name the path.
    for (const QString& path :
         {Path("empty.jpg"), Path("folder.jpg"), Path("missing.jpg"), Path("text.xyz")}) {
        if (path.endsWith(".xyz")) {
            ASSERT_TRUE(WriteFile(path, "hello, no picture here"));
        }
        QImage picture = sentinel;
        QString error;
        EXPECT_FALSE(PictureLoader::Load(path, picture, {}, &error)) << qPrintable(path);
        EXPECT_TRUE(error.contains(path)) << qPrintable(error);
        EXPECT_EQ(picture, sentinel);
    }
}

// Canon raw goes to LibRaw by its CIFF signature or its extension; damaged
// and cut files fail there like any other.
TEST_F(PictureLoaderTest, DamagedCanonRawFailsCleanly) {
    QByteArray ciff("II\x1A\0\0\0HEAPCCDR\x01\0\x01\0", 18);
    // The third variant carries no header at all, so only the .crw name can send it to the raw
    // decoder.
    const QByteArray variants[] = {ciff, ciff + QByteArray(4096, '\x5A'), QByteArray(3000, '\x11')};
    const QImage sentinel = QuadrantPicture(3, 3);
    for (const QByteArray& bytes : variants) {
        ASSERT_TRUE(WriteFile(Path("camera.crw"), bytes));
        QImage picture = sentinel;
        QString error;
        EXPECT_FALSE(PictureLoader::Load(Path("camera.crw"), picture, {}, &error)) << bytes.size();
        EXPECT_EQ(picture, sentinel);
        EXPECT_TRUE(error.contains("camera.crw")) << qPrintable(error);
    }
}

// The CRC-32 used by PNG chunks, computed a bit at a time; 0 - (crc & 1) is all ones when the low
// bit is set, so the polynomial is applied only then. An empty input gives 0.
quint32 Crc32(const QByteArray& bytes) {
    quint32 crc = 0xFFFFFFFF;
    for (char byte : bytes) {
        crc ^= uchar(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

// Writes the low length bytes of value, most significant first; 65000 with length 2 becomes 0xFD,
// 0xE8.
void PutBigEndian(QByteArray& bytes, qsizetype offset, quint32 value, int length) {
    for (int i = 0; i < length; ++i)
        bytes[offset + i] = char(value >> (8 * (length - 1 - i)));
}

// Same as PutBigEndian but least significant byte first.
void PutLittleEndian(QByteArray& bytes, qsizetype offset, quint32 value, int length) {
    for (int i = 0; i < length; ++i)
        bytes[offset + i] = char(value >> (8 * i));
}

// Headers that claim enormous pictures are refused before any allocation.
TEST_F(PictureLoaderTest, HugeClaimedSizesAreRefused) {
    QByteArray jpeg = ReadFile(MakeFixture(kFormats[0]));
    // Finds the baseline start-of-frame marker; height sits 5 bytes after it and width 7 (marker
    // 2, length 2, precision 1).
    const qsizetype frame = jpeg.indexOf("\xFF\xC0");
    ASSERT_GT(frame, 0);
    PutBigEndian(jpeg, frame + 5, 65000, 2);
    PutBigEndian(jpeg, frame + 7, 65000, 2);

    QByteArray png = ReadFile(MakeFixture(kFormats[6]));
    // In a PNG the IHDR width is at offset 16 and height at 20.
    PutBigEndian(png, 16, 100000, 4);
    PutBigEndian(png, 20, 100000, 4);
    // The IHDR CRC covers its type and 13 data bytes (offsets 12 to 28) and is stored at 29;
    // without refreshing it, a decoder could fail on the checksum rather than the size.
    PutBigEndian(png, 29, Crc32(png.mid(12, 17)), 4);

    QByteArray bmp = ReadFile(MakeFixture(kFormats[2]));
    // The BMP info header holds width at offset 18 and height at 22, both little-endian.
    PutLittleEndian(bmp, 18, 100000, 4);
    PutLittleEndian(bmp, 22, 100000, 4);

    QByteArray tga = ReadFile(MakeFixture(kFormats[4]));
    // A TGA header stores width at 12 and height at 14 as 16-bit little-endian values, so 65535 is
    // the largest it can claim.
    PutLittleEndian(tga, 12, 65535, 2);
    PutLittleEndian(tga, 14, 65535, 2);

    const std::pair<const char*, QByteArray> files[] = {
        {"huge.jpg", jpeg}, {"huge.png", png}, {"huge.bmp", bmp}, {"huge.tga", tga}};
    for (const auto& [name, bytes] : files) {
        ASSERT_TRUE(WriteFile(Path(name), bytes));
        QImage picture;
        QString error;
        EXPECT_FALSE(PictureLoader::Load(Path(name), picture, {}, &error)) << name;
        EXPECT_TRUE(picture.isNull()) << name;
        EXPECT_FALSE(error.isEmpty()) << name;
    }
}

// A picture under our own limit but wider than ImageMagick's policy allows
// (16000 pixels a side on Debian): ImageMagick says nothing, so the
// message names the size the header gives.
TEST_F(PictureLoaderTest, PicturesBeyondImageMagicksPolicyNameTheirSize) {
    // One bit a pixel and all zero keeps the 17000 x 17000 file small while its header claims the
    // full size.
    QImage giant(17000, 17000, QImage::Format_Mono);
    giant.fill(0);
    const QString path = Path("giant.png");
    ASSERT_TRUE(giant.save(path, "PNG"));
    QImage picture;
    QString error;
    EXPECT_FALSE(PictureLoader::Load(path, picture, {}, &error));
    EXPECT_TRUE(error.contains("17000 x 17000 pixels, more than ImageMagick accepts")) << qPrintable(error);
    EXPECT_TRUE(picture.isNull());
}

} // namespace
