#include "production/MenuPictures.h"
#include "core/TProject.h"
#include "production/CaptionFont.h"
#include "production/MenuPictureSource.h"
#include "production/TDVDMenu.h"
#include "render/Adjustments.h"
#include "render/SlideComposer.h"
#include "render/TextOverlay.h"
#include "render/WindowsColor.h"
#include <QPainter>
#include <algorithm>
#include <array>

namespace {
// Margin of the background in the menu video, whatever Cutting is.
constexpr int kMenuMargin = 20;
// White frame around each button of the menu video, in pixels.
constexpr int kButtonFrame = 5;
// Gap between a button and its caption in the menu video.
constexpr int kCaptionGap = 10;

QImage Black(QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::black);
    return picture;
}

// A button picture's size: the stored size divided by `divisor`, kept
// between one pixel and the frame so a damaged project cannot ask for a
// huge picture.
QSize ButtonSize(const VideoFormat& format, const TSlideLists& album, int divisor) {
    return {std::clamp(album.ThumbW / divisor, 1, format.FrameWidth()),
            std::clamp(album.ThumbH / divisor, 1, format.FrameHeight())};
}

TAdjust ThumbAdjust(const TSlideLists& album) {
    return album.PhotoCount() > 0 ? album.Slide(album.EffectiveThumbIndex()).Adjust : TAdjust{};
}

// What a button or the background shows until the picture source delivers:
// the old picture when it has the size, else a plain one.
QImage Placeholder(const QImage& old, QSize size, QRgb color) {
    if (old.size() == size) return old;
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(color);
    return picture;
}

constexpr QRgb kButtonPlaceholder = 0xFF808080;

// The album's thumbnail photo composed at `size`; black when it fails.
QImage ButtonPicture(const TProject& project, const TSlideLists& album, QSize size, const TAdjust& adjust) {
    QImage picture = Black(size);
    ComposeSlide(album.Slide(album.EffectiveThumbIndex()).Path, picture, project.BackColor, 0, adjust,
                 size.height(), size.width());
    return picture;
}
} // namespace

QRect MenuBounds(const VideoFormat& format) {
    // The half-scale frame; the 4:3 NTSC one sits 20 by 15 pixels into the
    // 360 x 270 area the PAL frame fills.
    if (!format.IsWide() && !format.IsPal()) return {20, 15, 320, 240};
    return {QPoint(0, 0), format.FrameSize() / 2};
}

bool LoadMenuAdjust(TProject& project, QString* error) {
    const bool hasSideFile = ReadSideFile(project.MenuAdjust, project.MenuImage, error);
    if (!hasSideFile) project.MenuAdjust.Reset();
    return hasSideFile;
}

void DrawMenuBackground(TProject& project, TDVDMenu& menu, QString* error) {
    const int width = project.Format.FrameWidth() / 2;
    const int height = project.Format.FrameHeight() / 2;
    QImage background = Black({width, height});
    const bool hasSideFile = LoadMenuAdjust(project, error);
    if (MenuPictureSource* source = menu.PictureSource) {
        menu.SetBackground(
            Placeholder(menu.Background(), {width, height}, WindowsColorToRgb(project.BackColor)));
        source->RequestBackground(project.MenuImage, {width, height}, project.BackColor, project.MenuAdjust,
                                  hasSideFile);
        return;
    }
    ComposeSlide(project.MenuImage, background, project.BackColor, 0, project.MenuAdjust, height, width);
    if (hasSideFile) DrawTexts(background, width, height, true, project.MenuAdjust);
    menu.SetBackground(background);
}

void RebuildMenu(TProject& project, TDVDMenu& menu, QString* error) {
    std::array<QImage, TDVDMenu::kSlots> old;
    for (int i = 0; i < TDVDMenu::kSlots; ++i)
        old[size_t(i)] = menu.Thumbnail(i);
    menu.ClearData();
    const int count = project.AlbumCount();
    for (int i = 0; i < count; ++i) {
        const TSlideLists& album = project.Albums[i];
        const TAdjust adjust = ThumbAdjust(album);
        const QSize size = ButtonSize(project.Format, album, 2);
        QImage picture;
        if (MenuPictureSource* source = menu.PictureSource) {
            picture = Placeholder(old[size_t(i)], size, kButtonPlaceholder);
            source->RequestButton(i, album.Slide(album.EffectiveThumbIndex()).Path, size, project.BackColor,
                                  adjust, project.Format.FrameSize());
        } else {
            picture = ButtonPicture(project, album, size, adjust);
            DrawTexts(picture, project.Format.FrameWidth(), project.Format.FrameHeight(), false, adjust);
        }
        menu.SetButton(i, picture, album.ThumbX / 2, album.ThumbY / 2, album.ThumbText, album.ThumbFont);
    }
    menu.Bounds = MenuBounds(project.Format);
    DrawMenuBackground(project, menu, error);
    menu.RefreshMenu();
}

QImage ComposeMenuFrame(const TProject& project) {
    return ComposeMenuFrame(project, project.Format.FrameSize());
}

QImage ComposeMenuFrame(const TProject& project, QSize frameSize) {
    const int width = frameSize.width();
    const int height = frameSize.height();
    QImage frame = Black({width, height});
    ComposeSlide(project.MenuImage, frame, project.BackColor, kMenuMargin, project.MenuAdjust, height, width);
    DrawTexts(frame, width, height, false, project.MenuAdjust);

    QPainter painter(&frame);
    const int count = project.AlbumCount();
    for (int i = 0; i < count; ++i) {
        const TSlideLists& album = project.Albums[i];
        const QSize size = ButtonSize(project.Format, album, 1);
        const QImage picture = ButtonPicture(project, album, size, ThumbAdjust(album));
        const QRect button(project.MenuButtonInside(i), size);
        painter.fillRect(button.adjusted(-kButtonFrame, -kButtonFrame, kButtonFrame, kButtonFrame),
                         Qt::white);
        painter.drawImage(button.topLeft(), picture);
        DrawButtonCaption(painter, album.ThumbText, album.ThumbFont, 2, button.x(), button.width(),
                          button.bottom() + 1 + kCaptionGap);
    }
    return frame;
}
