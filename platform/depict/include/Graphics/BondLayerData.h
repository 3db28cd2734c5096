#pragma once

#include <Graphics/CompoundLayerData.h>

namespace Graphics {

class BondPrimitive;

// The layer of one bond: the compound's layer with the bond being drawn.
class BondLayerData : public CompoundLayerData
{
public:
    BondLayerData();
    explicit BondLayerData(const CompoundLayerData& compoundLayer);
    ~BondLayerData() override;

    const BondPrimitive* bond;
};

} // namespace Graphics
