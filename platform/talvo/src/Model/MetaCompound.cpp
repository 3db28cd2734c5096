#include <Talvo/MetaCompound.h>

namespace Talvo {

MetaCompound::MetaCompound() { }

MetaCompound::~MetaCompound()
{
    // Pi systems refer to atoms by position: they go first, then the bonds.
    piSystems.clear();
    bonds.clear();
    atoms.clear();
}

} // namespace Talvo
