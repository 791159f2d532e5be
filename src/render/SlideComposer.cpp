/*
 * Turns one slide into a still picture: FitSlide places a photo, turned by quarter turns, inside
 * the frame with a margin, and ComposeSlide loads, resamples, adjusts and paints the photo there
 * over the background colour. ComposeFrame adds the slide's texts, and ComposeScaledFrame does the
 * same on a frame larger than the layout frame, scaling the margin and texts by LayoutScale around
 * LayoutOrigin.
 */
#include "render/SlideComposer.h"
#include "render/Adjustments.h"
#include "render/Lanczos.h"
#include "render/PictureLoader.h"
#include "render/TextOverlay.h"
#include "render/WindowsColor.h"
#include <QFileInfo>
#include <QPainter>
#include <algorithm>
#include <optional>

namespace {

bool IsQuarterTurn(int rotate) {
    return rotate == 1 || rotate == 3;
}

bool Fail(QString* error, const QString& message) {
    if (error) *error = message;
    return false;
}

} // namespace

QRect FitSlide(QSize photoSize, int rotate, int width, int height, int margin) {
    // For a quarter turn the photo's sides swap, so a 4000 x 3000 photo turned once is fitted as
    // 3000 x 4000.
    const qint64 sw = IsQuarterTurn(rotate) ? photoSize.height() : photoSize.width();
    const qint64 sh = IsQuarterTurn(rotate) ? photoSize.width() : photoSize.height();
    const qint64 W = width, H = height;
    // A negative margin crops at most the picture's own size. Beyond that
    // the photo would grow to a picture of hundreds of megabytes of which
    // only the middle shows (a hand-edited Cutting of -12000).
    const qint64 m = std::max<qint64>(margin, -std::max(W, H));
    qint64 w = 0, h = 0;
    if (sw <= 0 || sh <= 0) return {};
    // The overflow tests compare with the full width and height.
    if (sh < sw) {
        w = W - m;
        h = sh * w / sw;
        if (H < h) {
            h = H - m;
            w = (H - m) * sw / sh;
        }
    } else {
        // Upright or square photos fill the height first: 3000 x 4000 in the same frame gives h =
        // 460, w = 345, placed at (147, 10).
        h = H - m;
        w = (H - m) * sw / sh;
        if (W < w) {
            w = W - m;
            h = sh * w / sw;
        }
    }
    // A margin as large as the picture leaves one pixel, not nothing.
    w = std::clamp<qint64>(w, 1, INT32_MAX);
    h = std::clamp<qint64>(h, 1, INT32_MAX);
    // A negative margin makes the corner negative, so the photo is cropped evenly on both sides.
    return QRect(int((W - w) / 2), int((H - h) / 2), int(w), int(h));
}

bool ComposeSlide(const QString& path, QImage& target, int32_t backColor, int margin, const TAdjust& adjust,
                  int height, int width, QString* error) {
    // Height comes before width in this parameter list, and the pixel cap is checked before
    // anything is allocated.
    if (width <= 0 || height <= 0 || qint64(width) * height > PictureLoader::kMaxPixels)
        return Fail(error, QString("cannot compose a slide of %1 x %2 pixels").arg(width).arg(height));
    if (path == kBlankSlide) {
        QImage blank(width, height, QImage::Format_RGB32);
        if (blank.isNull()) return Fail(error, "not enough memory for the slide");
        blank.fill(WindowsColorToRgb(backColor));
        target = std::move(blank);
        return true;
    }
    if (!QFileInfo(path).isFile()) return Fail(error, QString("\"%1\" does not exist").arg(path));

    // Fit on the picture's full size as the file holds it; the loader may
    // then decode a JPEG at a reduced scale that still leaves twice that.
    std::optional<QRect> placement;
    const bool quarterTurn = IsQuarterTurn(adjust.Rotate);
    // The loader passes the file's full size. Placement is kept in the turned orientation, and for
    // quarter turns the size returned to the loader is transposed back to the file's orientation.
    auto resampleSize = [&](QSize fullSize) {
        placement = FitSlide(fullSize, adjust.Rotate, width, height, margin);
        return quarterTurn ? placement->size().transposed() : placement->size();
    };
    QImage photo;
    if (!PictureLoader::LoadFitted(path, photo, resampleSize, error)) return false;
    // If the loader never called resampleSize, the fit falls back to the decoded picture's size.
    if (!placement) placement = FitSlide(photo.size(), adjust.Rotate, width, height, margin);
    const QSize size = quarterTurn ? placement->size().transposed() : placement->size();
    // A large negative margin can make the fitted picture far bigger than the frame.
    if (qint64(size.width()) * size.height() > PictureLoader::kMaxPixels)
        return Fail(error, QString("the margin %1 makes the picture too large").arg(margin));
    photo = ResampleLanczos(photo, size.width(), size.height());
    if (photo.isNull()) return Fail(error, "not enough memory to resample the picture");
    ApplyAdjustments(photo, adjust);

    QImage slide(width, height, QImage::Format_RGB32);
    if (slide.isNull()) return Fail(error, "not enough memory for the slide");
    slide.fill(WindowsColorToRgb(backColor));
    QPainter painter(&slide);
    // QPainter clips whatever part of the photo lies outside the slide.
    painter.drawImage(placement->topLeft(), photo);
    painter.end();
    target = std::move(slide);
    return true;
}

bool ComposeFrame(const QString& path, QImage& target, int32_t backColor, bool half, const TAdjust& adjust,
                  int frameWidth, int frameHeight, int cutting) {
    QImage frame;
    // ComposeSlide takes height before width, hence the swapped order here; cutting serves as the
    // margin.
    if (!ComposeSlide(path, frame, backColor, cutting, adjust, frameHeight, frameWidth)) return false;
    DrawTexts(frame, frameWidth, frameHeight, half, adjust);
    target = std::move(frame);
    return true;
}

double LayoutScale(QSize frame, QSize layout) {
    if (layout.isEmpty() || frame.isEmpty()) return 1.0;
    // Example: a 1920 x 1080 frame with a 720 x 576 layout gives min(2.667, 1.875) = 1.875, and
    // LayoutOrigin then gives (285, 0).
    return std::min(double(frame.width()) / layout.width(), double(frame.height()) / layout.height());
}

QPoint LayoutOrigin(QSize frame, QSize layout) {
    if (layout.isEmpty() || frame.isEmpty()) return {};
    const double scale = LayoutScale(frame, layout);
    return {qRound((frame.width() - layout.width() * scale) / 2),
            qRound((frame.height() - layout.height() * scale) / 2)};
}

bool ComposeScaledFrame(const QString& path, QImage& target, int32_t backColor, const TAdjust& adjust,
                        QSize frameSize, QSize layoutSize, int cutting) {
    const double scale = LayoutScale(frameSize, layoutSize);
    QImage frame;
    // The margin grows with the frame: a cutting of 20 at scale 1.875 becomes qRound(37.5) = 38.
    if (!ComposeSlide(path, frame, backColor, qRound(cutting * scale), adjust, frameSize.height(),
                      frameSize.width()))
        return false;
    DrawTextsScaled(frame, adjust, scale, LayoutOrigin(frameSize, layoutSize));
    target = std::move(frame);
    return true;
}
