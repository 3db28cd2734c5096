/*
 * Draws wedge, hashed and wavy stereo bonds with QPainter. Each shape first works out the bond's
 * unit direction and normal, and draws nothing for a bond shorter than 1e-6. Each one saves the
 * painter before changing its pen or brush and restores it afterwards, so the caller's settings
 * stay as they were.
 */
#include "StereoBondShapes.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace Graphics {

namespace {

// Unit vector along a->b and its normal; false for a bond of no length.
bool axes(const QPointF& a, const QPointF& b, QPointF& along, QPointF& normal, double& length)
{
    const QPointF d = b - a;
    length = std::hypot(d.x(), d.y());
    if (length < 1e-6)
        return false;
    along = d / length;
    normal = QPointF(-along.y(), along.x());
    return true;
}

} // namespace

void StereoBondShapes::wedge(
    QPainter& painter, const QPointF& a, const QPointF& b, double halfWidth)
{
    QPointF along, normal;
    double length;
    if (!axes(a, b, along, normal, length))
        return;
    painter.save();
    QPen pen = painter.pen();
    // The outline is kept to at most 1 wide so it adds little to the filled triangle, and mitre
    // joins keep its corners sharp.
    pen.setWidthF(std::min(pen.widthF(), 1.0));
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(pen.color());
    // A triangle with its point at a and a base 2 * halfWidth wide at b.
    painter.drawPolygon(QPolygonF({a, b + normal * halfWidth, b - normal * halfWidth}));
    painter.restore();
}

void StereoBondShapes::hash(QPainter& painter, const QPointF& a, const QPointF& b, double halfWidth)
{
    QPointF along, normal;
    double length;
    if (!axes(a, b, along, normal, length))
        return;
    // About one stroke every three pixels, at least four, the last at b.
    const int strokes = std::max(4, int(length / 3.2));
    painter.save();
    QPen pen = painter.pen();
    pen.setCapStyle(Qt::FlatCap);
    // Strokes are at most length / (2.5 * strokes) wide so gaps stay between them, but never
    // thinner than 1: 32 px with 10 strokes gives 1.28.
    pen.setWidthF(std::max(1.0, std::min(pen.widthF(), length / (2.5 * strokes))));
    painter.setPen(pen);
    for (int k = 1; k <= strokes; ++k) {
        // t runs from 1/strokes to 1, so no stroke is drawn at a and the last one lies at b.
        const double t = double(k) / strokes;
        const QPointF c = a + (b - a) * t;
        // Half-widths of at least 0.8 keep the short strokes near a visible.
        const double w = std::max(0.8, halfWidth * t);
        painter.drawLine(QLineF(c - normal * w, c + normal * w));
    }
    painter.restore();
}

void StereoBondShapes::wavy(QPainter& painter, const QPointF& a, const QPointF& b, double halfWidth)
{
    QPointF along, normal;
    double length;
    if (!axes(a, b, along, normal, length))
        return;
    // Half waves of about the wedge's width, alternating sides.
    const int halves = std::max(4, int(std::lround(length / std::max(2.0, 1.6 * halfWidth))));
    const double step = length / halves;
    QPainterPath path(a);
    for (int k = 0; k < halves; ++k) {
        const QPointF from = a + along * (step * k);
        const QPointF to = from + along * step;
        // Both control points sit 1.3 * halfWidth out, so each half wave peaks at 0.75 of that,
        // about 0.975 * halfWidth.
        const double side = (k % 2 ? -1.0 : 1.0) * halfWidth * 1.3;
        path.cubicTo(from + normal * side, to + normal * side, to);
    }
    painter.save();
    // No brush, so the open path is not filled.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();
}

} // namespace Graphics
