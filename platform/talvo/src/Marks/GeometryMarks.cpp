/*
 * Decides for each compound bond whether a double bond's mark reads as unknown geometry (Either),
 * becomes wavy, or stays plain. The decision uses the record's stated geometry, the drawn
 * coordinates and the hidden hydrogens. ringFixedGeometry supplies Shown's `ringFixed` flags. The
 * two "unknownWhere" methods set Either marks, and wavyForUnknownGeometry reads Either marks such
 * as these.
 */
#include "Marks/GeometryMarks.h"

#include <Talvo/Compound.h>

#include "Marks/DrawnMolecule.h"
#include "Marks/RingGeometry.h"
#include "Marks/WavyGeometryBonds.h"
#include "Perception/CumuleneStereo.h"

#include <GraphMol/MolOps.h>
#include <GraphMol/RWMol.h>
#include <GraphMol/new_canon.h>

#include <cmath>

namespace Talvo {

std::vector<char> GeometryMarks::ringFixedGeometry(const Compound& c)
{
    bool ringDouble = false;
    for (const SigmaSys* b : c.bonds())
        ringDouble = ringDouble || (b->mOrder == 2 && b->mRing);
    // With no ring double bond nothing can be fixed, so RingGeometry is not run.
    if (!ringDouble)
        return std::vector<char>(c.bonds().size(), 0);
    // RingGeometry's arrays are indexed like the compound's atoms and bonds, so its flags line up
    // with compound bond indices.
    std::vector<RingGeometry::Atom> atoms(c.atoms().size());
    for (const Talvo::Atom* a : c.atoms())
        atoms[a->index()] = RingGeometry::Atom{a->element().atomicNumber(), a->mCharge};
    std::vector<RingGeometry::Bond> bonds(c.bonds().size());
    for (const SigmaSys* b : c.bonds())
        bonds[b->index()] = RingGeometry::Bond{
            b->firstAtom().index(), b->secondAtom().index(), b->mOrder, b->mAromatic, b->mRing};
    return RingGeometry::fixedByRing(bonds, atoms);
}

bool GeometryMarks::anyOpenGeometry(const Compound& c, const Shown& shown)
{
    bool open = false;
    for (const SigmaSys* b : c.bonds())
        open = open || openGeometryCandidate(*b, shown);
    return open;
}

void GeometryMarks::wavyForUnknownGeometry(
    const Compound& c, std::vector<Mark>& marks, const Shown& shown)
{
    const std::vector<char>& hidden = shown.hidden;
    bool any = false;
    for (const SigmaSys* b : c.bonds()) {
        Mark& m = marks[b->index()];
        // A ring-fixed open double bond has no other isomer, so its Either mark is cleared; a
        // stated one keeps it.
        if (b->mOrder == 2 && m.style == Style::Either && shown.ringFixed[b->index()] &&
            !statedGeometry(*b))
            m.style = Style::Plain;
        any = any || (b->mOrder == 2 && m.style == Style::Either);
    }
    if (!any)
        return;
    std::vector<WavyGeometryBonds::Bond> bonds(c.bonds().size());
    for (const SigmaSys* b : c.bonds())
        bonds[b->index()] = WavyGeometryBonds::Bond{b->firstAtom().index(), b->secondAtom().index(),
            b->mOrder, b->mRing, showsGeometry(*b, shown),
            statedGeometry(*b) && marks[b->index()].style == Style::Either};
    std::vector<WavyGeometryBonds::Atom> atoms(c.atoms().size());
    for (const Talvo::Atom* a : c.atoms())
        atoms[a->index()] = WavyGeometryBonds::Atom{!hidden[a->index()],
            a->chirality() != Atom::Chirality::Unspecified,
            a->element() != CARBON || a->mCharge != 0 || a->mIsotope > 0};
    WavyGeometryBonds::place(bonds, atoms, marks);
}

void GeometryMarks::unknownWhereLayoutTurned(const Compound& c, std::vector<Mark>& marks)
{
    for (const SigmaSys* b : c.bonds()) {
        if (!statedGeometry(*b))
            continue;
        // drawnCis gives -1 for a reference atom on the bond's line, which matches neither state,
        // so such a bond is always marked Either. Example: a stated trans bond with both
        // references on one side gives 1 against 0.
        if (drawnCis(*b) != (b->geometry() == SigmaSys::Geometry::Cis ? 1 : 0))
            marks[b->index()].style = Style::Either;
    }
}

void GeometryMarks::unknownWhereLayoutDecides(
    const Compound& c, std::vector<Mark>& marks, const std::vector<char>& hidden)
{
    DrawnMolecule d = DrawnMolecule::of(c, hidden);
    // Old single-bond direction flags are cleared before detectBondStereochemistry sets new ones
    // from the drawn coordinates.
    RDKit::MolOps::clearSingleBondDirFlags(*d.mol);
    RDKit::MolOps::detectBondStereochemistry(*d.mol);
    // Cleaning removes stereo from double bonds whose ends are not distinct, so only real
    // geometries reach the loop.
    RDKit::MolOps::assignStereochemistry(*d.mol, true, true);
    for (const RDKit::Bond* rb : d.mol->bonds()) {
        const RDKit::Bond::BondStereo st = rb->getStereo();
        if (st != RDKit::Bond::STEREOE && st != RDKit::Bond::STEREOZ)
            continue;
        const SigmaSys& b = c.getSigmaSysByIndex(unsigned(d.oldBond[rb->getIdx()]));
        if (b.geometry() == SigmaSys::Geometry::None)
            marks[b.index()].style = Style::Either;
    }
    const std::vector<CumuleneStereo::Chain> chains = CumuleneStereo::oddChains(*d.mol);
    if (chains.empty())
        return;
    std::vector<unsigned> ranks;
    // Ranks without tie breaking give symmetry-equivalent atoms one rank. They are computed only
    // when a chain exists.
    RDKit::Canon::rankMolAtoms(*d.mol, ranks, false, false, true);
    for (const CumuleneStereo::Chain& chain : chains) {
        const SigmaSys& b = c.getSigmaSysByIndex(unsigned(d.oldBond[chain.middle]));
        if (b.geometry() == SigmaSys::Geometry::None &&
            CumuleneStereo::hasGeometry(*d.mol, chain, ranks))
            marks[b.index()].style = Style::Either;
    }
}

int GeometryMarks::drawnCis(const SigmaSys& b)
{
    const Talvo::Atom& p = b.firstAtom();
    const Talvo::Atom& q = b.secondAtom();
    const double dx = q.mX - p.mX, dy = q.mY - p.mY;
    const double len2 = dx * dx + dy * dy;
    auto side = [&](const Talvo::Atom& r) {
        const double c = dx * (r.mY - p.mY) - dy * (r.mX - p.mX);
        // The cross product's sign gives the side. It counts as zero within a thousandth of a bond
        // length of the line: for a bond (0,0)-(1,0), an atom at (0.5, 0.0005) gives 0.0005, below
        // 0.001.
        return std::fabs(c) < 1e-3 * len2 ? 0 : (c > 0 ? 1 : -1);
    };
    const int s0 = side(*b.geometryReference(0)), s1 = side(*b.geometryReference(1));
    return !s0 || !s1 ? -1 : (s0 == s1 ? 1 : 0);
}

bool GeometryMarks::openGeometryCandidate(const SigmaSys& b, const Shown& shown)
{
    return b.geometry() == SigmaSys::Geometry::None && !b.mAromatic && showsGeometry(b, shown);
}

bool GeometryMarks::statedGeometry(const SigmaSys& b)
{
    return b.geometry() == SigmaSys::Geometry::Cis || b.geometry() == SigmaSys::Geometry::Trans;
}

bool GeometryMarks::showsGeometry(const SigmaSys& b, const Shown& shown)
{
    const std::vector<char>& hidden = shown.hidden;
    if (b.mOrder != 2 || (shown.ringFixed[b.index()] && !statedGeometry(b)))
        return false;
    // Each end needs a shown neighbour other than the atom across the bond, so a terminal CH2
    // whose hydrogens are hidden shows no geometry.
    for (const Talvo::Atom* end : {&b.firstAtom(), &b.secondAtom()}) {
        const Talvo::Atom& across = &b.firstAtom() == end ? b.secondAtom() : b.firstAtom();
        bool other = false;
        for (const Talvo::Atom* n : end->neighbors())
            other = other || (n != &across && !hidden[n->index()]);
        if (!other)
            return false;
    }
    return true;
}

} // namespace Talvo
