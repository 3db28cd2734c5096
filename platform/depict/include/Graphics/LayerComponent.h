#pragma once

#include <Graphics/Component.h>

#include <string>
#include <typeinfo>

namespace Graphics {

// A component that draws one layer: the compound (CompoundLayerData), one
// atom (AtomLayerData) or one bond (BondLayerData) of a cell.
template<class L>
class LayerComponent : public Component
{
public:
    const std::type_info& base_type() const override { return typeid(LayerComponent<L>); }
    std::string attribute_names_base() const override { return std::string(); }
    virtual void draw(L& layer) = 0;
};

} // namespace Graphics
