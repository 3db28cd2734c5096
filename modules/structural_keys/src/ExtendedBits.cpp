#include "ExtendedBits.h"

#include <cmath>

namespace Talvo {

ExtendedBits::ExtendedBits(const KeyAtoms& atoms, unsigned knownElements, std::string& bits)
    : mAtoms(atoms),
      mKnownElements(knownElements),
      mBits(bits),
      mElementCounts(knownElements + 1, 0)
{ }

unsigned ExtendedBits::elementPositions(unsigned z)
{
    switch (z) {
    case 5:
    case 35:
    case 53:
        return 4;
    case 7:
    case 8:
        return 6;
    case 9:
    case 15:
    case 16:
    case 17:
        return 5;
    case 14:
        return 7;
    case 3:
    case 4:
    case 11:
    case 12:
    case 13:
    case 55:
    case 56:
    case 87:
    case 88:
    case 92:
        return 1;
    default:
        break;
    }
    if ((19 <= z && z <= 34) || (37 <= z && z <= 52) || (72 <= z && z <= 85))
        return 1;
    return 0;
}

// One count per atomic number, hydrogens included. An atomic number beyond
// the library's known elements has no count and is skipped.
void ExtendedBits::countElements()
{
    for (const KeyAtom& a : mAtoms.atoms())
        if (a.z >= 0 && static_cast<unsigned>(a.z) <= mKnownElements)
            ++mElementCounts[a.z];
}

// Ring atoms per ring size from the atoms' ring flags, hydrogens skipped;
// the total of all flags set is the ring membership count.
void ExtendedBits::countRingAtoms()
{
    for (std::uint32_t i = 0; i < mAtoms.size(); ++i) {
        const KeyAtom& a = mAtoms.atom(i);
        if (a.isH())
            continue;
        const bool inRing[8] = {
            false, false, false, a.in3Ring, a.in4Ring, a.in5Ring, a.in6Ring, mAtoms.in7Ring(i)};
        for (unsigned n = 3; n <= 7; ++n) {
            if (!inRing[n])
                continue;
            ++mRingSizeCounts[n];
            ++mRingFlagTotal;
        }
    }
}

void ExtendedBits::compute(double complexity)
{
    Cursor at(mBits);
    const auto elementCount = [&](unsigned z) {
        return z <= mKnownElements ? mElementCounts[z] : 0u;
    };

    countElements();
    for (unsigned z : {1u, 6u})
        for (unsigned threshold : {3u, 6u, 12u, 18u, 24u, 30u, 36u})
            at.put(elementCount(z) >= threshold);

    for (unsigned z = 1; z <= mKnownElements; ++z)
        for (unsigned k = 0; k < elementPositions(z); ++k)
            at.put(elementCount(z) >= (1u << k));

    countRingAtoms();
    const unsigned ringThresholds[8] = {0, 0, 0, 2, 2, 5, 5, 3};
    for (unsigned n = 3; n <= 7; ++n) {
        const unsigned rings = mRingSizeCounts[n] / n;
        for (unsigned k = 1; k <= ringThresholds[n]; ++k)
            at.put(rings >= k);
    }

    for (unsigned i = 0; i < 10; ++i)
        at.put(mRingFlagTotal + i >= 3 * (i + 1));

    // A complexity that is not a number compares false and sets nothing.
    for (int n = 3; n <= 8; ++n)
        at.put(complexity >= std::exp(n));
}

} // namespace Talvo
