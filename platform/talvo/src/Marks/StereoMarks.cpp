#include <Talvo/StereoMarks.h>

#include <Talvo/Compound.h>

#include "Perception/CumuleneStereo.h"
#include "Toolkit/RDKitGuard.h"
#include "Marks/RingGeometry.h"
#include "Perception/RingPerception.h"
#include "Marks/WavyGeometryBonds.h"

#include <GraphMol/FileParsers/MolFileStereochem.h>
#include <GraphMol/MolOps.h>
#include <GraphMol/RWMol.h>
#include <GraphMol/new_canon.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

namespace Talvo {

namespace {

// Parity of the permutation that takes the order `from` to the order `to`
// (the same elements).
bool oddPermutation(std::vector<unsigned> from, const std::vector<unsigned>& to)
{
    bool odd = false;
    for (std::size_t i = 0; i < to.size() && i < from.size(); ++i) {
        if (from[i] == to[i])
            continue;
        auto it = std::find(from.begin() + std::ptrdiff_t(i) + 1, from.end(), to[i]);
        if (it == from.end())
            continue;
        std::iter_swap(from.begin() + std::ptrdiff_t(i), it);
        odd = !odd;
    }
    return odd;
}

// The shown atoms of a drawing as an RDKit molecule at the drawn positions:
// hidden hydrogens become hydrogen counts of their neighbours, configurations
// are carried over with an implicit hydrogen as the last neighbour.
struct DrawnMolecule
{
    std::unique_ptr<RDKit::RWMol> mol;
    std::vector<int> newIndex; // compound atom -> molecule atom, -1 when hidden
    std::vector<unsigned> oldIndex; // molecule atom -> compound atom
    std::vector<int> oldBond; // molecule bond -> compound bond
};

} // namespace

struct StereoMarks::Detail
{
    // What the drawing shows: the hydrogens it hides, and the double bonds
    // whose geometry their rings fix.
    struct Shown
    {
        const std::vector<char>& hidden;
        const std::vector<char>& ringFixed;
    };

    // Moves a hydrogen of the computed layout that is to be shown to where
    // its label keeps clearest of the other shown atoms: the middle of one
    // of the gaps between its centre's shown bonds (the outside of a ring
    // junction), at its bond length. False, with the hydrogen left where it
    // was, when no such place keeps three quarters of a bond clear.
    static bool placeShown(const Compound& c, Talvo::Atom& h, const Talvo::Atom& centre,
        const std::vector<char>& hidden)
    {
        const double len = std::hypot(h.mX - centre.mX, h.mY - centre.mY);
        if (len < 1e-9)
            return false;
        std::vector<std::pair<double, unsigned>> taken;
        for (const Talvo::Atom* n : centre.mNeighbors)
            if (n != &h && !hidden[n->mIndex])
                taken.emplace_back(std::atan2(n->mY - centre.mY, n->mX - centre.mX), n->mIndex);
        if (taken.empty())
            return false;
        std::sort(taken.begin(), taken.end());
        // A gap inside a ring of the centre (between two of the ring's
        // bonds) is taken only when the outside has no room.
        auto inRing = [&](unsigned a, unsigned b) {
            for (const std::vector<unsigned>& ring : c.mRings)
                if (std::find(ring.begin(), ring.end(), centre.mIndex) != ring.end() &&
                    std::find(ring.begin(), ring.end(), a) != ring.end() &&
                    std::find(ring.begin(), ring.end(), b) != ring.end())
                    return true;
            return false;
        };
        const double twoPi = 2.0 * std::acos(-1.0);
        double bestRoom = -1.0, bestX = h.mX, bestY = h.mY;
        bool bestInside = true;
        for (std::size_t i = 0; i < taken.size(); ++i) {
            const bool last = i + 1 == taken.size();
            const double next = last ? taken[0].first + twoPi : taken[i + 1].first;
            const double at = (taken[i].first + next) / 2.0;
            const bool inside =
                taken.size() > 1 && inRing(taken[i].second, taken[last ? 0 : i + 1].second);
            const double x = centre.mX + len * std::cos(at), y = centre.mY + len * std::sin(at);
            double room = std::numeric_limits<double>::infinity();
            for (const Talvo::Atom* o : c.mAtoms)
                if (o != &h && o != &centre && !hidden[o->mIndex])
                    room = std::min(room, std::hypot(x - o->mX, y - o->mY));
            const bool better = room >= 0.75 * len &&
                (bestRoom < 0.75 * len || (bestInside && !inside) ||
                    (bestInside == inside && room > bestRoom));
            if (better || bestRoom < 0.0) {
                bestRoom = room;
                bestX = x;
                bestY = y;
                bestInside = inside;
            }
        }
        if (bestRoom < 0.75 * len)
            return false;
        h.setPosition(bestX, bestY);
        return true;
    }

