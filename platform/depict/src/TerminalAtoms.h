#pragma once

namespace Graphics {

class CompoundPrimitive;

// A terminal atom (one neighbour other than hydrogen) that a layout puts on
// a bond it is not part of, or on another atom, hides there: the bond runs
// through its label or its label covers the other atom, and the drawing
// reads as another structure (a chlorine of a metal complex on the metal's
// carbene bond reads as a carbon-chlorine bond). Such an atom is turned
// about its neighbour, with its hydrogens, to the nearest direction where
// it stands clear. It stays in the gap between its neighbour's other
// bonds and on its side of each double bond there, so that the order of
// the bonds around a stereocentre and the geometry of a double bond stay
// as laid out.
class TerminalAtoms
{
public:
    // Closer than this share of the mean bond to a bond or an atom, an atom
    // is hidden.
    static constexpr double Hidden = 0.3;
    // A turned atom stands at least this far from every bond and atom
    // where its gap allows; else as far as the gap allows.
    static constexpr double Clear = 0.5;

    static void turnOffBonds(CompoundPrimitive& prim);
};

} // namespace Graphics
