#include "Layout/RDKitBridge.h"

#include <Talvo/Compound.h>
#include <Talvo/RDKitMolecule.h>

#include "Perception/CumuleneStereo.h"
#include "Layout/LayoutChoice.h"
#include "Layout/LayoutRelax.h"
#include "Layout/LayoutTurn.h"
#include "Layout/LinearCentres.h"
#include "Layout/LongBonds.h"
#include "Toolkit/RDKitGuard.h"
#include "Layout/RingBridges.h"
#include "Perception/RingPerception.h"
#include "Layout/StatedRingLayout.h"

#include <GraphMol/Depictor/DepictUtils.h>
#include <GraphMol/Depictor/RDDepictor.h>
#include <GraphMol/MolOps.h>
#include <GraphMol/RWMol.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace Talvo {

void RDKitBridge::perceive(Compound& c)
{
    bool given = false;
    for (const SigmaSys* b : c.mBonds)
        given = given || b->mAromatic;
    guardRDKit([&] {
        std::unique_ptr<RDKit::RWMol> mol = RDKitMolecule::build(c, RDKitMolecule::ForPerception);
        mol->updatePropertyCache(false);
        RingPerception::findRings(*mol);
        if (!given) {
            // Compounds of any kind arrive here (query-like ones among them):
            // when RDKit cannot tell aromaticity, nothing is aromatic.
            try {
                RDKit::MolOps::setAromaticity(*mol);
            } catch (std::exception const&) { }
        }
        RDKit::RingInfo const* ri = mol->getRingInfo();
        // By iteration: a bond looked up by index walks the bond list.
        std::vector<char> aromaticBond(mol->getNumBonds(), 0);
        for (RDKit::Bond const* rb : mol->bonds())
            aromaticBond[rb->getIdx()] = rb->getIsAromatic();
        c.mRings.clear();
        for (Talvo::Atom* a : c.mAtoms) {
            a->mNRing = static_cast<unsigned short>(ri->numAtomRings(a->mIndex));
            a->mMinRing = static_cast<unsigned short>(ri->minAtomRingSize(a->mIndex));
            a->mRingSizes = 0;
            a->mAromatic = !given && mol->getAtomWithIdx(a->mIndex)->getIsAromatic();
        }
        for (auto const& ring : ri->atomRings()) {
            c.mRings.emplace_back(ring.begin(), ring.end());
            unsigned bit = ring.size() < 31 ? static_cast<unsigned>(ring.size()) : 31u;
            for (int i : ring)
                c.mAtoms[i]->mRingSizes |= 1u << bit;
        }
        for (SigmaSys* b : c.mBonds) {
            b->mRing = ri->numBondRings(b->mIndex) > 0;
            if (given) {
                if (b->mAromatic) {
                    b->mFirst->mAromatic = true;
                    b->mSecond->mAromatic = true;
                }
            } else {
                b->mAromatic = aromaticBond[b->mIndex];
            }
        }
    });
}

