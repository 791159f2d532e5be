/*
 * Keeps nine button slots and a half-scale background, and recomposes the picture the widget
 * paints whenever the pointer moves, the selection changes or a refresh is asked for. Each such
 * change goes through MakeBitmap, which copies the background, moves a dragged button, clamps
 * every button inside the menu and draws it with its band and caption. Repaint then hands the
 * result to OnRepaint. The buttons in use are the leading slots that hold a picture, so counting,
 * hit testing and drawing all stop at the first empty slot.
 */
#include "production/TDVDMenu.h"
#include "production/CaptionFont.h"
#include "render/WindowsColor.h"
#include <QPainter>
#include <algorithm>
#include <optional>
#include <utility>

namespace {
// Outermost ring and coloured band around a button picture, in pixels.
constexpr int kEdgeWidth = 1;
constexpr int kBandEnd = 3;
// Gap between a button and the top of its caption.
constexpr int kCaptionGap = 5;
} // namespace

int TDVDMenu::GetCount() const {
    // Filling slot 2 while slot 1 is empty leaves slot 2 out of every count, hit test and drawing.
    int count = 0;
    while (count < kSlots && slots_[count].picture.width() != 0)
        ++count;
    return count;
}

void TDVDMenu::ClearData() {
    // Emptied slots refuse SetPicture afterwards; only SetButton fills them again.
    for (Slot& slot : slots_)
        slot.picture = QImage();
}

void TDVDMenu::SetButton(int index, const QImage& picture, int x, int y, const QString& caption,
                         const TFontDesc& font) {
    if (!ValidIndex(index)) return;
    slots_[index] = Slot{picture, caption, font, x, y};
}

void TDVDMenu::SetPicture(int index, const QImage& picture) {
    // A picture delivered after ClearData, or for a slot the rebuild never filled, is dropped here
    // because the slot's picture is null.
    if (ValidIndex(index) && !slots_[index].picture.isNull()) slots_[index].picture = picture;
}

void TDVDMenu::SetCaption(int index, const QString& caption) {
    if (ValidIndex(index)) slots_[index].caption = caption;
}

void TDVDMenu::SetPlace(int index, int x, int y) {
    if (!ValidIndex(index)) return;
    slots_[index].x = x;
    slots_[index].y = y;
}

void TDVDMenu::SetFont(int index, const TFontDesc& font) {
    if (ValidIndex(index)) slots_[index].font = font;
}

QImage TDVDMenu::Thumbnail(int index) const {
    return ValidIndex(index) ? slots_[index].picture : QImage();
}

void TDVDMenu::SetBackground(const QImage& background) {
    background_ = background.convertToFormat(QImage::Format_RGB32);
    // The composite becomes the bare background, so buttons show again only after the next
    // MakeBitmap or RefreshMenu.
    composite_ = background_;
}

bool TDVDMenu::Contains(const Slot& slot, int x, int y) {
    // The comparisons are strict, so a button's border pixels do not count: a 100-wide button at x
    // 10 is hit only for x 11 to 109.
    return slot.x < x && x < slot.x + slot.picture.width() && slot.y < y &&
           y < slot.y + slot.picture.height();
}

int TDVDMenu::HitButton(int x, int y) const {
    const int count = GetCount();
    // Slots are tried from 0, so where buttons overlap the lowest index wins, the same one a drag
    // moves.
    for (int i = 0; i < count; ++i)
        if (Contains(slots_[i], x, y)) return i;
    return -1;
}

QImage TDVDMenu::Decorated(const Slot& slot, int32_t bandColor) const {
    const int width = slot.picture.width();
    const int height = slot.picture.height();
    QImage result(width, height, QImage::Format_RGB32);
    // The edge colour fills everything, the band starts one pixel in, and the photo is copied back
    // only from three pixels in, covering its outer three pixels. A 40 x 30 picture gets a 38 x 28
    // band at (1, 1) and 34 x 24 of photo at (3, 3).
    result.fill(WindowsColorToRgb(EdgeColor));
    QPainter painter(&result);
    const QRect band(kEdgeWidth, kEdgeWidth, width - 2 * kEdgeWidth, height - 2 * kEdgeWidth);
    if (band.isValid()) painter.fillRect(band, WindowsColorToQColor(bandColor));
    const QRect inside(kBandEnd, kBandEnd, width - 2 * kBandEnd, height - 2 * kBandEnd);
    if (inside.isValid()) painter.drawImage(inside.topLeft(), slot.picture, inside);
    return result;
}

