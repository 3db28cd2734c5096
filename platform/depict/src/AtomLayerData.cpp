#include <Graphics/AtomLayerData.h>

namespace Graphics {

AtomLayerData::AtomLayerData() : atom(nullptr) {}
AtomLayerData::AtomLayerData(CompoundLayerData const& compoundLayer) : CompoundLayerData(compoundLayer), atom(nullptr) {}
AtomLayerData::~AtomLayerData() {}

QFont AtomLayerData::sourceFont()
{
    return fontSource ? fontSource(*this) : atomFont;
}

} // namespace Graphics