    // A hidden hydrogen of a wedged centre lies where the drawing implies it,
    // so that showing it (a matched hydrogen, a label's hydrogen drawn as an
    // atom) reads the same: next to the wedged bond in the angular order
    // around the centre, never between two plain bonds. A hydrogen whose
    // position the library chose (a computed layout, or one added to a
    // file's layout) is moved to the middle of the wider gap beside the
    // wedge when it lies elsewhere; a file's own hydrogens stay.
    static void hydrogensBesideWedges(
        const Compound& c, const std::vector<Mark>& marks, const std::vector<char>& hidden)
    {
        const double twoPi = 2.0 * std::acos(-1.0);
        auto angle = [](const Talvo::Atom& from, const Talvo::Atom& to) {
            return std::atan2(to.mY - from.mY, to.mX - from.mX);
        };
        for (const SigmaSys* b : c.mBonds) {
            const Mark& m = marks[b->mIndex];
            if (m.style != Style::Wedge && m.style != Style::Hash)
                continue;
            const Talvo::Atom& centre = *c.mAtoms[m.narrow];
            const Talvo::Atom& wedged = b->otherAtom(centre);
            for (Talvo::Atom* h : centre.mNeighbors) {
                if (!hidden[h->mIndex] ||
                    !(c.mLayoutComputed || c.mFileLayoutDropped || h->mIndex >= c.mAddedFrom))
                    continue;
                // Angles of the other shown bonds, measured from the wedge.
                const double w = angle(centre, wedged);
                std::vector<double> around;
                for (const Talvo::Atom* n : centre.mNeighbors)
                    if (n != h && n != &wedged && !hidden[n->mIndex])
                        around.push_back(std::fmod(angle(centre, *n) - w + 2 * twoPi, twoPi));
                if (around.empty())
                    continue;
                std::sort(around.begin(), around.end());
                const double first = around.front(), last = around.back();
                const double at = std::fmod(angle(centre, *h) - w + 2 * twoPi, twoPi);
                if (at < first || at > last)
                    continue; // beside the wedge already
                const double len = std::hypot(h->mX - centre.mX, h->mY - centre.mY);
                const double turn = first > twoPi - last ? first / 2.0 : (last + twoPi) / 2.0;
                h->setPosition(
                    centre.mX + len * std::cos(w + turn), centre.mY + len * std::sin(w + turn));
            }
        }
    }

    // 1 when the two reference neighbours of a double bond lie on one side
    // at the drawn positions, 0 on opposite sides, -1 when one lies on the
    // bond's line.
    static int drawnCis(const SigmaSys& b)
    {
        const Talvo::Atom& p = b.firstAtom();
        const Talvo::Atom& q = b.secondAtom();
        const double dx = q.mX - p.mX, dy = q.mY - p.mY;
        const double len2 = dx * dx + dy * dy;
        auto side = [&](const Talvo::Atom& r) {
            const double c = dx * (r.mY - p.mY) - dy * (r.mX - p.mX);
            return std::fabs(c) < 1e-3 * len2 ? 0 : (c > 0 ? 1 : -1);
        };
        const int s0 = side(*b.geometryReference(0)), s1 = side(*b.geometryReference(1));
        return !s0 || !s1 ? -1 : (s0 == s1 ? 1 : 0);
    }

