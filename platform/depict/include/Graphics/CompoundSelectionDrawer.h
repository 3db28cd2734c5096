#pragma once

#include <Graphics/ComponentImpl.h>
#include <Graphics/CompoundLayerData.h>
#include <Graphics/LayerComponent.h>

namespace Graphics {

// Lays a translucent tint of the palette's highlight colour over the cell
// of a selected record and frames it; what earlier drawers painted there
// (matched atoms, for one) shows through.
class CompoundSelectionDrawer
    : public ComponentImpl<CompoundSelectionDrawer, LayerComponent<CompoundLayerData>>
{
public:
    static std::string componentName() { return "CompoundSelectionDrawer"; }
    void draw(CompoundLayerData& layer) override;
};

} // namespace Graphics
