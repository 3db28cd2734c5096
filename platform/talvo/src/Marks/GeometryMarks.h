#pragma once

// How a drawing shows the geometry of its double bonds: a geometry the
// record leaves open or states and the drawing cannot show is marked as
// unknown, by a wavy bond to a substituent (WavyGeometryBonds), unless the
// bond's rings fix it.

#include <Talvo/StereoMark.h>

#include <vector>

namespace Talvo {

class Compound;
class SigmaSys;

class GeometryMarks
{
public:
    using Mark = StereoMark;
    using Style = StereoMark::Style;

    // What the drawing shows: the hydrogens it hides, and the double bonds
    // whose geometry their rings fix.
    struct Shown
    {
        const std::vector<char>& hidden;
        const std::vector<char>& ringFixed;
    };

    // The double bonds whose geometry their rings fix (RingGeometry): they
    // have no other geometry to show, so they never get a wavy bond.
    static std::vector<char> ringFixedGeometry(const Compound& c);

    // Whether a double bond might show a geometry the record leaves open.
    static bool anyOpenGeometry(const Compound& c, const Shown& shown);

    // Unknown geometry as a wavy bond from the double bond to a substituent.
    // A double bond whose rings fix its geometry and whose geometry the
    // record does not state has none to leave open: it stays plain. A
    // stated geometry the layout could not draw is shown as unknown, never
    // as the other isomer, whatever its rings.
    static void wavyForUnknownGeometry(
        const Compound& c, std::vector<Mark>& marks, const Shown& shown);

    // A geometry the computed layout could not keep (a trans double bond
    // in a ring the depictor draws as a regular polygon) is shown as
    // unknown rather than drawn the other way round.
    static void unknownWhereLayoutTurned(const Compound& c, std::vector<Mark>& marks);

    // Double bonds the drawn positions give a geometry that the record
    // leaves open are shown as of unknown geometry; so are cumulenes of an
    // odd number of double bonds, whose geometry RDKit does not perceive.
    static void unknownWhereLayoutDecides(
        const Compound& c, std::vector<Mark>& marks, const std::vector<char>& hidden);

private:
    // 1 when the two reference neighbours of a double bond lie on one side
    // at the drawn positions, 0 on opposite sides, -1 when one lies on the
    // bond's line.
    static int drawnCis(const SigmaSys& b);

    // Whether a double bond might show a geometry the record does not give:
    // open, not aromatic, and drawn so that it shows one.
    static bool openGeometryCandidate(const SigmaSys& b, const Shown& shown);

    // Cis or trans as the record states it.
    static bool statedGeometry(const SigmaSys& b);

    // Whether a drawn double bond states a geometry: one the record states
    // or its rings do not fix, a shown neighbour at each end.
    static bool showsGeometry(const SigmaSys& b, const Shown& shown);
};

} // namespace Talvo
