#pragma once

#include <Graphics/ComponentImpl.h>
#include <Graphics/CompoundLayerData.h>
#include <Graphics/LayerComponent.h>

namespace Graphics {

// Writes the record's name centred below the drawing, elided to the cell
// and kept clear of the grid's overlay icons (the layer's overlay).
class CompoundNameDrawer
    : public ComponentImpl<CompoundNameDrawer, LayerComponent<CompoundLayerData>>
{
public:
    static std::string componentName() { return "CompoundNameDrawer"; }
    void draw(CompoundLayerData& layer) override;
};

} // namespace Graphics
