#pragma once

#include <Graphics/ComponentImpl.h>
#include <Graphics/CompoundLayerData.h>
#include <Graphics/LayerComponent.h>

namespace Graphics {

// Fills the cell of a selected record with a light tint of the palette's
// highlight colour and frames it.
class CompoundSelectionDrawer
    : public ComponentImpl<CompoundSelectionDrawer, LayerComponent<CompoundLayerData>>
{
public:
    static std::string componentName() { return "CompoundSelectionDrawer"; }
    void draw(CompoundLayerData& layer) override;
};

} // namespace Graphics
