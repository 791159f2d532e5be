#include "render/EffectIcons.h"
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <iterator>

// Every pictogram is drawn in a 16-unit grid scaled to the icon's size.
// Straight strokes sit on half units and fills on whole units, so at 16 and
// 32 logical pixels (and at whole device pixel ratios) their edges land on
// pixel edges. Light shapes on a dark rounded backing keep the icon readable
// on top of any photo.

namespace {

constexpr qreal kGrid = 16;
constexpr qreal kCentre = kGrid / 2;

const QColor kBacking(18, 22, 28, 200);
const QColor kFrameColour(255, 255, 255);
const QColor kMotionColour(255, 196, 56);

// The movement of the picture, as the effect's geometry moves it.
enum class Drift { None, Right, Down, Left, Up }; // in steps of a quarter turn clockwise
enum class Zoom { None, In, Out };
enum class Turn { None, Left, Right };

struct EffectShape {
    Drift drift;
    Zoom zoom;
    Turn turn;
};

const EffectShape kShapes[] = {
    {Drift::None, Zoom::None, Turn::None},  // None
    {Drift::Right, Zoom::None, Turn::None}, // Right
    {Drift::Left, Zoom::None, Turn::None},  // Left
    {Drift::Up, Zoom::None, Turn::None},    // Up
    {Drift::Down, Zoom::None, Turn::None},  // Down
    {Drift::None, Zoom::In, Turn::None},    // Zoom In
    {Drift::None, Zoom::Out, Turn::None},   // Zoom Out
    {Drift::None, Zoom::None, Turn::Left},  // Turn Left
    {Drift::None, Zoom::None, Turn::Right}, // Turn Right
    {Drift::Right, Zoom::In, Turn::None},   // Right, Zoom+
    {Drift::Left, Zoom::In, Turn::None},    // Left, Zoom+
    {Drift::Up, Zoom::In, Turn::None},      // Up, Zoom+
    {Drift::Down, Zoom::In, Turn::None},    // Down, Zoom+
    {Drift::Right, Zoom::Out, Turn::None},  // Right, Zoom-
    {Drift::Left, Zoom::Out, Turn::None},   // Left, Zoom-
    {Drift::Up, Zoom::Out, Turn::None},     // Up, Zoom-
    {Drift::Down, Zoom::Out, Turn::None},   // Down, Zoom-
    {Drift::None, Zoom::In, Turn::Left},    // Turn Left, Zoom+
    {Drift::None, Zoom::In, Turn::Right},   // Turn Right, Zoom+
    {Drift::None, Zoom::Out, Turn::Left},   // Turn Left, Zoom-
    {Drift::None, Zoom::Out, Turn::Right},  // Turn Right, Zoom-
};
constexpr int kShapeCount = int(std::size(kShapes));
static_assert(kShapeCount == 21, "one shape per effect code");

// Draws in grid units on a painter already scaled to them.
class IconPainter {
public:
    IconPainter(QPainter& painter, qreal devicePixelsPerUnit)
        : painter(painter), devicePixelsPerUnit(devicePixelsPerUnit) {}

    void Backing() {
        painter.setPen(Qt::NoPen);
        painter.setBrush(kBacking);
        painter.drawRoundedRect(QRectF(0, 0, kGrid, kGrid), 2.5, 2.5);
    }

    // A photo: a frame with a hill and the sun in it, for the still slide.
    void StillPhoto() {
        Outline(1);
        painter.drawRect(QRectF(2.5, 3.5, 11, 9));
        Fill(kFrameColour);
        painter.drawPolygon(QPolygonF({{4, 12}, {7, 8}, {9, 10}, {10, 9}, {12, 12}}));
        painter.drawEllipse(QPointF(10, 6.5), 1.25, 1.25);
    }

    // The custom camera move: the whole frame, a smaller frame in it, and
    // the way from one to the other.
    void CameraFrames() {
        Outline(1);
        painter.drawRect(QRectF(1.5, 2.5, 13, 11));
        Outline(1, kMotionColour);
        painter.drawRect(QRectF(8.5, 8.5, 5, 4));
        painter.drawLine(QPointF(4, 5), QPointF(8, 8.5));
        Fill(kMotionColour);
        painter.drawPolygon(QPolygonF({{8.5, 9}, {5.5, 8.5}, {8, 6}}));
    }

    // The picture itself, a small square in the middle.
    void Picture() {
        Fill(kFrameColour);
        painter.drawRect(QRectF(6, 6, 4, 4));
    }

