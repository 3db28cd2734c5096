#pragma once

// The library's own properties. The property manager interns them first,
// in this order, so that their key ids equal these numbers and objects find
// their values by direct indexing.

namespace Talvo {
namespace Builtin {

enum Id : unsigned {
    A_ISOTOPE,
    A_FORMALCHARGE,
    A_G_NEIGHBORS,
    A_AROMATIC,
    A_NRING,
    A_RINGSIZE,
    A_IN3RING,
    A_IN4RING,
    A_IN5RING,
    A_IN6RING,
    A_IN7RING,
    B_BOORD,
    B_AROMATIC,
    B_RING,
    M_G_SSSR,
    M_G_FRAGMENTS,
    M_COMPLEXITY,
    A_XY,
    M_NAME,
    Count
};

inline const char* const Names[Count] = {"A_ISOTOPE", "A_FORMALCHARGE", "A_G_NEIGHBORS",
    "A_AROMATIC", "A_NRING", "A_RINGSIZE", "A_IN3RING", "A_IN4RING", "A_IN5RING", "A_IN6RING",
    "A_IN7RING", "B_BOORD", "B_AROMATIC", "B_RING", "M_G_SSSR", "M_G_FRAGMENTS", "M_COMPLEXITY",
    "A_XY", "M_NAME"};

} // namespace Builtin

class PropertyKey;
// The key of one of the library's own properties.
PropertyKey builtinKey(Builtin::Id id);
} // namespace Talvo