namespace {

// Directions (radians) for n new bonds of an atom whose bonds already point
// at the given directions. The bonds go into the largest angular gaps: each
// next one into the gap that keeps the widest angles once it is in, and
// several in one gap split it evenly.
std::vector<double> freeDirections(std::vector<double> taken, unsigned n)
{
    const double twoPi = 2.0 * std::acos(-1.0);
    std::vector<double> result;
    if (taken.empty()) {
        for (unsigned j = 0; j < n; ++j)
            result.push_back(twoPi * j / n);
        return result;
    }
    std::sort(taken.begin(), taken.end());
    std::vector<double> gaps(taken.size());
    for (std::size_t i = 0; i < taken.size(); ++i)
        gaps[i] = (i + 1 < taken.size() ? taken[i + 1] : taken[0] + twoPi) - taken[i];
    std::vector<unsigned> counts(taken.size(), 0);
    for (unsigned j = 0; j < n; ++j) {
        std::size_t best = 0;
        for (std::size_t i = 1; i < gaps.size(); ++i)
            if (gaps[i] / (counts[i] + 2) > gaps[best] / (counts[best] + 2) + 1e-9)
                best = i;
        ++counts[best];
    }
    for (std::size_t i = 0; i < taken.size(); ++i)
        for (unsigned j = 0; j < counts[i]; ++j)
            result.push_back(taken[i] + gaps[i] * (j + 1) / (counts[i] + 1));
    return result;
}

// Whether two atoms of the computed layout lie closer than a tenth of the
// bond length (the depictor's layouts keep atoms a bond length apart).
bool piledUp(const RDKit::ROMol& mol)
{
    const RDKit::Conformer& conf = mol.getConformer();
    const unsigned n = mol.getNumAtoms();
    const double limit = 0.1 * RDDepict::BOND_LEN;
    std::vector<unsigned> order(n);
    for (unsigned i = 0; i < n; ++i)
        order[i] = i;
    // Sorted along x, a close pair lies within the limit of each other.
    std::sort(order.begin(), order.end(),
        [&](unsigned a, unsigned b) { return conf.getAtomPos(a).x < conf.getAtomPos(b).x; });
    for (unsigned k = 0; k < n; ++k) {
        const RDGeom::Point3D& p = conf.getAtomPos(order[k]);
        for (unsigned m = k + 1; m < n; ++m) {
            const RDGeom::Point3D& q = conf.getAtomPos(order[m]);
            if (q.x - p.x >= limit)
                break;
            if (std::hypot(p.x - q.x, p.y - q.y) < limit)
                return true;
        }
    }
    return false;
}

// Pairs of atoms closer than half a bond length, weighted by how close.
double crowding(const RDKit::Conformer& conf, unsigned n)
{
    const double near = 0.5 * RDDepict::BOND_LEN;
    double sum = 0.0;
    for (unsigned i = 0; i < n; ++i)
        for (unsigned j = i + 1; j < n; ++j) {
            const RDGeom::Point3D d = conf.getAtomPos(i) - conf.getAtomPos(j);
            const double r = std::hypot(d.x, d.y);
            if (r < near)
                sum += 1.0 + (near - r) / near;
        }
    return sum;
}

// Moves, one at a time, the side of a rotatable bond that lowers the
// crowding most (mirrored across the bond or turned a little about it),
// until no move helps.
void unpile(RDKit::ROMol& mol)
{
    RDKit::Conformer& conf = mol.getConformer();
    const unsigned n = mol.getNumAtoms();
    if (n > 300)
        return;
    const RDKit::INT_VECT rotatable = RDDepict::getAllRotatableBonds(mol);
    // The atoms on the far side of each rotatable bond, the smaller side.
    std::vector<std::vector<unsigned>> sides;
    std::vector<std::pair<unsigned, unsigned>> axes;
    for (int b : rotatable) {
        const RDKit::Bond* bond = mol.getBondWithIdx(b);
        const unsigned from = bond->getBeginAtomIdx(), to = bond->getEndAtomIdx();
        std::vector<char> seen(n, 0);
        seen[from] = seen[to] = 1;
        std::vector<unsigned> side{to}, stack{to};
        while (!stack.empty()) {
            const unsigned at = stack.back();
            stack.pop_back();
            for (const RDKit::Bond* nb : mol.atomBonds(mol.getAtomWithIdx(at))) {
                const unsigned other = nb->getOtherAtomIdx(at);
                if (!seen[other]) {
                    seen[other] = 1;
                    side.push_back(other);
                    stack.push_back(other);
                }
            }
        }
        if (side.size() * 2 > n) {
            // The other side is smaller: everything not yet seen, and from.
            std::vector<char> in(n, 0);
            for (unsigned a : side)
                in[a] = 1;
            side.clear();
            for (unsigned a = 0; a < n; ++a)
                if (!in[a] && a != to)
                    side.push_back(a);
        }
        sides.push_back(side);
        axes.emplace_back(from, to);
    }
    // Move m of bond k: 0 mirrors the side across the bond, the others turn
    // it about the bond's near atom (a bent angle there reads better than
    // two rings on one another).
    const double turns[] = {0.0, 0.35, -0.35, 0.7, -0.7};
    const int moves = 5;
    std::vector<RDGeom::Point3D> saved(n);
    auto apply = [&](std::size_t k, int m) {
        const RDGeom::Point3D p = conf.getAtomPos(axes[k].first);
        const RDGeom::Point3D q = conf.getAtomPos(axes[k].second);
        const double dx = q.x - p.x, dy = q.y - p.y, len2 = dx * dx + dy * dy;
        if (len2 < 1e-12)
            return;
        const double c = std::cos(turns[m]), sn = std::sin(turns[m]);
        for (unsigned a : sides[k]) {
            RDGeom::Point3D r = conf.getAtomPos(a);
            if (m == 0) {
                const double t = ((r.x - p.x) * dx + (r.y - p.y) * dy) / len2;
                r.x = 2 * (p.x + t * dx) - r.x;
                r.y = 2 * (p.y + t * dy) - r.y;
            } else {
                const double x = r.x - p.x, y = r.y - p.y;
                r.x = p.x + c * x - sn * y;
                r.y = p.y + sn * x + c * y;
            }
            conf.setAtomPos(a, r);
        }
    };
    auto save = [&] {
        for (unsigned a = 0; a < n; ++a)
            saved[a] = conf.getAtomPos(a);
    };
    auto restore = [&] {
        for (unsigned a = 0; a < n; ++a)
            conf.setAtomPos(a, saved[a]);
    };
    double score = crowding(conf, n);
    // A bounded amount of work (each score looks at every pair of atoms):
    // some milliseconds at most, even for the largest structures laid out.
    long budget = 5000000L;
    const long perScore = long(n) * long(n) / 2 + 1;
    for (int round = 0; round < 8 && score > 0.0 && budget > 0; ++round) {
        std::size_t best = sides.size();
        int bestMove = 0;
        double bestScore = score;
        save();
        for (std::size_t k = 0; k < sides.size(); ++k)
            for (int m = 0; m < moves && budget > 0; ++m) {
                apply(k, m);
                const double s = crowding(conf, n);
                budget -= perScore;
                restore();
                if (s < bestScore - 1e-9) {
                    bestScore = s;
                    best = k;
                    bestMove = m;
                }
            }
        if (best == sides.size())
            break;
        apply(best, bestMove);
        score = bestScore;
    }
}

// Gives the depictor the record's double-bond geometry, which it keeps:
// newIndex maps compound atoms to atoms of mol (-1 for those left out). A
// reference neighbour left out is replaced by another neighbour of the same
// end, which turns the geometry over.
void giveGeometry(RDKit::RWMol& mol, const Compound& c, const std::vector<int>& newIndex)
{
    for (const SigmaSys* b : c.bonds()) {
        const SigmaSys::Geometry g = b->geometry();
        if (g != SigmaSys::Geometry::Cis && g != SigmaSys::Geometry::Trans)
            continue;
        const int first = newIndex[b->firstAtom().index()];
        const int second = newIndex[b->secondAtom().index()];
        if (first < 0 || second < 0)
            continue;
        bool cis = g == SigmaSys::Geometry::Cis;
        int refs[2] = {-1, -1};
        for (unsigned end = 0; end < 2; ++end) {
            const Talvo::Atom& at = end ? b->secondAtom() : b->firstAtom();
            const Talvo::Atom& across = end ? b->firstAtom() : b->secondAtom();
            const Talvo::Atom* ref = b->geometryReference(end);
            refs[end] = ref ? newIndex[ref->index()] : -1;
            if (refs[end] >= 0)
                continue;
            for (const Talvo::Atom* n : at.neighbors())
                if (n != &across && n != ref && newIndex[n->index()] >= 0) {
                    refs[end] = newIndex[n->index()];
                    cis = !cis;
                    break;
                }
        }
        // A cumulene's references lie at its chain's ends (CumuleneStereo).
        if (refs[0] < 0 || refs[1] < 0 ||
            !mol.getBondBetweenAtoms(unsigned(first), unsigned(refs[0])))
            continue;
        RDKit::Bond* rb = mol.getBondBetweenAtoms(unsigned(first), unsigned(second));
        if (!rb || rb->getBondType() != RDKit::Bond::DOUBLE)
            continue;
        if (int(rb->getBeginAtomIdx()) != first)
            std::swap(refs[0], refs[1]);
        rb->setStereoAtoms(unsigned(refs[0]), unsigned(refs[1]));
        rb->setStereo(cis ? RDKit::Bond::STEREOCIS : RDKit::Bond::STEREOTRANS);
    }
}

// The steps after a layout is made: parts piled up on each other are moved
// apart, bridges drawn on one another unfolded, linear centres straightened,
// a ring closed by a long line bent round.
void tidy(RDKit::ROMol& mol)
{
    // Branched centres (four phenyls on two carbons, metal complexes)
    // can come out with whole rings on top of each other, which reads
    // as a different, fused structure: parts are then moved about
    // their rotatable bonds while that clears atoms.
    if (piledUp(mol))
        unpile(mol);
    // Two bridges of a bridged ring system drawn on one another.
    RingBridges::unfold(mol);
    // Where the layout bent a linear centre to clear a crowded part.
    LinearCentres::straighten(mol);
    // Where a macrocycle came out as a chain closed across the drawing.
    LongBonds::shorten(mol);
}

// Puts the positions of `from` into the molecule's conformer.
void setPositions(RDKit::ROMol& mol, const RDKit::Conformer& from)
{
    RDKit::Conformer& conf = mol.getConformer();
    for (unsigned a = 0; a < mol.getNumAtoms(); ++a)
        conf.setAtomPos(a, from.getAtomPos(a));
}

// Tidies the molecule's layout where that leaves it no less clear, then,
// where the layout kept still hides atoms (a bridge laid over the others) or
// keeps bonds more than 3 times unequal (a cage drawn flat), evens it out
// (LayoutRelax); gives the clarity of the layout kept.
LayoutChoice::Clarity tidiedWhereClearer(RDKit::ROMol& mol)
{
    const LayoutChoice::Clarity untidied = LayoutChoice::clarity(mol);
    const RDKit::Conformer before(mol.getConformer());
    tidy(mol);
    LayoutChoice::Clarity kept = LayoutChoice::clarity(mol);
    if (untidied.clearerThan(kept)) {
        setPositions(mol, before);
        kept = untidied;
    }
    if (kept.hidden > 0 || kept.spread > LayoutChoice::Uneven)
        LayoutRelax::relax(mol, kept);
    return kept;
}

// The depictor's layout after its own search: it flips the parts about
// their rotatable bonds in a fixed number of samples (a fixed seed: the
// same layout every time) and keeps the least crowded. Its first layout
// depends on small things of the input (which hydrogens were written), so
// the search finds what it gives for other inputs of the same structure.
// False, with the molecule's layout not to be used, where nothing turns
// (the search draws its flips from the rotatable bonds) or the search fails.
bool depictedWithFlips(RDKit::RWMol& mol)
{
    if (RDDepict::getAllRotatableBonds(mol).empty())
        return false;
    // The search fails on some fragments (a flip about a bond it does not
    // hold): the layout then stays the first one.
    try {
        RDDepict::compute2DCoords(mol, nullptr, false, true, 3, 100, 1, true);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

// Keeps the layout of `other` in place of the molecule's when it is clearer.
void keepWhereClearer(RDKit::RWMol& mol, LayoutChoice::Clarity& kept, const RDKit::RWMol& other,
    const LayoutChoice::Clarity& clarity)
{
    if (!clarity.clearerThan(kept))
        return;
    setPositions(mol, other.getConformer());
    kept = clarity;
}

// The layout that layOut makes on a copy of the molecule, tidied, in place
// of the molecule's where it is clearer; true when it was kept.
bool layoutWhereClearer(
    RDKit::RWMol& mol, LayoutChoice::Clarity& kept, bool (*layOut)(RDKit::RWMol&))
{
    RDKit::RWMol other(mol);
    if (!layOut(other))
        return false;
    const LayoutChoice::Clarity drawn = tidiedWhereClearer(other);
    if (!drawn.clearerThan(kept))
        return false;
    setPositions(mol, other.getConformer());
    kept = drawn;
    return true;
}

// CoordGen's layout in place of the molecule's where it is clearer.
bool coordGenWhereClearer(RDKit::RWMol& mol, LayoutChoice::Clarity& kept)
{
    return layoutWhereClearer(mol, kept, &LayoutChoice::coordGen);
}

// A ring drawn so that it keeps its stated double-bond geometries
// (StatedRingLayout) in place of the molecule's layout where that is
// clearer.
bool statedRingsWhereClearer(RDKit::RWMol& mol, LayoutChoice::Clarity& kept)
{
    return layoutWhereClearer(mol, kept, &StatedRingLayout::layOut);
}

// Lays out the skeleton by what a reader sees (LayoutChoice): the
// depictor's layout, tidied where that leaves it no less clear. Where that
// is not clean, the depictor's layout after its search over flips and
// CoordGen's (each tidied the same way) are tried, and the clearest is
// kept, the first where none is clearer; where the one kept still draws a
// stated ring geometry the other way round, a ring drawn to keep it is
// tried last. True when CoordGen's was kept.
bool layOut(RDKit::RWMol& mol, bool& searched)
{
    mol.updatePropertyCache(false);
    RDKit::MolOps::findSSSR(mol);
    // The depictor takes its bond angles from the hybridization: without
    // it, triple bonds and cumulated double bonds come out bent. Atoms
    // the valence model cannot type keep the depictor's default angles.
    try {
        RDKit::MolOps::setHybridization(mol);
    } catch (const std::exception&) { }
    RDDepict::compute2DCoords(mol);
    LayoutChoice::Clarity kept = tidiedWhereClearer(mol);
    searched = !kept.clean();
    if (!searched)
        return false;
    {
        RDKit::RWMol other(mol);
        if (depictedWithFlips(other))
            keepWhereClearer(mol, kept, other, tidiedWhereClearer(other));
    }
    bool coordGenKept = !kept.clean() && coordGenWhereClearer(mol, kept);
    if (kept.lost && statedRingsWhereClearer(mol, kept))
        coordGenKept = false;
    return coordGenKept;
}

// Hydrogens of crowded neighbours (methyls around one carbon) can meet on
// one spot: the hydrogens of an atom then turn together by part of their
// narrowest angle, whichever leaves most room. `taken` holds the
// directions of the atom's laid-out bonds, `directions` the hydrogens'
// directions before turning, `room(turn)` the room they leave turned.
template<class Room>
double turnForRoom(const std::vector<double>& taken, const std::vector<double>& directions,
    double bondLength, const Room& room)
{
    double turn = 0.0, best = room(0.0);
    if (best < 0.5 * bondLength) {
        std::vector<double> all = taken;
        all.insert(all.end(), directions.begin(), directions.end());
        std::sort(all.begin(), all.end());
        double narrowest = all.front() + 2.0 * std::acos(-1.0) - all.back();
        for (std::size_t i = 1; i < all.size(); ++i)
            narrowest = std::min(narrowest, all[i] - all[i - 1]);
        for (double part : {0.25, -0.25, 0.5, -0.5}) {
            double r = room(part * narrowest);
            if (r > best + 1e-9) {
                best = r;
                turn = part * narrowest;
            }
        }
    }
    return turn;
}

} // namespace

bool RDKitBridge::computePositions(Compound& c, bool* searched)
{
    bool tried = false;
    bool coordGenKept = false;
    if (c.mAtoms.empty())
        return coordGenKept;
    guardRDKit([&] {
        const std::vector<char> added = addedHydrogens(c);
        std::vector<unsigned> laidOut;
        for (Talvo::Atom const* a : c.mAtoms)
            if (!added[a->mIndex])
                laidOut.push_back(a->mIndex);
        std::vector<int> newIndex(c.mAtoms.size(), -1);
        for (std::size_t k = 0; k < laidOut.size(); ++k)
            newIndex[laidOut[k]] = int(k);
        std::unique_ptr<RDKit::RWMol> mol = skeleton(c, added, laidOut.size() < c.mAtoms.size());
        giveGeometry(*mol, c, newIndex);
        coordGenKept = layOut(*mol, tried);
        // A cumulene of stated geometry whose ends came out the other way.
        CumuleneStereo::keepInLayout(*mol, c, newIndex);
        LayoutTurn::alongWidth(*mol);
        takePositions(mol->getConformer(), laidOut, c);
        if (laidOut.size() < c.mAtoms.size())
            placeAddedHydrogens(c, added, laidOut);
    });
    if (searched)
        *searched = tried;
    return coordGenKept;
}

// The depictor lays out the given atoms only: hydrogens added to them would
// count as real neighbours and bend or spread the skeleton. An added
// hydrogen is a plain one past the given atoms, on one neighbour that is
// laid out itself; so is a plain hydrogen of a record whose own positions
// are not drawn (the [H] of a SMILES text, the hydrogens of a 3D file).
std::vector<char> RDKitBridge::addedHydrogens(const Compound& c)
{
    auto plainH = [&](const Talvo::Atom* h) {
        return (h->mIndex >= c.mAddedFrom || c.mFileLayoutDropped) && h->mElement == HYDROGEN &&
            h->mIsotope == 0 && h->mCharge == 0 && h->mNeighbors.size() == 1;
    };
    std::vector<char> added(c.mAtoms.size(), 0);
    for (const Talvo::Atom* a : c.mAtoms)
        added[a->mIndex] = plainH(a) && !plainH(a->mNeighbors[0]);
    return added;
}

std::unique_ptr<RDKit::RWMol> RDKitBridge::skeleton(
    const Compound& c, const std::vector<char>& added, bool anyAdded)
{
    std::unique_ptr<RDKit::RWMol> mol = RDKitMolecule::build(c, RDKitMolecule::ForPerception);
    if (anyAdded) {
        mol->beginBatchEdit();
        for (const Talvo::Atom* a : c.mAtoms)
            if (added[a->mIndex])
                mol->removeAtom(a->mIndex);
        mol->commitBatchEdit();
    }
    return mol;
}

void RDKitBridge::takePositions(
    const RDKit::Conformer& layout, const std::vector<unsigned>& laidOut, Compound& c)
{
    // Atoms keep their order in the smaller molecule.
    for (std::size_t k = 0; k < laidOut.size(); ++k) {
        Talvo::Atom* a = c.mAtoms[laidOut[k]];
        const auto& p = layout.getAtomPos(static_cast<unsigned>(k));
        a->mX = p.x;
        a->mY = p.y;
        a->mHasXY = true;
    }
}

// Each added hydrogen at bond length around its atom, away from the atom's
// laid-out bonds and from the atoms placed so far.
void RDKitBridge::placeAddedHydrogens(
    Compound& c, const std::vector<char>& added, const std::vector<unsigned>& laidOut)
{
    const double len = RDDepict::BOND_LEN;
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<char> placed(c.mAtoms.size(), 0);
    for (unsigned i : laidOut)
        placed[i] = 1;
    auto clearance = [&](double x, double y) {
        double d = inf;
        for (Talvo::Atom const* o : c.mAtoms)
            if (placed[o->mIndex])
                d = std::min(d, std::hypot(o->mX - x, o->mY - y));
        return d;
    };
    for (Talvo::Atom* a : c.mAtoms) {
        if (added[a->mIndex])
            continue;
        std::vector<double> taken;
        std::vector<Talvo::Atom*> hydrogens;
        for (Talvo::Atom* n : a->mNeighbors) {
            if (added[n->mIndex]) {
                hydrogens.push_back(n);
            } else {
                double dx = n->mX - a->mX, dy = n->mY - a->mY;
                if (dx * dx + dy * dy > 1e-12)
                    taken.push_back(std::atan2(dy, dx));
            }
        }
        if (hydrogens.empty())
            continue;
        std::vector<double> dirs = freeDirections(taken, static_cast<unsigned>(hydrogens.size()));
        auto room = [&](double turn) {
            double r = inf;
            for (double d : dirs)
                r = std::min(r,
                    clearance(a->mX + len * std::cos(d + turn), a->mY + len * std::sin(d + turn)));
            return r;
        };
        const double turn = turnForRoom(taken, dirs, len, room);
        for (std::size_t j = 0; j < hydrogens.size(); ++j) {
            hydrogens[j]->mX = a->mX + len * std::cos(dirs[j] + turn);
            hydrogens[j]->mY = a->mY + len * std::sin(dirs[j] + turn);
            hydrogens[j]->mHasXY = true;
            placed[hydrogens[j]->mIndex] = 1;
        }
    }
}

} // namespace Talvo