    // The frame's four corners: pointing out when the picture grows, in when
    // it shrinks.
    void Corners(Zoom zoom) {
        Outline(1);
        const qreal vertex = zoom == Zoom::In ? 1.5 : 4.5;
        const qreal armEnd = zoom == Zoom::In ? 4.5 : 1.5;
        for (int quarter = 0; quarter < 4; ++quarter) {
            painter.save();
            TurnAboutCentre(90 * quarter);
            painter.drawPolyline(QPolygonF({{vertex, armEnd}, {vertex, vertex}, {armEnd, vertex}}));
            painter.restore();
        }
    }

    // A straight arrow through the middle, drawn pointing right and turned.
    void Arrow(Drift drift) {
        painter.save();
        TurnAboutCentre(90 * (int(drift) - int(Drift::Right)));
        Fill(kMotionColour);
        painter.drawRect(QRectF(3, 7, 6, 2));
        painter.drawPolygon(QPolygonF({{8, 4}, {13, 8}, {8, 12}}));
        painter.restore();
    }

    // A curved arrow round the middle, drawn clockwise and mirrored for a
    // turn to the left.
    void CurvedArrow(Turn turn, qreal radius) {
        painter.save();
        if (turn == Turn::Left) {
            painter.translate(kCentre, 0);
            painter.scale(-1, 1);
            painter.translate(-kCentre, 0);
        }
        // Qt counts arc angles counter-clockwise from three o'clock. The arc
        // runs clockwise from below three o'clock round to twelve, where the head
        // points right, leaving an opening at the upper right.
        const qreal endDegrees = 90, sweepDegrees = -250;
        const qreal startDegrees = endDegrees - sweepDegrees;
        const qreal endRadians = qDegreesToRadians(endDegrees);
        const QPointF end(kCentre + radius * std::cos(endRadians), kCentre - radius * std::sin(endRadians));
        const QPointF along(std::sin(endRadians), std::cos(endRadians)); // clockwise on screen
        const QPointF across(along.y(), -along.x());
        const qreal headLength = std::max<qreal>(2.5, radius * 0.7);
        const qreal headHalfWidth = std::max<qreal>(2.25, radius * 0.6);
        QPainterPath arc;
        const QRectF circle(kCentre - radius, kCentre - radius, 2 * radius, 2 * radius);
        arc.arcMoveTo(circle, startDegrees);
        arc.arcTo(circle, startDegrees, sweepDegrees);
        Outline(2, kMotionColour);
        painter.drawPath(arc);
        Fill(kMotionColour);
        painter.drawPolygon(QPolygonF(
            {end + along * headLength, end + across * headHalfWidth, end - across * headHalfWidth}));
        painter.restore();
    }

private:
    // A pen of about `widthUnits`, rounded to whole device pixels.
    void Outline(qreal widthUnits, const QColor& colour = kFrameColour) {
        const qreal devicePixels = std::max<qreal>(1, std::round(widthUnits * devicePixelsPerUnit));
        QPen pen(colour, devicePixels / devicePixelsPerUnit);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
    }

    void Fill(const QColor& colour) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
    }

    void TurnAboutCentre(qreal degrees) {
        painter.translate(kCentre, kCentre);
        painter.rotate(degrees);
        painter.translate(-kCentre, -kCentre);
    }

    QPainter& painter;
    qreal devicePixelsPerUnit;
};

void DrawShape(IconPainter& icon, const EffectShape& shape) {
    icon.Backing();
    if (shape.zoom != Zoom::None) icon.Corners(shape.zoom);
    if (shape.drift != Drift::None) {
        icon.Arrow(shape.drift);
    } else if (shape.turn != Turn::None) {
        icon.CurvedArrow(shape.turn, shape.zoom == Zoom::None ? 4.25 : 3);
    } else if (shape.zoom != Zoom::None) {
        icon.Picture();
    } else {
        icon.StillPhoto();
    }
}

} // namespace

namespace {
constexpr int kCustomCode = 21;
}

QImage EffectIcon(int code, int size, qreal devicePixelRatio) {
    const int pixels = qMax(1, qRound(size * devicePixelRatio));
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    if (code < 0 || (code >= kShapeCount && code != kCustomCode) || size <= 0) return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal unitsToLogical = qreal(size) / kGrid;
    painter.scale(unitsToLogical, unitsToLogical);
    IconPainter icon(painter, pixels / kGrid);
    if (code == kCustomCode) {
        icon.Backing();
        icon.CameraFrames();
        return image;
    }
    DrawShape(icon, kShapes[code]);
    return image;
}
