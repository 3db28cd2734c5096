#pragma once

#include <Graphics/AtomLayerData.h>
#include <Graphics/ComponentImpl.h>
#include <Graphics/FontComponent.h>

namespace Graphics {

// The label font of an atom: the font the layer's font source gives.
class AtomCompoundFont : public ComponentImpl<AtomCompoundFont, FontComponent<AtomLayerData>>
{
public:
    static std::string componentName() { return "AtomCompoundFont"; }
    QFont font(AtomLayerData& layer) override { return layer.sourceFont(); }
};

} // namespace Graphics
