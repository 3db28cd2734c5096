#pragma once

#include <Graphics/ComponentImpl.h>
#include <Graphics/HydrogenVisible.h>

namespace Graphics {

// The grid's own hydrogen rule: hydrogens stay on their neighbour's label
// (OH, NH2) or unwritten on carbon, except those a chemist must see as
// atoms: isotope-labelled or charged hydrogens, hydrogens without a
// neighbour or bonded only to hydrogens (H2), and bridging hydrogens.
class DefaultHydrogenVisible : public ComponentImpl<DefaultHydrogenVisible, HydrogenVisible>
{
public:
    static std::string componentName() { return "DefaultHydrogenVisible"; }
    void visible(CompoundLayerData& layer) override;
};

} // namespace Graphics
