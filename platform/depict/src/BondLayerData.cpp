/*
 * Copies a compound layer into a per-bond layer with no bond chosen yet.
 */
#include <Graphics/BondLayerData.h>

namespace Graphics {

BondLayerData::BondLayerData() : bond(nullptr) { }
BondLayerData::BondLayerData(const CompoundLayerData& compoundLayer)
    : CompoundLayerData(compoundLayer), bond(nullptr)
{ }
BondLayerData::~BondLayerData() { }

} // namespace Graphics