    static DrawnMolecule drawnMolecule(const Compound& c, const std::vector<char>& hidden)
    {
        DrawnMolecule d;
        d.mol = std::make_unique<RDKit::RWMol>();
        d.newIndex.assign(c.atoms().size(), -1);
        for (const Talvo::Atom* a : c.atoms()) {
            if (hidden[a->index()])
                continue;
            RDKit::Atom atom(a->element().atomicNumber());
            atom.setFormalCharge(a->mCharge);
            if (a->mIsotope > 0)
                atom.setIsotope(unsigned(a->mIsotope));
            atom.setNumRadicalElectrons(unsigned(std::max(0, a->mRadicals)));
            unsigned hydrogens = 0;
            for (const Talvo::Atom* n : a->neighbors())
                hydrogens += hidden[n->index()] ? 1u : 0u;
            atom.setNoImplicit(true);
            atom.setNumExplicitHs(hydrogens);
            d.newIndex[a->index()] = int(d.mol->addAtom(&atom, true, false));
            d.oldIndex.push_back(a->index());
        }
        for (const SigmaSys* b : c.bonds()) {
            const int f = d.newIndex[b->firstAtom().index()];
            const int s = d.newIndex[b->secondAtom().index()];
            if (f < 0 || s < 0)
                continue;
            d.mol->addBond(unsigned(f), unsigned(s),
                b->mOrder == 3       ? RDKit::Bond::TRIPLE
                    : b->mOrder == 2 ? RDKit::Bond::DOUBLE
                                     : RDKit::Bond::SINGLE);
            d.oldBond.push_back(int(b->index()));
        }
        auto* conf = new RDKit::Conformer(d.mol->getNumAtoms());
        for (unsigned k = 0; k < d.oldIndex.size(); ++k) {
            const Talvo::Atom& a = *c.mAtoms[d.oldIndex[k]];
            conf->setAtomPos(k, RDGeom::Point3D(a.mX, a.mY, 0.0));
        }
        conf->set3D(false);
        d.mol->addConformer(conf, true);
        for (unsigned k = 0; k < d.oldIndex.size(); ++k) {
            const Talvo::Atom& a = c.getAtomByIndex(d.oldIndex[k]);
            if (a.chirality() == Atom::Chirality::Unspecified)
                continue;
            // The compound's neighbour order, and the molecule's: shown
            // neighbours in bond order, then the hidden hydrogen.
            std::vector<unsigned> given, drawn, hiddenOnes;
            for (const Talvo::Atom* n : a.neighbors())
                given.push_back(n->index());
            RDKit::Atom* atom = d.mol->getAtomWithIdx(k);
            for (const RDKit::Bond* rb : d.mol->atomBonds(atom))
                drawn.push_back(d.oldIndex[rb->getOtherAtomIdx(k)]);
            for (unsigned n : given)
                if (d.newIndex[n] < 0)
                    drawn.push_back(n);
            atom->setChiralTag(a.chirality() == Atom::Chirality::Clockwise
                    ? RDKit::Atom::CHI_TETRAHEDRAL_CW
                    : RDKit::Atom::CHI_TETRAHEDRAL_CCW);
            if (drawn.size() == given.size() && oddPermutation(given, drawn))
                atom->invertChirality();
        }
        d.mol->updatePropertyCache(false);
        RingPerception::findRings(*d.mol);
        // Symmetry (which centres and double bonds are real) is judged on the
        // aromatic form, as for the record itself.
        try {
            RDKit::MolOps::setAromaticity(*d.mol);
        } catch (const std::exception&) { }
        return d;
    }

    // The double bonds whose geometry their rings fix (RingGeometry): they
    // have no other geometry to show, so they never get a wavy bond.
    static std::vector<char> ringFixedGeometry(const Compound& c)
    {
        bool ringDouble = false;
        for (const SigmaSys* b : c.bonds())
            ringDouble = ringDouble || (b->mOrder == 2 && b->mRing);
        if (!ringDouble)
            return std::vector<char>(c.bonds().size(), 0);
        std::vector<RingGeometry::Atom> atoms(c.atoms().size());
        for (const Talvo::Atom* a : c.atoms())
            atoms[a->index()] = RingGeometry::Atom{a->element().atomicNumber(), a->mCharge};
        std::vector<RingGeometry::Bond> bonds(c.bonds().size());
        for (const SigmaSys* b : c.bonds())
            bonds[b->index()] = RingGeometry::Bond{
                b->firstAtom().index(), b->secondAtom().index(), b->mOrder, b->mAromatic, b->mRing};
        return RingGeometry::fixedByRing(bonds, atoms);
    }

    // Whether a double bond might show a geometry the record does not give:
    // open, not aromatic, and drawn so that it shows one.
    static bool openGeometryCandidate(const SigmaSys& b, const Shown& shown)
    {
        return b.geometry() == SigmaSys::Geometry::None && !b.mAromatic && showsGeometry(b, shown);
    }

    static bool statedGeometry(const SigmaSys& b)
    {
        return b.geometry() == SigmaSys::Geometry::Cis || b.geometry() == SigmaSys::Geometry::Trans;
    }

