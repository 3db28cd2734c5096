#pragma once

#include <Talvo/PropertyKey.h>

namespace Talvo {

// The atom and bond properties that the structural keys read.
struct KeyPropertySet
{
    PropertyKey isotope; // "A_ISOTOPE": its presence marks an isotope
    PropertyKey formalCharge; // "A_FORMALCHARGE", int
    PropertyKey neighbours; // "A_G_NEIGHBORS", hydrogens included
    PropertyKey ringBond; // "B_RING", bool
    PropertyKey aromaticBond; // "B_AROMATIC", bool
    PropertyKey bondOrder; // "B_BOORD", int
    PropertyKey ringSize; // "A_RINGSIZE", int
    PropertyKey aromaticAtom; // "A_AROMATIC", bool
    PropertyKey nRing; // "A_NRING", read as bool
    PropertyKey in3Ring; // "A_IN3RING" ... "A_IN7RING", bool
    PropertyKey in4Ring;
    PropertyKey in5Ring;
    PropertyKey in6Ring;
    PropertyKey in7Ring;
};

} // namespace Talvo
