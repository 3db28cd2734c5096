#pragma once

namespace RDKit {
class RWMol;
}

namespace Talvo {

// A layout that draws the stated geometry of ring double bonds the way
// chemists draw them: the depictor draws every ring as a regular polygon, in
// which a ring double bond can only be cis, and CoordGen does the same below
// nine atoms. Here one ring of eight or more atoms that holds a stated ring
// double bond the current layout draws the other way round is drawn as a
// polygon of even bonds that turns back at one end of each trans bond (a
// re-entrant ring, as (E)-cyclooctene and humulene are drawn), every other
// stated ring geometry of that ring kept too, and the depictor lays out the
// rest of the molecule around it.
//
// Each way of turning the ring (which end of each trans bond turns back,
// whether a cis pair turns back with its neighbours) is closed with the
// least change of its angles; the one with its angles nearest 120 degrees
// whose atoms keep a bond apart and whose bonds do not cross is drawn.
class StatedRingLayout
{
public:
    // Lays out the molecule's first conformer anew as above. The molecule's
    // stated geometries are those its double bonds carry (STEREOCIS or
    // STEREOTRANS with their stereo atoms), its rings those RDKit found.
    // False, with the conformer unchanged, where no ring of eight or more
    // atoms holds such a bond drawn the other way round, or no polygon
    // keeps them.
    static bool layOut(RDKit::RWMol& mol);
};

} // namespace Talvo
