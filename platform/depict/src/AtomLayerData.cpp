/*
 * Copies a compound layer into a per-atom layer with no atom chosen yet.
 */
#include <Graphics/AtomLayerData.h>

namespace Graphics {

AtomLayerData::AtomLayerData() : atom(nullptr) { }
AtomLayerData::AtomLayerData(const CompoundLayerData& compoundLayer)
    : CompoundLayerData(compoundLayer), atom(nullptr)
{ }
AtomLayerData::~AtomLayerData() { }

QFont AtomLayerData::sourceFont()
{
    // A set fontSource decides the font; otherwise atomFont is used.
    return fontSource ? fontSource(*this) : atomFont;
}

} // namespace Graphics
