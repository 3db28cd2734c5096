#pragma once

#include "KeyAtoms.h"

#include <cstdint>
#include <string>

namespace Talvo {

// The 166 structural keys over a compound's atoms: the atom tests of the
// per-atom pass, the counters that grow in it, and the keys read after it.
// Key k is character k - 1 of the result text.
class StructuralKeys
{
public:
    StructuralKeys(const KeyAtoms& atoms, std::string& bits);

    // Runs every atom test on every atom, in atom order.
    void atomPass();

    // The counting keys; then key 125 from the number of aromatic rings and
    // key 166 from the number of fragments.
    void afterPass(unsigned aromaticRings, unsigned fragments);

private:
    // A neighbour of the atom under test together with the bond to it.
    struct Nb
    {
        const KeyAtom& atom;
        const KeyBond& bond;
        std::uint32_t index;
    };

    // Counters of the counting keys, all grown inside the per-atom pass.
    struct Counters
    {
        unsigned ch2ch2Pairs = 0;
        unsigned ringHeteroAtoms = 0;
        unsigned ringToOPairs = 0;
        unsigned qqPairs = 0;
        unsigned qhAtoms = 0;
        unsigned oMultipleBonds = 0;
        unsigned qch2aCarbons = 0;
        unsigned oAtoms = 0;
        unsigned ch3Carbons = 0;
        unsigned nAtoms = 0;
        unsigned sixRingClosures = 0;
    };

    void testAtom(std::uint32_t i);
    void elementKeys(const KeyAtom& a);
    void neighbourKeys(std::uint32_t i, const KeyAtom& a);
    void walkKeys(std::uint32_t i, const KeyAtom& a);
    void ringWalks(std::uint32_t i);

    bool has(unsigned key) const { return mBits[key - 1] == '1'; }
    void key(unsigned key, bool holds)
    {
        if (holds)
            mBits[key - 1] = '1';
    }

    template<class Test>
    bool anyNb(std::uint32_t i, Test test) const;
    template<class Test>
    unsigned countNb(std::uint32_t i, Test test) const;
    // The sum of a number over the neighbours.
    template<class Value>
    unsigned sumNb(std::uint32_t i, Value value) const;
    // H neighbours of n other than its neighbour x.
    unsigned hNbExcept(std::uint32_t n, std::uint32_t x) const;
    bool adjacent(std::uint32_t x, std::uint32_t y) const;

    const KeyAtoms& mAtoms;
    std::string& mBits;
    Counters mCount;
};

} // namespace Talvo