    // Whether a drawn double bond states a geometry: one the record states
    // or its rings do not fix, a shown neighbour at each end.
    static bool showsGeometry(const SigmaSys& b, const Shown& shown)
    {
        const std::vector<char>& hidden = shown.hidden;
        if (b.mOrder != 2 || (shown.ringFixed[b.index()] && !statedGeometry(b)))
            return false;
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

    // Unknown geometry as a wavy bond from the double bond to a substituent.
    // A double bond whose rings fix its geometry and whose geometry the
    // record does not state has none to leave open: it stays plain. A
    // stated geometry the layout could not draw is shown as unknown, never
    // as the other isomer, whatever its rings.
    static void wavyForUnknownGeometry(
        const Compound& c, std::vector<Mark>& marks, const Shown& shown)
    {
        const std::vector<char>& hidden = shown.hidden;
        bool any = false;
        for (const SigmaSys* b : c.bonds()) {
            Mark& m = marks[b->index()];
            if (b->mOrder == 2 && m.style == Style::Either && shown.ringFixed[b->index()] &&
                !statedGeometry(*b))
                m.style = Style::Plain;
            any = any || (b->mOrder == 2 && m.style == Style::Either);
        }
        if (!any)
            return;
        std::vector<WavyGeometryBonds::Bond> bonds(c.bonds().size());
        for (const SigmaSys* b : c.bonds())
            bonds[b->index()] = WavyGeometryBonds::Bond{b->firstAtom().index(),
                b->secondAtom().index(), b->mOrder, b->mRing, showsGeometry(*b, shown),
                statedGeometry(*b) && marks[b->index()].style == Style::Either};
        std::vector<WavyGeometryBonds::Atom> atoms(c.atoms().size());
        for (const Talvo::Atom* a : c.atoms())
            atoms[a->index()] = WavyGeometryBonds::Atom{!hidden[a->index()],
                a->chirality() != Atom::Chirality::Unspecified,
                a->element() != CARBON || a->mCharge != 0 || a->mIsotope > 0};
        WavyGeometryBonds::place(bonds, atoms, marks);
    }

    // Every bond plain, narrow at its first atom.
    static std::vector<Mark> plainMarks(const Compound& c)
    {
        std::vector<Mark> marks(c.bonds().size());
        for (const SigmaSys* b : c.bonds())
            marks[b->index()].narrow = b->firstAtom().index();
        return marks;
    }

    // The atoms the drawing hides: only hydrogens are ever hidden.
    static std::vector<char> hiddenHydrogens(const Compound& c, const std::vector<bool>& hiddenIn)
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

    static bool anyOpenGeometry(const Compound& c, const Shown& shown)
    {
        bool open = false;
        for (const SigmaSys* b : c.bonds())
            open = open || openGeometryCandidate(*b, shown);
        return open;
    }

    // Also marks the double bonds of unknown geometry as such.
    static StereoPresent stereoPresent(
        const Compound& c, std::vector<Mark>& marks, const Shown& shown)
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
        present.open = anyOpenGeometry(c, shown);
        return present;
    }

    // The author's wedges, where the author's layout is drawn.
    static void authorsWedges(const Compound& c, std::vector<Mark>& marks)
    {
        for (const SigmaSys* b : c.bonds()) {
            switch (b->fileWedge()) {
            case SigmaSys::FileWedge::Wedge:
                marks[b->index()].style = Style::Wedge;
                break;
            case SigmaSys::FileWedge::Hash:
                marks[b->index()].style = Style::Hash;
                break;
            case SigmaSys::FileWedge::Either:
                marks[b->index()].style = Style::Either;
                break;
            default:
                break;
            }
        }
    }

    // A ring junction shows its hydrogen with the wedge, as chemists draw
    // it, where the hydrogen has room.
    static void showJunctionHydrogens(const Compound& c, std::vector<char>& hidden)
    {
        for (const Talvo::Atom* a : c.atoms())
            if (a->chirality() != Atom::Chirality::Unspecified && a->mNRing > 1)
                for (const Talvo::Atom* n : a->neighbors())
                    if (hidden[n->index()] && placeShown(c, *c.mAtoms[n->index()], *a, hidden))
                        hidden[n->index()] = 0;
    }

