#pragma once

#include <vector>

namespace Talvo {

// Which ring double bonds have their E/Z geometry fixed by the rings they
// lie in, so that a drawing of one whose geometry the record leaves open
// has no other geometry to show and needs no wavy "unknown geometry" bond
// for it. The rule is about bonds of open geometry only: a geometry the
// record states is drawn as stated whatever this says (strained isomers
// such as (1Z,5E)-cycloocta-1,5-diene exist). A double bond has two geometries only
// where the ring can span a trans double bond; it is fixed (cis, or as the
// ring holds it) when
//
// 1. it is aromatic, or lies in a ring of fewer than 8 atoms (any ring,
//    through a metal too: a chelate ring holds its bonds like any other).
//    trans-Cyclooctene is the smallest trans cycloalkene that keeps; a trans
//    double bond in a seven-membered or smaller ring twists back at once;
// 2. it lies in an eight-membered ring that holds another multiple or
//    aromatic bond: the trans bond needs the six other atoms of the ring as
//    a bridge of flexible sp3 atoms, and a second planar unit (the second
//    bond of cyclooctadiene, those of cyclooctatetraene, a fused benzene)
//    leaves no room for it;
// 3. it lies in a conjugated ring that is aromatic by Hueckel's rule: every
//    atom of the ring takes part in one pi system (a multiple bond, or a
//    lone pair or empty p orbital of a heteroatom or charged carbon) and the
//    ring holds 4n+2 pi electrons. That pi system holds the ring planar
//    with each bond's geometry its own: the aromatic annulenes ([14],
//    [18]) and the macrocycle of porphyrins and their kin, however a metal
//    in them is bonded, whatever aromaticity model did not perceive them.
//    Conjugated rings searched are those of up to 30 atoms.
//
// Larger rings without these keep both geometries: cyclooctene,
// cyclononene and larger cycloalkenes, macrocyclic lactones, enones and
// polyenes with saturated atoms in the ring, the antiaromatic 4n annulenes
// (non-planar, known as several configurational isomers).
class RingGeometry
{
public:
    struct Atom
    {
        int atomicNumber = 6;
        int charge = 0;
    };
    struct Bond
    {
        unsigned first = 0;
        unsigned second = 0;
        int order = 1; // 1, 2 or 3; the Kekule order of an aromatic bond
        bool aromatic = false;
        bool ring = false;
    };

    // One flag per bond: true for a double bond whose geometry its rings
    // fix; false for every other bond. Bonds that name atoms past the end
    // of atoms give no flags (all false).
    static std::vector<char> fixedByRing(
        const std::vector<Bond>& bonds, const std::vector<Atom>& atoms);
};

} // namespace Talvo
