#pragma once

#include <cstdint>
#include <vector>

namespace NexaBase {
class Any;
}

namespace Talvo {

class Atom;
class Compound;
struct KeyPropertySet;

// Numbers of an atom's neighbours by element class; hydrogens are atoms of
// the compound and are counted like any other neighbour.
struct NeighbourCounts
{
    unsigned all = 0;
    unsigned H = 0;
    unsigned C = 0;
    unsigned N = 0;
    unsigned O = 0;
    unsigned S = 0;
    unsigned Q = 0; // neither C nor H
    unsigned heavy = 0; // not H
    unsigned halogen = 0; // F, Cl, Br, I
};

// One atom of the compound with every property the keys read, taken once.
struct KeyAtom
{
    int z = 0;
    int charge = 0;
    int ringSize = 0;
    bool isotope = false;
    bool inRing = false;
    bool aromatic = false;
    bool in3Ring = false;
    bool in4Ring = false;
    bool in5Ring = false;
    bool in6Ring = false;
    NeighbourCounts nb;
    std::uint32_t firstNb = 0; // range of this atom in KeyAtoms::neighbours
    std::uint32_t endNb = 0;

    bool isH() const { return z == 1; }
    bool isC() const { return z == 6; }
    bool isN() const { return z == 7; }
    bool isO() const { return z == 8; }
    bool isP() const { return z == 15; }
    bool isS() const { return z == 16; }
    bool heavy() const { return z != 1; }
    bool isQ() const { return z != 1 && z != 6; }
    bool halogen() const { return z == 9 || z == 17 || z == 35 || z == 53; }
};

// One bond with its order (the Kekule order for aromatic bonds), ring and
// aromatic flags.
struct KeyBond
{
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    int order = 0;
    bool ring = false;
    bool aromatic = false;
    // Bonds that lie on a cycle of heavy atoms (no bridge of the heavy-atom
    // graph); only those can carry a walk that returns to its start.
    bool onHeavyCycle = false;

    bool dbl() const { return order == 2 || aromatic; }
};

// An entry of an atom's neighbour list: the neighbour and the bond to it.
struct KeyNeighbour
{
    std::uint32_t atom;
    std::uint32_t bond;
};

// A compact, read-only view of a compound for the structural keys: atoms with
// their properties, neighbour lists and bonds, each read once through the
// compound's typed values. Charge normalisation writes back to the compound
// it was built from.
class KeyAtoms
{
public:
    KeyAtoms(Compound& compound, const KeyPropertySet& keys);

    const std::vector<KeyAtom>& atoms() const { return mAtoms; }
    const KeyAtom& atom(std::uint32_t i) const { return mAtoms[i]; }
    const KeyBond& bond(std::uint32_t b) const { return mBonds[b]; }
    const KeyNeighbour* beginNb(std::uint32_t i) const
    {
        return mNeighbours.data() + mAtoms[i].firstNb;
    }
    const KeyNeighbour* endNb(std::uint32_t i) const
    {
        return mNeighbours.data() + mAtoms[i].endNb;
    }
    std::size_t size() const { return mAtoms.size(); }

    // Reads an S(+)-O(-) or P(+)-O(-) single bond as a double bond between
    // neutral atoms, bond by bond in the compound's bond order. The changed
    // charges and orders are written to the compound's stored properties too.
    void normaliseCharges();

    // The atom's "A_IN7RING", read on request: only the extended bits need it.
    bool in7Ring(std::uint32_t i) const;

private:
    void readAtoms();
    void readBonds();
    void readNeighbours();
    void findHeavyCycles();
    void chargeBond(KeyBond& bond, std::uint32_t plus, std::uint32_t minus, std::uint32_t b);

    Compound& mCompound;
    const KeyPropertySet& mKeys;
    std::vector<KeyAtom> mAtoms;
    std::vector<KeyBond> mBonds;
    std::vector<KeyNeighbour> mNeighbours;
    std::vector<Atom*> mAtomObjects;
    std::vector<NexaBase::Any*> mCharges; // stored "A_FORMALCHARGE" per atom
    std::vector<NexaBase::Any*> mOrders; // stored "B_BOORD" per bond
};

} // namespace Talvo
