#pragma once

#include <Graphics/ComponentImpl.h>
#include <Graphics/HydrogenVisible.h>

namespace Graphics {

// The hydrogen rule of subgraph drawings. Every hydrogen of a subgraph is
// part of its pattern, so one on a carbon is drawn as an atom (an aldehyde's
// H-C=O must not look like a bare carbonyl); the others follow the grid's
// own rule and sit on their neighbour's label (OH, NH2).
class CSRMLSubgraphHydrogenVisible
    : public ComponentImpl<CSRMLSubgraphHydrogenVisible, HydrogenVisible>
{
public:
    static std::string componentName() { return "CSRMLSubgraphHydrogenVisible"; }
    void visible(CompoundLayerData& layer) override;
};

} // namespace Graphics
