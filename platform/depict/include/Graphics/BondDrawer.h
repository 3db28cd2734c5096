#pragma once

#include <Graphics/BondLayerData.h>
#include <Graphics/CompositeImpl.h>
#include <Graphics/CompoundLayerData.h>
#include <Graphics/LayerComponent.h>

#include <QLineF>

#include <vector>

namespace Graphics {

// Draws every bond whose two atoms are shown: single, double (the second
// line inside the ring or towards the substituents, centred at terminal
// atoms), triple, dashed for "any" and dotted for query bonds; wedges and
// hashes widening from their first atom, wavy single and crossed double
// bonds for an unknown configuration or geometry; every line
// stops at the labels of its atoms and leaves a gap where it passes the
// label of another atom. After each bond it runs the per-bond components of
// its list 0 ("BOND_DRAWERS").
class BondDrawer : public CompositeImpl<BondDrawer, LayerComponent<CompoundLayerData>>
{
public:
    static std::string componentName() { return "BondDrawer"; }
    BondDrawer();
    void draw(CompoundLayerData& layer) override;

    // The shortest visible stretch of a bond between labels, in pixels
    // (or a third of the bond, when that is longer).
    static constexpr double MinVisible = 6.0;
    // The stretch of a line of that length that shows clear of its labels:
    // a third of it, and at least MinVisible pixels; with labels at the
    // smallest size (cells too small for readable ones) at least 3 pixels.
    static double visibleStretch(double length, int fontPixels);
    // How far along a->b (0 to 1) the segment leaves the rectangle around
    // a; 0 when the segment's first half misses it or it is empty.
    static double exitAt(const QRectF& r, const QPointF& a, const QPointF& b);
    // The stretch [t0, t1] of a->b (parameters 0 to 1) inside r; false when
    // the segment misses r.
    static bool inside(const QRectF& r, const QPointF& a, const QPointF& b, double& t0, double& t1);

    // The widest line drawn, in pixels.
    static constexpr double MaxLineWidth = 2.0;
    // The distance between the lines of a double or triple bond: a share
    // of the bond, at most MaxLineGap pixels, so that the lines of a long
    // bond still read as one bond.
    static constexpr double MaxLineGap = 7.0;
    static double lineGap(double bondLength);
    // The lines of a bond on the painter, before they are cut at labels.
    static std::vector<QLineF> lines(const CompoundLayerData& layer, const BondPrimitive& bond);
    // How many pixels the bond's most cut line lacks of its visible stretch
    // clear of its own labels (0 or less when every line keeps it).
    static double shortfall(const CompoundLayerData& layer, const BondPrimitive& bond);

private:
    void drawBond(
        CompoundLayerData& layer, const BondPrimitive& bond, const class LabelGrid& labels) const;
};

} // namespace Graphics
