/*
 * Checks that FrameScaler turns a QImage into a YUV420P AVFrame of the size it was built with. A
 * parameterised test fills frames of several sizes and formats with flat colours and compares the
 * centre sample of each plane with expected levels. A second test checks three things: a
 * black-white edge stays sharp and centred, scaling the same image again hands back the picture
 * already made, and an empty image fails with a message.
 */
#include "media/FrameScaler.h"

#include <gtest/gtest.h>

namespace {

struct ColourCase {
    QRgb rgb;
    int y, u, v; // BT.601 video range
};

struct SizeCase {
    QSize frame;
    QSize picture;
    QImage::Format format;
};

// Reads one byte at column x of row y in a plane, stepping rows by that plane's linesize, which
// can be wider than the visible width.
int Sample(const AVFrame& picture, int plane, int x, int y) {
    return picture.data[plane][y * picture.linesize[plane] + x];
}

} // namespace

class FrameScalerSizes : public testing::TestWithParam<SizeCase> {};

TEST_P(FrameScalerSizes, FlatColoursComeOutInVideoRangeAtTheDvdSize) {
    const SizeCase size = GetParam();
    const ColourCase colours[] = {
        {qRgb(255, 255, 255), 235, 128, 128}, {qRgb(0, 0, 0), 16, 128, 128},
        {qRgb(255, 0, 0), 82, 90, 240},       {qRgb(0, 255, 0), 145, 54, 34},
        {qRgb(0, 0, 255), 41, 240, 110},      {qRgb(128, 128, 128), 126, 128, 128},
    };
    FrameScaler scaler(size.picture.width(), size.picture.height());
    for (const ColourCase& colour : colours) {
        QImage frame(size.frame, size.format);
        frame.fill(QColor(colour.rgb));
        QString error;
        const FramePtr picture = scaler.Scale(frame, &error);
        ASSERT_TRUE(picture) << error.toStdString();
        EXPECT_EQ(picture->width, size.picture.width());
        EXPECT_EQ(picture->height, size.picture.height());
        EXPECT_EQ(picture->format, AV_PIX_FMT_YUV420P);
        // Plane 0 is full size while planes 1 and 2 are half width and height, so luma at (2cx,
        // 2cy) and chroma at (cx, cy) are the same spot, the picture's centre: for 720x480, cx is
        // 180 and cy 120, so luma is read at (360, 240) and chroma at (180, 120).
        const int cx = size.picture.width() / 4, cy = size.picture.height() / 4;
        EXPECT_NEAR(Sample(*picture, 0, 2 * cx, 2 * cy), colour.y, 1)
            << qRed(colour.rgb) << " " << qGreen(colour.rgb);
        EXPECT_NEAR(Sample(*picture, 1, cx, cy), colour.u, 1)
            << qRed(colour.rgb) << " " << qGreen(colour.rgb);
        EXPECT_NEAR(Sample(*picture, 2, cx, cy), colour.v, 1)
            << qRed(colour.rgb) << " " << qGreen(colour.rgb);
    }
}

// The cases stretch to the output width or height, keep the size, take 3-byte pixels, and start
// from an odd size with an alpha channel.
INSTANTIATE_TEST_SUITE_P(Formats, FrameScalerSizes,
                         testing::Values(SizeCase{{640, 480}, {720, 480}, QImage::Format_RGB32},
                                         SizeCase{{720, 540}, {720, 576}, QImage::Format_RGB32},
                                         SizeCase{{720, 480}, {720, 480}, QImage::Format_RGB32},
                                         SizeCase{{640, 480}, {720, 480}, QImage::Format_RGB888},
                                         SizeCase{{641, 481}, {720, 480}, QImage::Format_ARGB32}));

TEST(FrameScaler, KeepsLeftAndRightApartAndReusesAnUnchangedFrame) {
    // Left half black, right half white: the scaled edge stays in the middle.
    QImage frame(640, 480, QImage::Format_RGB32);
    frame.fill(Qt::black);
    for (int y = 0; y < 480; ++y)
        for (int x = 320; x < 640; ++x)
            frame.setPixel(x, y, qRgb(255, 255, 255));
    FrameScaler scaler(720, 480);
    QString error;
    const FramePtr first = scaler.Scale(frame, &error);
    ASSERT_TRUE(first) << error.toStdString();
    // 640 to 720 widens by 1.125, moving the edge at x 320 to 360; samples 10 away on either side
    // must still come out as exact black 16 and white 235.
    EXPECT_EQ(Sample(*first, 0, 350, 100), 16);
    EXPECT_EQ(Sample(*first, 0, 370, 100), 235);
    const FramePtr again = scaler.Scale(frame, &error);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->data[0], first->data[0]) << "an unchanged frame shares the picture already made";
    EXPECT_FALSE(scaler.Scale(QImage(), &error));
    EXPECT_EQ(error, "An empty frame was delivered");
}
