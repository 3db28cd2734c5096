#pragma once

#include "KeyAtoms.h"

#include <string>
#include <vector>

namespace Talvo {

// Positions 166 to 319 of the extended key text: element counts, ring atoms
// per ring size, ring memberships and the molecular complexity, each against
// rising thresholds.
class ExtendedBits
{
public:
    // knownElements: the highest atomic number the chemistry library knows.
    ExtendedBits(const KeyAtoms& atoms, unsigned knownElements, std::string& bits);

    void compute(double complexity);

    // How many positions an element of the element table gets (thresholds 1,
    // 2, 4, ...); 0 for an element that is not taken.
    static unsigned elementPositions(unsigned z);

private:
    // Hands out the positions one after the other, from position 166 on.
    class Cursor
    {
    public:
        explicit Cursor(std::string& bits) : mBits(bits) { }
        void put(bool holds)
        {
            if (mNext < mBits.size() && holds)
                mBits[mNext] = '1';
            ++mNext;
        }

    private:
        std::string& mBits;
        std::size_t mNext = 166;
    };

    void countElements();
    void countRingAtoms();

    const KeyAtoms& mAtoms;
    const unsigned mKnownElements;
    std::string& mBits;
    std::vector<unsigned> mElementCounts;
    unsigned mRingSizeCounts[8] = {};
    unsigned mRingFlagTotal = 0;
};

} // namespace Talvo
