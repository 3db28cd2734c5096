#pragma once

#include <QPointF>

class QPainter;

namespace Graphics {

// The shapes of stereo bonds on the painter, from a (the stereocentre) to
// b, in the painter's pen colour. halfWidth is half the width of the wide
// end of a wedge; the wavy line swings that far to either side.
class StereoBondShapes
{
public:
    // A filled wedge, a point at a.
    static void wedge(QPainter& painter, const QPointF& a, const QPointF& b, double halfWidth);
    // Strokes across the bond, widening from a to b.
    static void hash(QPainter& painter, const QPointF& a, const QPointF& b, double halfWidth);
    // A wavy line along the bond.
    static void wavy(QPainter& painter, const QPointF& a, const QPointF& b, double halfWidth);
};

} // namespace Graphics
