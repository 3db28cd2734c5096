#pragma once

#include <Graphics/AtomLayerData.h>
#include <Graphics/CompositeImpl.h>
#include <Graphics/CompoundLayerData.h>
#include <Graphics/LayerComponent.h>

namespace Graphics {

// Draws the label of every shown atom that needs one, in its element's
// colour, with the font of attribute 0 ("FONT"); after each atom it runs
// the per-atom components of its list 0 ("ATOM_DRAWERS").
class AtomDrawer : public CompositeImpl<AtomDrawer, LayerComponent<CompoundLayerData>>
{
public:
    static std::string componentName() { return "AtomDrawer"; }
    AtomDrawer();
    void draw(CompoundLayerData& layer) override;
};

} // namespace Graphics
