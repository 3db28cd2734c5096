#pragma once

#include <Graphics/BondLayerData.h>
#include <Graphics/CompositeImpl.h>
#include <Graphics/CompoundLayerData.h>
#include <Graphics/LayerComponent.h>

namespace Graphics {

// Draws every bond whose two atoms are shown: single, double (the second
// line inside the ring or towards the substituents, centred at terminal
// atoms), triple, dashed for "any" and dotted for query bonds; bond ends
// stop at atom labels. After each bond it runs the per-bond components of
// its list 0 ("BOND_DRAWERS").
class BondDrawer : public CompositeImpl<BondDrawer, LayerComponent<CompoundLayerData>>
{
public:
    static std::string componentName() { return "BondDrawer"; }
    BondDrawer();
    void draw(CompoundLayerData& layer) override;

    // The shortest visible stretch of a bond between labels, in pixels
    // (or a third of the bond, when that is longer).
    static constexpr double kMinVisible = 6.0;
    // How far along a->b (0 to 1) the segment leaves the rectangle around
    // a; 0 when a lies outside it or the rectangle is empty.
    static double exitAt(const QRectF& r, const QPointF& a, const QPointF& b);

private:
    void drawBond(CompoundLayerData& layer, const BondPrimitive& bond) const;
};

} // namespace Graphics
