#pragma once

#include <Graphics/BondLayerData.h>
#include <Graphics/ComponentImpl.h>
#include <Graphics/LayerComponent.h>

namespace Graphics {

// Marks a bond annotated as aromatic (not negated) with a grey stroke over
// the middle half of the bond.
class CSRMLAromaticBondDrawer
    : public ComponentImpl<CSRMLAromaticBondDrawer, LayerComponent<BondLayerData>>
{
public:
    static std::string componentName() { return "CSRMLAromaticBondDrawer"; }
    void draw(BondLayerData& layer) override;
};

} // namespace Graphics
