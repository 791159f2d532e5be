#pragma once
#include "core/TAdjust.h"
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>

// Text overlays of a slide record: laid out on a transparent layer of the
// canvas size and stretched over the picture. Points are 4/3 canvas pixels
// (a 96 dpi canvas); text is anti-aliased in grey without hinting. Keeps no
// state between calls: the renderer's worker threads call it on their own
// pictures.

// Draws the record's texts (up to the first empty caption) onto `picture`.
// With `half`, positions, shadow offsets and sizes are halved (truncated).
// A record whose captions are all empty leaves the picture untouched.
void DrawTexts(QImage& picture, int canvasWidth, int canvasHeight, bool half, const TAdjust& adjust);

// Draws the record's texts, laid out for a smaller working frame, onto a
// larger picture: positions, shadow offsets and sizes are multiplied by
// `scale`, and the working frame's corner lies at `origin`.
void DrawTextsScaled(QImage& picture, const TAdjust& adjust, double scale, QPoint origin);

// What one text is drawn with.
struct TextStyle {
    QFont font;
    QColor shadow;
    QColor colour;
};

// Font and colours of `text` at `pointSize` points. False when the font
// family is not installed (see FontFamilies) or the size is not positive:
// such a text is not drawn.
bool MakeTextStyle(const TText& text, int pointSize, TextStyle& style);
// Text positions and shadow offsets of damaged records are kept within this
// many pixels of the canvas origin: far outside any canvas, so such texts
// draw as before while sums and measured boxes stay within int (and within
// the font engine's fixed-point range).
constexpr int kFarthestTextPosition = 1 << 20;
QPoint BoundedTextPoint(int x, int y);
// A transparent layer whose points are 4/3 of its pixels.
QImage MakeTextLayer(QSize size);
// Flags of the layout box: drawn from its top-left corner, no wrapping or clipping.
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip;
// Draws the caption's shadow at `position` + `shadowOffset`, then the caption at `position`.
void DrawCaption(QPainter& painter, const QString& caption, QPoint position, QPoint shadowOffset,
                 const TextStyle& style);
