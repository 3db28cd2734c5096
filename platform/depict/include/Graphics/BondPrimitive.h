#pragma once

#include <Graphics/Primitive.h>

#include <string>

namespace Graphics {

// One bond of a compound primitive between two of its atom primitives.
class BondPrimitive : public Primitive
{
public:
    // Type codes.
    enum { Single = 0, Double = 1, Triple = 4, Any = 11, Query = 12 };
    // Where the second line of a double bond goes, seen from the first atom
    // towards the second.
    enum { Right = -1, Centred = 0, Left = 1, Unknown = 2 };
    // How a bond shows stereochemistry. Wedge (filled) and Hash (hashed
    // wedge) widen from the first atom, the stereocentre, towards the
    // second. Either is a wavy single bond: unknown configuration at the
    // first atom, or unknown geometry of the double bond at the first atom.
    // On a double bond (which the compound generator never marks) it is
    // drawn crossed.
    enum StereoStyle { Plain = 0, Wedge = 1, Hash = 2, Either = 3 };

    BondPrimitive();
    ~BondPrimitive() override;

    unsigned index;
    unsigned first;
    unsigned second;
    int type;
    // Right, Centred, Left, or Unknown to let the drawer decide from the
    // neighbours.
    int side;
    // A StereoStyle.
    int stereo;
    std::string text;
};

} // namespace Graphics
