#include <Graphics/TalvoCompoundGenerator.h>

#include "TerminalAtoms.h"

#include <Graphics/CompoundPrimitive.h>
#include <Graphics/DefaultHydrogenVisible.h>

#include <NexaBase/Any.h>
#include <Talvo/Compound.h>
#include <Talvo/GroupContainer.h>
#include <Talvo/PropertyManager.h>
#include <Talvo/SigmaSys.h>
#include <Talvo/StereoMarks.h>

#include <NexaBase/ExceptionBase.h>
#include <NexaBase/ThousandsGrouping.h>

#include <boost/make_shared.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <limits>
#include <string>

namespace Graphics {

namespace {

struct Keys
{
    Talvo::PropertyKey xy, charge, isotope, order, ring, sssr, name;
    Keys()
    {
        Talvo::PropertyManager& pm = Talvo::PropertyManager::instance();
        xy = pm.getCalculablePropertyKey("A_XY", "", "");
        charge = pm.getCalculablePropertyKey("A_FORMALCHARGE", "", "");
        isotope = pm.getCalculablePropertyKey("A_ISOTOPE", "", "");
        order = pm.getCalculablePropertyKey("B_BOORD", "", "");
        ring = pm.getCalculablePropertyKey("B_RING", "", "");
        sssr = pm.getCalculablePropertyKey("M_G_SSSR", "", "");
        name = pm.getReadPropertyKey("M_NAME");
    }
};

const Keys& keys()
{
    static const Keys k;
    return k;
}

// An optional property: 0 when the object does not carry it.
int optionalInt(const Talvo::ChemObj& obj, const Talvo::PropertyKey& key)
{
    if (NexaBase::Any* v = obj.searchProperty(key))
        return v->toInt();
    try {
        return obj.getProperty(key)->toInt();
    } catch (...) {
        return 0;
    }
}

typedef Math::Vector<double, 2u, Math::DummyVectorAllocator> Point;

double cross(const Point& u, const Point& v)
{
    return u[0] * v[1] - u[1] * v[0];
}

// Places the fragments of a record (a salt, a solvate) side by side, left to
// right in their file order by x, when their drawings would overlap;
// fragments that stand apart keep the file's layout.
void separateFragments(CompoundPrimitive& prim)
{
    const unsigned n = unsigned(prim.atoms.size());
    std::vector<unsigned> root(n);
    for (unsigned i = 0; i < n; ++i)
        root[i] = i;
    // Path halving in a loop: the trees of a long chain are as deep as the
    // chain, too deep for a recursive walk.
    auto find = [&](unsigned i) {
        while (root[i] != i) {
            root[i] = root[root[i]];
            i = root[i];
        }
        return i;
    };
    for (const BondPrimitive& b : prim.bonds)
        if (b.first < n && b.second < n)
            root[find(b.first)] = find(b.second);

    struct Box
    {
        double minX, minY, maxX, maxY;
        std::vector<unsigned> atoms;
    };
    std::map<unsigned, Box> boxes;
    for (unsigned i = 0; i < n; ++i) {
        const Point& p = prim.atoms[i].position;
        auto it = boxes.find(find(i));
        if (it == boxes.end())
            it = boxes.emplace(find(i), Box{p[0], p[1], p[0], p[1], {}}).first;
        Box& box = it->second;
        box.minX = std::min(box.minX, p[0]);
        box.maxX = std::max(box.maxX, p[0]);
        box.minY = std::min(box.minY, p[1]);
        box.maxY = std::max(box.maxY, p[1]);
        box.atoms.push_back(i);
    }
    if (boxes.size() < 2)
        return;
    const double margin = 0.7; // room for labels and charges
    std::vector<Box*> order;
    for (auto& b : boxes)
        order.push_back(&b.second);
    bool overlap = false;
    for (std::size_t i = 0; i < order.size() && !overlap; ++i)
        for (std::size_t j = i + 1; j < order.size() && !overlap; ++j)
            overlap = order[i]->minX - margin < order[j]->maxX + margin &&
                order[j]->minX - margin < order[i]->maxX + margin &&
                order[i]->minY - margin < order[j]->maxY + margin &&
                order[j]->minY - margin < order[i]->maxY + margin;
    if (!overlap)
        return;
    std::stable_sort(order.begin(), order.end(),
        [](const Box* a, const Box* b) { return a->minX + a->maxX < b->minX + b->maxX; });
    double cursor = 0.0;
    for (Box* box : order) {
        const Point shift(cursor - box->minX, -(box->minY + box->maxY) / 2.0);
        for (unsigned a : box->atoms)
            prim.atoms[a].position += shift;
        cursor += box->maxX - box->minX + 2.0 * margin + 0.6;
    }
    const double width = cursor - 2.0 * margin - 0.6;
    for (AtomPrimitive& a : prim.atoms)
        a.position[0] -= width / 2.0;
}

// Wedges, hashes and wavy bonds for the positions the compound
// will be drawn at, chosen for the hydrogens the grid's own rule leaves out
// (a hydrogen that is to carry a wedge may be moved to where it shows
// best, so the positions are read afterwards). A compound the chemistry
// library cannot mark is drawn with plain bonds.
std::vector<Talvo::StereoMarks::Mark> stereoMarks(const Talvo::Compound& compound)
{
    const Keys& k = keys();
    const unsigned n = compound.nAtom();
    std::vector<AtomPrimitive> atoms(n);
    std::vector<std::vector<unsigned>> neighbours(n);
    for (unsigned i = 0; i < n; ++i) {
        const Talvo::Atom& atom = compound.getAtomByIndex(i);
        atoms[i].element = atom.element().atomicNumber();
        atoms[i].charge = optionalInt(atom, k.charge);
        atoms[i].isotope = optionalInt(atom, k.isotope);
        for (const Talvo::Atom* nb : atom.neighbors())
            neighbours[i].push_back(nb->index());
    }
    std::vector<bool> hidden(n, false);
    for (unsigned i = 0; i < n; ++i)
        hidden[i] = !DefaultHydrogenVisible::shows(atoms, neighbours, i);
    try {
        return Talvo::StereoMarks::forDrawing(compound, hidden);
    } catch (const NexaBase::ExceptionBase&) {
        return {};
    }
}

// The marks on the bond primitives; a wedge, hash or wavy bond is turned so
// that its first atom is the mark's narrow end (the stereocentre, or the
// atom of the double bond whose geometry a wavy bond leaves open).
void applyStereo(const std::vector<Talvo::StereoMarks::Mark>& marks, CompoundPrimitive& prim)
{
    for (std::size_t i = 0; i < marks.size() && i < prim.bonds.size(); ++i) {
        BondPrimitive& b = prim.bonds[i];
        switch (marks[i].style) {
        case Talvo::StereoMarks::Style::Wedge:
        case Talvo::StereoMarks::Style::Hash:
            b.stereo = marks[i].style == Talvo::StereoMarks::Style::Wedge ? BondPrimitive::Wedge
                                                                          : BondPrimitive::Hash;
            if (marks[i].narrow == b.second)
                std::swap(b.first, b.second);
            break;
        case Talvo::StereoMarks::Style::Either:
            b.stereo = BondPrimitive::Either;
            if (marks[i].narrow == b.second)
                std::swap(b.first, b.second);
            break;
        default:
            break;
        }
    }
}

// The compound's name as stored or computed; none where neither gives one.
void setName(const Talvo::Compound& compound, CompoundPrimitive& prim)
{
    const Keys& k = keys();
    try {
        if (NexaBase::Any* name = compound.searchProperty(k.name))
            prim.name = name->toString("");
        else
            prim.name = compound.getProperty(k.name)->toString("");
    } catch (...) {
        prim.name.clear();
    }
}

// A note instead of a layout that would hold up painting.
void setTooLargeNote(const Talvo::Compound& compound, CompoundPrimitive& prim)
{
    unsigned given = 0;
    for (const Talvo::Atom* a : compound.atoms())
        given += a->element() != Talvo::HYDROGEN;
    prim.text = "Too large to lay out: " + NexaBase::groupedThousands(given) + " atoms (at most " +
        NexaBase::groupedThousands(Talvo::Compound::MaxLaidOutAtoms) + ")";
}

// The atoms' positions in the compound's own units, and the middle of
// their bounding box.
std::vector<Point> compoundPositions(const Talvo::Compound& compound, Point& centre)
{
    const Keys& k = keys();
    const unsigned n = compound.nAtom();
    std::vector<Point> pos(n);
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (unsigned i = 0; i < n; ++i) {
        const Talvo::Atom& atom = compound.getAtomByIndex(i);
        const NexaBase::Any& xy = *atom.getProperty(k.xy);
        pos[i] = Point(xy[0].toDouble(), xy[1].toDouble());
        if (!i) {
            minX = maxX = pos[i][0];
            minY = maxY = pos[i][1];
        }
        minX = std::min(minX, pos[i][0]);
        maxX = std::max(maxX, pos[i][0]);
        minY = std::min(minY, pos[i][1]);
        maxY = std::max(maxY, pos[i][1]);
    }
    centre = Point((minX + maxX) / 2.0, (minY + maxY) / 2.0);
    return pos;
}

// Mean bond length, heavy-atom bonds first (1 for a compound without
// bonds of any length).
double meanBondLength(const Talvo::Compound& compound, const std::vector<Point>& pos)
{
    double sumHeavy = 0, sumH = 0;
    unsigned nHeavy = 0, nH = 0;
    for (const Talvo::SigmaSys* b : compound.bonds()) {
        const unsigned a1 = b->firstAtom().index(), a2 = b->secondAtom().index();
        const double d = (pos[a1] - pos[a2]).norm();
        if (!(d > 1e-9))
            continue;
        if (b->firstAtom().element() != Talvo::HYDROGEN &&
            b->secondAtom().element() != Talvo::HYDROGEN) {
            sumHeavy += d;
            ++nHeavy;
        } else {
            sumH += d;
            ++nH;
        }
    }
    return nHeavy ? sumHeavy / nHeavy : (nH ? sumH / nH : 1.0);
}

// The atom primitives, centred and scaled to a mean bond length of 1.
void addAtoms(const Talvo::Compound& compound, const std::vector<Point>& pos, const Point& centre,
    double scale, CompoundPrimitive& prim)
{
    const Keys& k = keys();
    const unsigned n = compound.nAtom();
    prim.atoms.resize(n);
    for (unsigned i = 0; i < n; ++i) {
        const Talvo::Atom& atom = compound.getAtomByIndex(i);
        AtomPrimitive& a = prim.atoms[i];
        a.index = i;
        a.element = atom.element().atomicNumber();
        a.position = (pos[i] - centre) * scale;
        a.charge = optionalInt(atom, k.charge);
        a.isotope = optionalInt(atom, k.isotope);
        a.radicalElectrons = atom.radicalElectrons();
        a.text = atom.element().symbol();
    }
}

// The second line of a ring double bond goes towards the centre of the
// smallest ring that holds the bond.
void sideTowardsRing(const Talvo::SigmaSys& bond, const Talvo::GroupContainer& rings,
    const CompoundPrimitive& prim, BondPrimitive& p)
{
    const Talvo::Group* smallest = nullptr;
    for (const Talvo::Group& ring : rings) {
        if (ring.contains(bond.firstAtom()) && ring.contains(bond.secondAtom()) &&
            (!smallest || ring.nAtom() < smallest->nAtom()))
            smallest = &ring;
    }
    if (!smallest)
        return;
    Point c(0.0, 0.0);
    for (const Talvo::Atom* a : *smallest)
        c += prim.atoms[a->index()].position;
    c *= 1.0 / smallest->nAtom();
    const Point& pa = prim.atoms[p.first].position;
    const Point& pb = prim.atoms[p.second].position;
    const double side = cross(pb - pa, c - pa);
    if (std::fabs(side) > 1e-9)
        p.side = side > 0 ? BondPrimitive::Left : BondPrimitive::Right;
}

// The bond primitives, after the atoms: their order, and the side of a
// ring double bond's second line.
void addBonds(const Talvo::Compound& compound, CompoundPrimitive& prim)
{
    const Keys& k = keys();
    const Talvo::GroupContainer* rings = nullptr; // read at the first ring double bond
    prim.bonds.resize(compound.nSigmaSys());
    for (unsigned i = 0; i < compound.nSigmaSys(); ++i) {
        const Talvo::SigmaSys& b = compound.getSigmaSysByIndex(i);
        BondPrimitive& p = prim.bonds[i];
        p.index = i;
        p.first = b.firstAtom().index();
        p.second = b.secondAtom().index();
        const int order = b.getProperty(k.order)->toInt();
        p.type = order == 2 ? BondPrimitive::Double
                            : (order == 3 ? BondPrimitive::Triple : BondPrimitive::Single);
        p.side = BondPrimitive::Unknown;
        if (p.type != BondPrimitive::Double || !b.getProperty(k.ring)->toBool())
            continue;
        if (!rings)
            rings = compound.getGroups(k.sssr);
        sideTowardsRing(b, *rings, prim, p);
    }
}

} // namespace

bool TalvoCompoundGenerator::accepts(const std::type_info& objectType) const
{
    return objectType == typeid(Talvo::Compound);
}

SharedPrimitive TalvoCompoundGenerator::generate(const boost::shared_ptr<void>& object)
{
    boost::shared_ptr<CompoundPrimitive> prim = boost::make_shared<CompoundPrimitive>();
    if (!object) {
        prim->text = "Invalid Compound";
        return prim;
    }
    const Talvo::Compound& compound = *static_cast<const Talvo::Compound*>(object.get());
    prim->object = object;
    prim->setValue<const Talvo::Compound*>("const Talvo::Compound*", &compound);
    setName(compound, *prim);
    if (compound.layoutTooLarge()) {
        setTooLargeNote(compound, *prim);
        return prim;
    }
    const std::vector<Talvo::StereoMarks::Mark> marks = stereoMarks(compound);
    Point centre;
    const std::vector<Point> positions = compoundPositions(compound, centre);
    addAtoms(compound, positions, centre, 1.0 / meanBondLength(compound, positions), *prim);
    addBonds(compound, *prim);
    applyStereo(marks, *prim);
    TerminalAtoms::turnOffBonds(*prim);
    separateFragments(*prim);
    return prim;
}

} // namespace Graphics
