#pragma once

namespace Talvo {

// How one bond of a 2D drawing shows the compound's stereochemistry (the
// marks StereoMarks chooses, one per bond).
struct StereoMark
{
    enum class Style { Plain, Wedge, Hash, Either };
    Style style = Style::Plain;
    // Atom index at the narrow end of a Wedge or Hash (the
    // stereocentre), of a wavy bond for a double bond's geometry (the
    // double bond's atom), at the bond's first atom otherwise.
    unsigned narrow = 0;
};

} // namespace Talvo