    // RDKit's wedges for the drawn molecule; returns true when a centre
    // left without a wedge had a hidden hydrogen shown for it, so that the
    // wedging must run again.
    static bool wedgeOnce(const Compound& c, std::vector<Mark>& marks, std::vector<char>& hidden)
    {
        for (Mark& m : marks)
            if (m.style == Style::Wedge || m.style == Style::Hash)
                m = Mark{Style::Plain, m.narrow};
        DrawnMolecule d = drawnMolecule(c, hidden);
        RDKit::WedgeMolBonds(*d.mol, &d.mol->getConformer());
        std::vector<char> wedged(c.atoms().size(), 0);
        for (const RDKit::Bond* rb : d.mol->bonds()) {
            const RDKit::Bond::BondDir dir = rb->getBondDir();
            if (dir != RDKit::Bond::BEGINWEDGE && dir != RDKit::Bond::BEGINDASH)
                continue;
            Mark& m = marks[unsigned(d.oldBond[rb->getIdx()])];
            m.style = dir == RDKit::Bond::BEGINWEDGE ? Style::Wedge : Style::Hash;
            m.narrow = d.oldIndex[rb->getBeginAtomIdx()];
            wedged[m.narrow] = 1;
        }
        // A centre left without a wedge takes it on its hydrogen.
        bool shownHydrogen = false;
        for (const RDKit::Atom* ra : d.mol->atoms()) {
            const RDKit::Atom::ChiralType t = ra->getChiralTag();
            const unsigned old = d.oldIndex[ra->getIdx()];
            if ((t != RDKit::Atom::CHI_TETRAHEDRAL_CW && t != RDKit::Atom::CHI_TETRAHEDRAL_CCW) ||
                wedged[old])
                continue;
            for (const Talvo::Atom* n : c.atoms()[old]->neighbors())
                if (hidden[n->index()] &&
                    placeShown(c, *c.mAtoms[n->index()], *c.mAtoms[old], hidden)) {
                    hidden[n->index()] = 0;
                    shownHydrogen = true;
                }
        }
        return shownHydrogen;
    }

    static void wedgeCentres(const Compound& c, std::vector<Mark>& marks, std::vector<char>& hidden)
    {
        showJunctionHydrogens(c, hidden);
        for (int pass = 0; pass < 2; ++pass)
            if (!wedgeOnce(c, marks, hidden))
                break;
    }

    // A geometry the computed layout could not keep (a trans double bond
    // in a ring the depictor draws as a regular polygon) is shown as
    // unknown rather than drawn the other way round.
    static void unknownWhereLayoutTurned(const Compound& c, std::vector<Mark>& marks)
    {
        for (const SigmaSys* b : c.bonds()) {
            if (!statedGeometry(*b))
                continue;
            if (drawnCis(*b) != (b->geometry() == SigmaSys::Geometry::Cis ? 1 : 0))
                marks[b->index()].style = Style::Either;
        }
    }

    // Double bonds the drawn positions give a geometry that the record
    // leaves open are shown as of unknown geometry; so are cumulenes of an
    // odd number of double bonds, whose geometry RDKit does not perceive.
    static void unknownWhereLayoutDecides(
        const Compound& c, std::vector<Mark>& marks, const std::vector<char>& hidden)
    {
        DrawnMolecule d = drawnMolecule(c, hidden);
        RDKit::MolOps::clearSingleBondDirFlags(*d.mol);
        RDKit::MolOps::detectBondStereochemistry(*d.mol);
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
        RDKit::Canon::rankMolAtoms(*d.mol, ranks, false, false, true);
        for (const CumuleneStereo::Chain& chain : chains) {
            const SigmaSys& b = c.getSigmaSysByIndex(unsigned(d.oldBond[chain.middle]));
            if (b.geometry() == SigmaSys::Geometry::None &&
                CumuleneStereo::hasGeometry(*d.mol, chain, ranks))
                marks[b.index()].style = Style::Either;
        }
    }
};

std::vector<StereoMarks::Mark> StereoMarks::forDrawing(
    const Compound& c, const std::vector<bool>& hiddenIn)
{
    c.ensurePerception();
    std::vector<Mark> marks = Detail::plainMarks(c);
    std::vector<char> hidden = Detail::hiddenHydrogens(c, hiddenIn);
    const std::vector<char> ringFixed = Detail::ringFixedGeometry(c);
    const Detail::Shown shown{hidden, ringFixed};
    const Detail::StereoPresent present = Detail::stereoPresent(c, marks, shown);
    if (!present.any()) {
        Detail::wavyForUnknownGeometry(c, marks, shown);
        return marks;
    }
    c.ensurePositions();
    if (c.layoutTooLarge()) {
        Detail::wavyForUnknownGeometry(c, marks, shown);
        return marks;
    }
    const bool fileLayout = !c.mLayoutComputed;
    guardRDKit([&] {
        if (fileLayout && present.fileWedges) {
            Detail::authorsWedges(c, marks);
            return;
        }
        if (present.chiral)
            Detail::wedgeCentres(c, marks, hidden);
        if (fileLayout)
            return;
        Detail::unknownWhereLayoutTurned(c, marks);
        if (Detail::anyOpenGeometry(c, shown))
            Detail::unknownWhereLayoutDecides(c, marks, hidden);
    });
    Detail::wavyForUnknownGeometry(c, marks, shown);
    Detail::hydrogensBesideWedges(c, marks, hidden);
    return marks;
}

} // namespace Talvo
