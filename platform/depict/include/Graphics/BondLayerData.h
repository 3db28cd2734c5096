#ifndef GRAPHICS_BONDLAYERDATA_H
#define GRAPHICS_BONDLAYERDATA_H

#include <Graphics/CompoundLayerData.h>

namespace Graphics {

class BondPrimitive;

// The layer of one bond: the compound's layer with the bond being drawn.
class BondLayerData : public CompoundLayerData {
public:
    BondLayerData();
    explicit BondLayerData(CompoundLayerData const& compoundLayer);
    ~BondLayerData() override;

    BondPrimitive const* bond;
};

} // namespace Graphics

#endif
