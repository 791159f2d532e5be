/*
 * Keeps a copy of a slide record and a background picture, and rebuilds Picture on every pointer
 * event. ShowText draws each text's caption, hit tests its measured box against the pointer, and,
 * while the left button is down, moves the first hit text so its box is centred on the pointer and
 * selects it. It then raises OnCursorChange on a change of hover and OnPicture after every redraw.
 * MouseDown1 hands the selected text to OnClickButton.
 */
#include "render/TTextEditor.h"
#include "render/TextOverlay.h"
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace {

// A measured coordinate or size truncated to whole pixels. Boxes of texts
// far outside the control or of absurdly long captions are cut to a range
// in which the hit test's sums cannot overflow.
int WholePixels(qreal value) {
    // 1 << 24 is 16777216, so left + width stays below 2^25, far inside int.
    constexpr qreal kLargest = 1 << 24;
    return int(std::clamp(value, -kLargest, kLargest));
}

} // namespace

void TTextEditor::LoadBitmap(const QImage& picture, const TAdjust& adjust) {
    texts_ = adjust;
    background_ = picture;
}

void TTextEditor::ShowText(int x, int y) {
    // Nothing to draw before LoadBitmap.
    if (!texts_ || background_.isNull()) return;
    QImage layer = MakeTextLayer(background_.size());
    if (layer.isNull()) return;
    bool hovering = false;
    bool moved = false;
    std::optional<QRect> selectionFrame;
    {
        QPainter painter(&layer);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.drawImage(0, 0, background_);
        const int count = texts_->TextCount();
        for (int i = 0; i < count; ++i) {
            TText& text = texts_->Texts[i];
            TextStyle style;
            // A text whose style cannot be made is neither drawn nor hit tested.
            if (!MakeTextStyle(text, text.FSize, style)) continue;
            QPoint position = BoundedTextPoint(text.X, text.Y);
            const QRectF measured =
                QFontMetricsF(style.font, &layer)
                    .boundingRect(QRectF(position, QSizeF(0, 0)), kTextFlags, text.Caption);
            const int left = WholePixels(measured.left()), top = WholePixels(measured.top());
            const int width = WholePixels(measured.width()), height = WholePixels(measured.height());
            // Strictly inside: the edges of the box do not count.
            if (left < x && x < left + width && top < y && y < top + height) {
                hovering = true;
                // moved keeps later texts under the same pointer from moving in this pass.
                if (leftButtonDown_ && !moved) {
                    // Example: a 100-wide box under x = 300 moves to X = 250.
                    text.X = x - width / 2;
                    text.Y = y - height / 2;
                    position = {text.X, text.Y};
                    selected_ = i;
                    moved = true;
                }
            }
            DrawCaption(painter, text.Caption, position, BoundedTextPoint(text.bX, text.bY), style);
            // The frame takes the text's new position but the size measured before the move.
            if (i == selected_) selectionFrame = QRect(position, QSize(width, height));
        }
    }
    SetCursor(hovering);
    picture_ = layer.convertToFormat(QImage::Format_RGB32);
    if (selectionFrame) {
        // A dotted frame that inverts what lies beneath it.
        QPainter painter(&picture_);
        painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
        painter.setPen(QPen(Qt::black, 0, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(*selectionFrame);
    }
    if (OnPicture) OnPicture(*this);
}

void TTextEditor::Paint() {
    ShowText(-9999, -9999);
}

void TTextEditor::MouseMove(int x, int y, bool leftButtonDown) {
    leftButtonDown_ = leftButtonDown;
    ShowText(x, y);
}

void TTextEditor::MouseDown1(int x, int y) {
    leftButtonDown_ = true;
    ShowText(x, y);
    // selected_ may come from SetSelected, so it is checked against the record's slots before
    // indexing.
    if (OnClickButton && texts_ && selected_ >= 0 && selected_ < TAdjust::kTextSlots)
        OnClickButton(*this, texts_->Texts[selected_]);
}

void TTextEditor::MouseUp1(int, int) {
    leftButtonDown_ = false;
}

void TTextEditor::SetCursor(bool hand) {
    // The event fires only when the shape actually changes, not on every move.
    if (hand == handCursor_) return;
    handCursor_ = hand;
    if (OnCursorChange) OnCursorChange(*this, hand);
}
