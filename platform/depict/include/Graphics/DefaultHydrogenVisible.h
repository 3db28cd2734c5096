#pragma once

#include <Graphics/ComponentImpl.h>
#include <Graphics/AtomPrimitive.h>
#include <Graphics/HydrogenVisible.h>

#include <vector>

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
    // Whether the rule shows atom i, given each atom's neighbours.
    static bool shows(const std::vector<AtomPrimitive>& atoms,
        const std::vector<std::vector<unsigned>>& neighbours, unsigned i);
};

} // namespace Graphics
