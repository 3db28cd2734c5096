#pragma once

#include <Graphics/Component.h>

#include <string>
#include <typeinfo>

namespace Graphics {

class CompoundLayerData;

// Decides which hydrogen atoms of a cell are drawn: visible() sets the
// hydrogen visibility bits of the layer; hydrogens whose bit stays clear
// are left out of the drawing and counted on their neighbour's label.
class HydrogenVisible : public Component
{
public:
    const std::type_info& base_type() const override { return typeid(HydrogenVisible); }
    std::string attribute_names_base() const override { return std::string(); }
    virtual void visible(CompoundLayerData& layer) = 0;
};

} // namespace Graphics
