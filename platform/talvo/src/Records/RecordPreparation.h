#pragma once

// What the build does to a record's RDKit molecule before it makes the
// compound, and the part of it that can find a record unreadable.

#include <vector>

namespace RDKit {
class Bond;
class RWMol;
} // namespace RDKit

namespace Talvo {

class RecordPreparation
{
public:
    // The steps of the build that can find a record unreadable, in the
    // order of the build: the ring bounds, sanitizing (valences, Kekule
    // form, radicals, hydrogens; rings are the plain smallest set, no
    // symmetrisation, found one ring system at a time where the whole
    // molecule would take long; conjugation is not needed) and the bound on
    // atoms with hydrogens. What the build does to a molecule that passed these (ring
    // perception, aromaticity, hybridization, stereochemistry) finds no
    // record unreadable, so the check of a record runs these and nothing
    // more. Takes the molecule as its parser left it (not sanitized).
    // Throws NexaBase::RuntimeException past a bound, and RDKit's own
    // exception where RDKit finds the record unreadable (the caller's
    // guardRDKit turns it into ours).
    static void checkReadable(RDKit::RWMol& mol);
    // Everything the build does to the molecule before it makes the
    // compound: checkReadable, then rings, aromaticity, hybridization and
    // stereochemistry. The Kekule bond orders are taken into orders (by
    // bond index) before aromaticity changes them. Throws as checkReadable.
    static void prepare(RDKit::RWMol& mol, std::vector<int>& orders);
    // The bond's order in the Kekule form: 2 for double, 3 for triple, 1 for
    // every other type.
    static int kekuleOrder(const RDKit::Bond* bond);
};

} // namespace Talvo
