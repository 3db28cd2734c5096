#include "Layout/LayoutChoice.h"

#include "Layout/CoordGenHeap.h"

#include <Talvo/Element.h>

#include <GraphMol/Depictor/DepictUtils.h>
#include <GraphMol/RWMol.h>

#include <coordgen/sketcherMinimizer.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

namespace Talvo {

namespace {

// Below this the pair reads as one atom (or one ring on another).
const double OnOneAnother = 0.3;
// Below this an atom reads as a bend of the bond it lies on.
const double OnABond = 0.2;
// Below this the labels of the pair touch.
const double Crowded = 0.5;
// Bond lengths this unequal (longest over shortest) read as a distorted
// structure; below it they are not compared.
const double Even = 1.5;
// CoordGen's minimisation grows fast with the atoms: about 0.1 s at 120
// atoms, 0.2 s at 150 and half a second near 190 (measured on the NCI set
// and on sugar chains), on the thread that draws. Larger structures keep
// the depictor's layout.
const unsigned MaxCoordGenAtoms = 150;

// CoordGen keeps its ring templates in one static and its heap is one for
// the process (CoordGenHeap): calls take turns.
std::mutex coordGenMutex;

struct Segment
{
    unsigned from, to;
};

// The atoms a drawing shows: all but hydrogens on one neighbour.
std::vector<char> shownAtoms(const RDKit::ROMol& mol)
{
    std::vector<char> shown(mol.getNumAtoms(), 1);
    for (const RDKit::Atom* a : mol.atoms())
        if (a->getAtomicNum() == 1 && a->getDegree() == 1)
            shown[a->getIdx()] = 0;
    return shown;
}

double closestPair(const std::vector<RDGeom::Point3D>& at, const std::vector<unsigned>& shown,
    double unit, std::vector<char>& hidden)
{
    std::vector<unsigned> order = shown;
    // Sorted along x, a closer pair than the one looked for lies within its
    // distance along x.
    std::sort(order.begin(), order.end(),
        [&](unsigned a, unsigned b) { return at[a].x < at[b].x || (at[a].x == at[b].x && a < b); });
    const double piled = OnOneAnother * unit;
    double best = std::numeric_limits<double>::infinity();
    for (std::size_t k = 0; k < order.size(); ++k)
        for (std::size_t m = k + 1; m < order.size(); ++m) {
            const double dx = at[order[m]].x - at[order[k]].x;
            if (dx >= std::max(best, piled))
                break;
            const double d = std::hypot(dx, at[order[m]].y - at[order[k]].y);
            best = std::min(best, d);
            if (d < piled)
                hidden[std::max(order[k], order[m])] = 1;
        }
    return best;
}

// Shown atoms within OnABond of a bond they are not part of.
void atomsOnBonds(const std::vector<RDGeom::Point3D>& at, const std::vector<unsigned>& shown,
    const std::vector<Segment>& bonds, double unit, std::vector<char>& hidden)
{
    const double limit = OnABond * unit;
    for (const Segment& s : bonds) {
        const RDGeom::Point3D& p = at[s.from];
        const RDGeom::Point3D& q = at[s.to];
        const double dx = q.x - p.x, dy = q.y - p.y, len2 = dx * dx + dy * dy;
        if (len2 < 1e-12)
            continue;
        const double minX = std::min(p.x, q.x) - limit, maxX = std::max(p.x, q.x) + limit;
        const double minY = std::min(p.y, q.y) - limit, maxY = std::max(p.y, q.y) + limit;
        for (unsigned a : shown) {
            const RDGeom::Point3D& r = at[a];
            if (a == s.from || a == s.to || hidden[a] || r.x < minX || r.x > maxX || r.y < minY ||
                r.y > maxY)
                continue;
            const double t = ((r.x - p.x) * dx + (r.y - p.y) * dy) / len2;
            if (t <= 0.0 || t >= 1.0)
                continue; // near an end: a pile, counted as such
            if (std::hypot(r.x - p.x - t * dx, r.y - p.y - t * dy) < limit)
                hidden[a] = 1;
        }
    }
}

// Pairs of bonds without a common atom whose lines cross inside both.
unsigned crossings(const std::vector<RDGeom::Point3D>& at, const std::vector<Segment>& bonds)
{
    auto cross = [](const RDGeom::Point3D& o, const RDGeom::Point3D& a, const RDGeom::Point3D& b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    unsigned n = 0;
    for (std::size_t i = 0; i < bonds.size(); ++i) {
        const RDGeom::Point3D &p = at[bonds[i].from], &q = at[bonds[i].to];
        const double len2 = (q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y);
        const double eps = 1e-6 * len2;
        for (std::size_t j = i + 1; j < bonds.size(); ++j) {
            const Segment& o = bonds[j];
            if (o.from == bonds[i].from || o.from == bonds[i].to || o.to == bonds[i].from ||
                o.to == bonds[i].to)
                continue;
            const RDGeom::Point3D &r = at[o.from], &s = at[o.to];
            if (std::max(r.x, s.x) < std::min(p.x, q.x) ||
                std::min(r.x, s.x) > std::max(p.x, q.x) ||
                std::max(r.y, s.y) < std::min(p.y, q.y) || std::min(r.y, s.y) > std::max(p.y, q.y))
                continue;
            const double d1 = cross(p, q, r), d2 = cross(p, q, s);
            const double d3 = cross(r, s, p), d4 = cross(r, s, q);
            if (((d1 > eps && d2 < -eps) || (d1 < -eps && d2 > eps)) &&
                ((d3 > eps && d4 < -eps) || (d3 < -eps && d4 > eps)))
                ++n;
        }
    }
    return n;
}

// Stated double-bond geometries the layout draws the other way round, or
// with a reference atom on the bond's line.
unsigned lostGeometries(const RDKit::ROMol& mol)
{
    const RDKit::Conformer& conf = mol.getConformer();
    unsigned lost = 0;
    for (const RDKit::Bond* b : mol.bonds()) {
        const RDKit::Bond::BondStereo st = b->getStereo();
        if (b->getBondType() != RDKit::Bond::DOUBLE ||
            (st != RDKit::Bond::STEREOCIS && st != RDKit::Bond::STEREOTRANS) ||
            b->getStereoAtoms().size() != 2)
            continue;
        const RDGeom::Point3D& p = conf.getAtomPos(b->getBeginAtomIdx());
        const RDGeom::Point3D& q = conf.getAtomPos(b->getEndAtomIdx());
        const double dx = q.x - p.x, dy = q.y - p.y, len2 = dx * dx + dy * dy;
        auto side = [&](int atom) {
            const RDGeom::Point3D& r = conf.getAtomPos(unsigned(atom));
            const double c = dx * (r.y - p.y) - dy * (r.x - p.x);
            return std::fabs(c) < 1e-3 * len2 ? 0 : (c > 0 ? 1 : -1);
        };
        const int s0 = side(b->getStereoAtoms()[0]), s1 = side(b->getStereoAtoms()[1]);
        const bool cis = st == RDKit::Bond::STEREOCIS;
        if (!s0 || !s1 || (s0 == s1) != cis)
            ++lost;
    }
    return lost;
}

// Scales the conformer so that its mean bond is the depictor's.
void toDepictorBondLength(RDKit::RWMol& mol)
{
    RDKit::Conformer& conf = mol.getConformer();
    double sum = 0.0;
    unsigned bonds = 0;
    for (const RDKit::Bond* b : mol.bonds()) {
        const RDGeom::Point3D d =
            conf.getAtomPos(b->getBeginAtomIdx()) - conf.getAtomPos(b->getEndAtomIdx());
        sum += std::hypot(d.x, d.y);
        ++bonds;
    }
    if (!bonds || sum <= 1e-9)
        return;
    const double factor = RDDepict::BOND_LEN * bonds / sum;
    for (unsigned a = 0; a < mol.getNumAtoms(); ++a) {
        RDGeom::Point3D p = conf.getAtomPos(a);
        conf.setAtomPos(a, RDGeom::Point3D(p.x * factor, p.y * factor, 0.0));
    }
}

// CoordGen's layout of the molecule as its new conformer. The molecule is
// handed over as RDKit's own CoordGen call does (atoms with element and
// charge, bond orders with aromatic bonds as single, stated double-bond
// geometry), with no templates of ours; everything CoordGen makes, the
// molecule handed to it too, lies on the heap of the call.
void coordGenLayout(RDKit::RWMol& mol)
{
    const CoordGenHeap::Scope heap;
    sketcherMinimizer minimizer(0.01f);
    void* where = CoordGenHeap::allocate(sizeof(sketcherMinimizerMolecule));
    sketcherMinimizerMolecule* sketch =
        where ? new (where) sketcherMinimizerMolecule() : new sketcherMinimizerMolecule();
    std::vector<sketcherMinimizerAtom*> atoms(mol.getNumAtoms());
    for (const RDKit::Atom* a : mol.atoms()) {
        sketcherMinimizerAtom* s = sketch->addNewAtom();
        s->molecule = sketch;
        s->atomicNumber = a->getAtomicNum();
        s->charge = a->getFormalCharge();
        atoms[a->getIdx()] = s;
    }
    std::vector<sketcherMinimizerBond*> bonds(mol.getNumBonds());
    for (const RDKit::Bond* b : mol.bonds()) {
        sketcherMinimizerBond* s =
            sketch->addNewBond(atoms[b->getBeginAtomIdx()], atoms[b->getEndAtomIdx()]);
        switch (b->getBondType()) {
        case RDKit::Bond::ZERO:
            s->bondOrder = 0;
            break;
        case RDKit::Bond::DOUBLE:
            s->bondOrder = 2;
            break;
        case RDKit::Bond::TRIPLE:
            s->bondOrder = 3;
            break;
        default:
            s->bondOrder = 1;
            break;
        }
        bonds[b->getIdx()] = s;
    }
    sketch->assignBondsAndNeighbors(atoms, bonds);
    for (const RDKit::Bond* b : mol.bonds()) {
        const RDKit::Bond::BondStereo st = b->getStereo();
        if (b->getBondType() != RDKit::Bond::DOUBLE || st <= RDKit::Bond::STEREOANY ||
            st > RDKit::Bond::STEREOTRANS || b->getStereoAtoms().size() != 2)
            continue;
        sketcherMinimizerBondStereoInfo info;
        info.atom1 = atoms[unsigned(b->getStereoAtoms()[0])];
        info.atom2 = atoms[unsigned(b->getStereoAtoms()[1])];
        info.stereo = st == RDKit::Bond::STEREOZ || st == RDKit::Bond::STEREOCIS
            ? sketcherMinimizerBondStereoInfo::cis
            : sketcherMinimizerBondStereoInfo::trans;
        bonds[b->getIdx()]->setStereoChemistry(info);
        bonds[b->getIdx()]->setAbsoluteStereoFromStereoInfo();
    }
    minimizer.initialize(sketch);
    minimizer.runGenerateCoordinates();
    auto* conf = new RDKit::Conformer(mol.getNumAtoms());
    for (unsigned a = 0; a < mol.getNumAtoms(); ++a)
        conf->setAtomPos(
            a, RDGeom::Point3D(atoms[a]->coordinates.x(), atoms[a]->coordinates.y(), 0.0));
    conf->set3D(false);
    mol.clearConformers();
    mol.addConformer(conf, true);
}

} // namespace

bool LayoutChoice::Clarity::clean() const
{
    return hidden == 0 && lost == 0 && crossings == 0 && spread <= Even && closest >= Crowded;
}

bool LayoutChoice::Clarity::clearerThan(const Clarity& other) const
{
    if (hidden + lost != other.hidden + other.lost)
        return hidden + lost < other.hidden + other.lost;
    if (lost != other.lost)
        return lost < other.lost;
    const double myWorst = std::max(spread, LayoutChoice::Uneven),
                 theirWorst = std::max(other.spread, LayoutChoice::Uneven);
    if (std::fabs(myWorst - theirWorst) > 0.1 * std::min(myWorst, theirWorst))
        return myWorst < theirWorst;
    if (crossings != other.crossings)
        return crossings < other.crossings;
    const double mine = std::max(spread, Even), theirs = std::max(other.spread, Even);
    if (std::fabs(mine - theirs) > 0.1 * std::min(mine, theirs))
        return mine < theirs;
    return std::min(closest, Crowded) > std::min(other.closest, Crowded) + 1e-6;
}

LayoutChoice::Clarity LayoutChoice::clarity(const RDKit::ROMol& mol)
{
    Clarity result;
    const unsigned n = mol.getNumAtoms();
    if (n < 2 || !mol.getNumConformers())
        return result;
    const RDKit::Conformer& conf = mol.getConformer();
    const std::vector<RDGeom::Point3D>& at = conf.getPositions();
    const std::vector<char> isShown = shownAtoms(mol);
    std::vector<unsigned> shown;
    for (unsigned a = 0; a < n; ++a)
        if (isShown[a])
            shown.push_back(a);
    std::vector<Segment> bonds;
    std::vector<double> lengths;
    std::vector<char> metal;
    for (const RDKit::Bond* b : mol.bonds()) {
        const unsigned p = b->getBeginAtomIdx(), q = b->getEndAtomIdx();
        if (!isShown[p] || !isShown[q])
            continue;
        bonds.push_back({p, q});
        lengths.push_back(std::hypot(at[p].x - at[q].x, at[p].y - at[q].y));
        metal.push_back(toMetal(*b));
    }
    const double unit = bondUnit(lengths);
    double shortest = std::numeric_limits<double>::infinity(), longest = 0.0;
    for (std::size_t k = 0; k < lengths.size(); ++k) {
        // A bond to a metal may reach twice as far as the others.
        const double len =
            metal[k] && lengths[k] > unit ? std::max(unit, 0.5 * lengths[k]) : lengths[k];
        shortest = std::min(shortest, len);
        longest = std::max(longest, len);
    }
    std::vector<char> hidden(n, 0);
    result.closest = closestPair(at, shown, unit, hidden) / unit;
    atomsOnBonds(at, shown, bonds, unit, hidden);
    result.hidden = unsigned(std::count(hidden.begin(), hidden.end(), 1));
    result.crossings = crossings(at, bonds);
    result.spread = longest <= 0.0 ? 1.0
        : shortest > 1e-9          ? longest / shortest
                                   : std::numeric_limits<double>::infinity();
    result.lost = lostGeometries(mol);
    return result;
}

double LayoutChoice::bondUnit(std::vector<double> lengths)
{
    lengths.erase(
        std::remove_if(lengths.begin(), lengths.end(), [](double l) { return l <= 1e-9; }),
        lengths.end());
    if (lengths.empty())
        return RDDepict::BOND_LEN;
    std::nth_element(lengths.begin(), lengths.begin() + lengths.size() / 2, lengths.end());
    return lengths[lengths.size() / 2];
}

bool LayoutChoice::toMetal(const RDKit::Bond& b)
{
    return Element(int(b.getBeginAtom()->getAtomicNum())).isMetal() ||
        Element(int(b.getEndAtom()->getAtomicNum())).isMetal();
}

bool LayoutChoice::coordGen(RDKit::RWMol& mol)
{
    if (mol.getNumAtoms() > MaxCoordGenAtoms || mol.getNumAtoms() < 2)
        return false;
    {
        const std::lock_guard<std::mutex> lock(coordGenMutex);
        coordGenLayout(mol);
    }
    // CoordGen's bond length is its own.
    toDepictorBondLength(mol);
    return true;
}

} // namespace Talvo
