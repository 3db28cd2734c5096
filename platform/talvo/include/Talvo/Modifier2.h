#pragma once

namespace Talvo {

class Compound;
class MetaCompound;

// Builds compounds from meta compounds.
class Modifier2
{
public:
    // A new compound (the caller owns it) with the meta compound's atoms and
    // bonds in their order and the properties they carry. With addHydrogens,
    // every atom's free valences are filled with explicit hydrogens, added
    // after the given atoms. The compound's atoms get "A_XY" positions
    // computed on first read.
    // Throws NexaBase::RuntimeException when a bond names an atom that is not
    // there, joins an atom to itself or repeats another bond.
    static Compound* toCompound(const MetaCompound& meta, bool addHydrogens);
};

} // namespace Talvo
