#pragma once

// Branched centres (four phenyls on two carbons, metal complexes) can come
// out of the depictor with whole rings on top of each other, which reads as
// a different, fused structure: this finds such layouts and moves their
// parts apart about their rotatable bonds.

#include <vector>

namespace RDKit {
class Conformer;
class ROMol;
} // namespace RDKit

namespace Talvo {

class PiledParts
{
public:
    // Whether two atoms of the molecule's layout lie closer than a tenth of
    // the bond length (the depictor's layouts keep atoms a bond length
    // apart).
    static bool piledUp(const RDKit::ROMol& mol);
    // Moves, one at a time, the side of a rotatable bond that lowers the
    // crowding most (mirrored across the bond or turned a little about it),
    // until no move helps. Molecules of more than 300 atoms are left as
    // they are.
    static void unpile(RDKit::ROMol& mol);

private:
    // The smaller side of a rotatable bond: the atoms beyond `to` as seen
    // from `from`, or the atoms on the side of `from` where they are fewer.
    struct Side
    {
        unsigned from;
        unsigned to;
        std::vector<unsigned> atoms;
    };
    static std::vector<Side> smallerSides(const RDKit::ROMol& mol);
    // Pairs of atoms closer than half a bond length, weighted by how close.
    static double crowding(const RDKit::Conformer& conf, unsigned n);
    // Move `move` of a side: 0 mirrors it across its bond, the others turn
    // it about the bond's near atom.
    static void apply(RDKit::Conformer& conf, const Side& side, int move);
};

} // namespace Talvo
