#include <Graphics/BondLayerData.h>

namespace Graphics {

BondLayerData::BondLayerData() : bond(nullptr) {}
BondLayerData::BondLayerData(CompoundLayerData const& compoundLayer) : CompoundLayerData(compoundLayer), bond(nullptr) {}
BondLayerData::~BondLayerData() {}

} // namespace Graphics