void TDVDMenu::MakeBitmap(int x, int y) {
    // copy() gives the painter its own pixels, so background_ stays free of buttons.
    composite_ = background_.copy();
    std::optional<QPainter> painter;
    // With no background nothing is drawn, but the loop still drags and clamps the buttons.
    if (!composite_.isNull()) painter.emplace(&composite_);
    bool moved = false;
    bool hovered = false;
    const int count = GetCount();
    for (int i = 0; i < count; ++i) {
        Slot& slot = slots_[i];
        const int width = slot.picture.width();
        const int height = slot.picture.height();
        int32_t band = FrameColor;
        if (Contains(slot, x, y)) {
            // Only the lowest-numbered button under the pointer follows a drag.
            if (!playerMode_ && primaryDown_ && !moved) {
                // The dragged button is centred on the pointer; KeepInside below pulls it back
                // inside.
                slot.x = x - width / 2;
                slot.y = y - height / 2;
                moved = true;
                dragged_ = i;
            }
            band = HoverColor;
            hovered = true;
        }
        // The keyboard selection gets the hover band wherever the pointer is, but the pointer
        // shape depends only on the pointer.
        if (i == selected_) band = HoverColor;
        KeepInside(slot);
        if (!painter) continue;
        painter->drawImage(slot.x, slot.y, Decorated(slot, band));
        DrawButtonCaption(*painter, slot.caption, slot.font, 1, slot.x, width, slot.y + height + kCaptionGap);
    }
    if (!hovered)
        pointer_ = MenuPointer::Arrow;
    else
        pointer_ = playerMode_ ? MenuPointer::Hand : MenuPointer::Move;
}

// A button dragged (or stored) over the menu's edges would be cut on the
// disc, down to nothing: it stays wholly inside the menu picture.
void TDVDMenu::KeepInside(Slot& slot) const {
    // Without a background the control's Bounds size limits the buttons. In a 360-wide area an
    // 80-wide picture keeps x between 0 and 280; a picture wider than the area sits at 0.
    const QSize area = background_.isNull() ? Bounds.size() : background_.size();
    slot.x = std::clamp(slot.x, 0, std::max(0, area.width() - slot.picture.width()));
    slot.y = std::clamp(slot.y, 0, std::max(0, area.height() - slot.picture.height()));
}

QRect TDVDMenu::TitleSafeArea(QSize size) {
    // For 360 x 288 this gives (36, 28, 288, 232), the divisions rounding down.
    const int x = size.width() / 10;
    const int y = size.height() / 10;
    return {x, y, size.width() - 2 * x, size.height() - 2 * y};
}

void TDVDMenu::RefreshMenu() {
    // Because Contains is strict, (0, 0) lies inside no button, so a refresh moves nothing, shows
    // no hover band and leaves the pointer as Arrow.
    MakeBitmap(0, 0);
    Repaint();
}

void TDVDMenu::Repaint() {
    if (OnRepaint) OnRepaint(*this);
}

void TDVDMenu::MouseMove(int x, int y, bool primaryDown) {
    primaryDown_ = primaryDown;
    MakeBitmap(x, y);
    Repaint();
}

void TDVDMenu::MouseUp1(int x, int y, bool primaryReleased) {
    if (primaryReleased) {
        primaryDown_ = false;
        // The drag index is cleared before the handler runs, so a later release that moved nothing
        // reports no move.
        const int dragged = std::exchange(dragged_, -1);
        if (dragged >= 0 && !playerMode_ && OnButtonMoved) {
            OnButtonMoved(*this, dragged, false);
            // Drawn again as the pointer stands (the handler may have
            // refreshed the menu as if it were away).
            MakeBitmap(x, y);
            Repaint();
        }
    }
    // This runs on every call, including one with primaryReleased false.
    if (playerMode_) Raise(OnClickButton, x, y);
}

void TDVDMenu::MouseDDown1(int x, int y) {
    if (!playerMode_) Raise(OnDClickButton, x, y);
}

void TDVDMenu::SelectButton(int index) {
    // An index outside the filled buttons deselects; an unchanged selection skips the redraw.
    const int selected = index >= 0 && index < GetCount() ? index : -1;
    if (selected == selected_) return;
    selected_ = selected;
    RefreshMenu();
}

void TDVDMenu::NudgeButton(int dx, int dy) {
    if (playerMode_ || selected_ < 0 || selected_ >= GetCount()) return;
    Slot& slot = slots_[selected_];
    const QPoint before(slot.x, slot.y);
    slot.x += dx;
    slot.y += dy;
    RefreshMenu(); // keeps it inside
    // The comparison happens after the clamp, so a nudge into an edge that leaves the button where
    // it was raises no OnButtonMoved.
    if (QPoint(slot.x, slot.y) != before && OnButtonMoved) OnButtonMoved(*this, selected_, true);
}

void TDVDMenu::ActivateButton() {
    if (selected_ < 0 || selected_ >= GetCount()) return;
    const auto& handler = playerMode_ ? OnClickButton : OnDClickButton;
    if (handler) handler(*this, selected_);
}

void TDVDMenu::Raise(const std::function<void(TDVDMenu&, int)>& handler, int x, int y) {
    const int index = HitButton(x, y);
    if (index < 0 || !handler) return;
    // The pointer is reset before the handler runs, so Pointer() reads Arrow inside it.
    pointer_ = MenuPointer::Arrow;
    handler(*this, index);
}

int TDVDMenu::ButtonX(int index) const {
    // Out-of-range indices read as 0 here and as empty in Caption and Font.
    return ValidIndex(index) ? slots_[index].x : 0;
}

int TDVDMenu::ButtonY(int index) const {
    return ValidIndex(index) ? slots_[index].y : 0;
}

QString TDVDMenu::Caption(int index) const {
    return ValidIndex(index) ? slots_[index].caption : QString();
}

TFontDesc TDVDMenu::Font(int index) const {
    return ValidIndex(index) ? slots_[index].font : TFontDesc();
}
