#include <Talvo/StereoMarks.h>

#include <Talvo/Compound.h>

#include "Marks/CentreWedges.h"
#include "Marks/GeometryMarks.h"
#include "Marks/ShownHydrogens.h"
#include "Toolkit/RDKitGuard.h"

#include <cstddef>

namespace Talvo {

namespace {

using Mark = StereoMarks::Mark;
using Style = StereoMarks::Style;

// Every bond plain, narrow at its first atom.
std::vector<Mark> plainMarks(const Compound& c)
{
    std::vector<Mark> marks(c.bonds().size());
    for (const SigmaSys* b : c.bonds())
        marks[b->index()].narrow = b->firstAtom().index();
    return marks;
}

// The atoms the drawing hides: only hydrogens are ever hidden.
std::vector<char> hiddenHydrogens(const Compound& c, const std::vector<bool>& hiddenIn)
{
    std::vector<char> hidden(c.atoms().size(), 0);
    for (std::size_t i = 0; i < hidden.size() && i < hiddenIn.size(); ++i)
        hidden[i] = hiddenIn[i] && c.atoms()[i]->element() == HYDROGEN;
    return hidden;
}

// What stereochemistry the compound holds, from the record and from
// the hidden hydrogens.
struct StereoPresent
{
    bool chiral = false; // a stereo centre
    bool fileWedges = false; // the file's own wedges
    bool geometric = false; // a cis or trans double bond
    bool open = false; // a double bond whose geometry the record leaves open
    bool any() const { return chiral || fileWedges || geometric || open; }
};

// What the record states; also marks the double bonds of unknown geometry
// as such. Whether a geometry is left open the drawing tells
// (GeometryMarks::anyOpenGeometry).
StereoPresent stereoPresent(const Compound& c, std::vector<Mark>& marks)
{
    StereoPresent present;
    for (const Talvo::Atom* a : c.atoms())
        present.chiral = present.chiral || a->chirality() != Atom::Chirality::Unspecified;
    for (const SigmaSys* b : c.bonds()) {
        present.fileWedges = present.fileWedges || b->fileWedge() != SigmaSys::FileWedge::None;
        present.geometric = present.geometric || b->geometry() == SigmaSys::Geometry::Cis ||
            b->geometry() == SigmaSys::Geometry::Trans;
        if (b->geometry() == SigmaSys::Geometry::Unknown)
            marks[b->index()].style = Style::Either;
    }
    return present;
}

} // namespace

std::vector<StereoMarks::Mark> StereoMarks::forDrawing(
    const Compound& c, const std::vector<bool>& hiddenIn)
{
    c.ensurePerception();
    std::vector<Mark> marks = plainMarks(c);
    std::vector<char> hidden = hiddenHydrogens(c, hiddenIn);
    const std::vector<char> ringFixed = GeometryMarks::ringFixedGeometry(c);
    const GeometryMarks::Shown shown{hidden, ringFixed};
    StereoPresent present = stereoPresent(c, marks);
    present.open = GeometryMarks::anyOpenGeometry(c, shown);
    if (!present.any()) {
        GeometryMarks::wavyForUnknownGeometry(c, marks, shown);
        return marks;
    }
    c.ensurePositions();
    if (c.layoutTooLarge()) {
        GeometryMarks::wavyForUnknownGeometry(c, marks, shown);
        return marks;
    }
    const bool fileLayout = !c.mLayoutComputed;
    guardRDKit([&] {
        if (fileLayout && present.fileWedges) {
            CentreWedges::authorsWedges(c, marks);
            return;
        }
        if (present.chiral)
            CentreWedges::wedgeCentres(c, marks, hidden);
        if (fileLayout)
            return;
        GeometryMarks::unknownWhereLayoutTurned(c, marks);
        if (GeometryMarks::anyOpenGeometry(c, shown))
            GeometryMarks::unknownWhereLayoutDecides(c, marks, hidden);
    });
    GeometryMarks::wavyForUnknownGeometry(c, marks, shown);
    ShownHydrogens::hydrogensBesideWedges(c, marks, hidden);
    return marks;
}

} // namespace Talvo
