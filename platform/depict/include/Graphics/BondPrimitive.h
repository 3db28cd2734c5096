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

    BondPrimitive();
    ~BondPrimitive() override;

    unsigned index;
    unsigned first;
    unsigned second;
    int type;
    // Right, Centred, Left, or Unknown to let the drawer decide from the
    // neighbours.
    int side;
    std::string text;
};

} // namespace Graphics
