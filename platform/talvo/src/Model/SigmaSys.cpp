/*
 * Models a bond between two atoms of a compound, with a clamped order and a flag for aromaticity.
 * It supplies its own properties on request, storing each computed value. Aromaticity and ring
 * membership are read only after compound-wide perception has run, since that perception sets
 * mAromatic and mRing.
 */
#include <Talvo/SigmaSys.h>

#include <Talvo/Atom.h>

#include "Properties/BuiltinProperty.h"

#include <NexaBase/RuntimeException.h>
#include <NexaBase/ScalarAny.h>

namespace Talvo {

SigmaSys::SigmaSys(Compound* compound, const ChemObj* whole, unsigned index, Atom* first,
    Atom* second, int order, bool aromatic)
    : ChemObj(whole),
      mCompound(compound),
      mIndex(index),
      mFirst(first),
      mSecond(second),
      mOrder(order >= 1 && order <= 3 ? order : 1),
      mAromatic(aromatic)
{ }

Atom& SigmaSys::otherAtom(const Atom& atom) const
{
    // Matches by address; an atom not in the bond throws.
    if (&atom == mFirst)
        return *mSecond;
    if (&atom == mSecond)
        return *mFirst;
    throw NexaBase::RuntimeException("Atom " + std::to_string(atom.index()) +
        " is not an atom of bond " + std::to_string(mIndex));
}

bool SigmaSys::computeOwnProperty(const PropertyKey& key) const
{
    using namespace Builtin;
    // Keys not handled here give false and store nothing.
    switch (key.id()) {
    case B_BOORD:
        store(key.id(), new NexaBase::ScalarAny<int>(mOrder));
        return true;
    case B_AROMATIC:
        // Perception must run first; otherwise mAromatic and mRing would still hold their values
        // from before perception.
        requireWholeWork(WholeWork::Perception);
        store(key.id(), new NexaBase::ScalarAny<bool>(mAromatic));
        return true;
    case B_RING:
        requireWholeWork(WholeWork::Perception);
        store(key.id(), new NexaBase::ScalarAny<bool>(mRing));
        return true;
    default:
        return false;
    }
}

} // namespace Talvo
