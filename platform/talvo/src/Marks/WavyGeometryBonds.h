#pragma once

#include <Talvo/StereoMark.h>

#include <vector>

namespace Talvo {

// Shows an unknown or open double-bond geometry the way chemists draw it:
// a wavy single bond from the double bond to one of its substituents, the
// double bond itself drawn plain, never crossed. For the middle bond of a
// cumulene (butatriene) the substituents are those of the chain's ends.
//
// The substituent is a single bond to a shown atom that carries no other
// mark; outside a ring where there is a choice, then not touching another
// double bond of unknown geometry, then not to a stereocentre,
// then to an atom drawn as a skeleton vertex (a wavy line between two
// labels has little room), then the lowest bond index. A bond that also
// touches a double bond whose geometry the drawing shows is taken only for a
// stated geometry the drawing turned round, which must not be left plain (a
// reader takes the neighbour's geometry as unknown too, rather than this
// one as the other isomer). A double bond without such a substituent is left
// plain.
class WavyGeometryBonds
{
public:
    struct Bond
    {
        unsigned first = 0;
        unsigned second = 0;
        int order = 1; // the drawn order
        bool ring = false;
        // A double bond whose drawing states a geometry when drawn plain.
        bool showsGeometry = false;
        // A double bond whose stated geometry the drawing shows the other
        // way round when drawn plain.
        bool turned = false;
    };

    struct Atom
    {
        bool shown = true;
        bool centre = false; // a configured tetrahedral centre
        bool labelled = false; // drawn as a label, not a skeleton vertex
    };

    // The Either mark of a double bond is moved to a substituent; marks of
    // every other bond are left as they are. marks is in bond order, atoms
    // in atom order. Returns the number of double bonds left plain for want
    // of a substituent.
    static unsigned place(const std::vector<Bond>& bonds, const std::vector<Atom>& atoms,
        std::vector<StereoMark>& marks);
};

} // namespace Talvo
