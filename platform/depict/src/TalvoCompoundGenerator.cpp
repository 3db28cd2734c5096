#include <Graphics/TalvoCompoundGenerator.h>

#include <Graphics/CompoundPrimitive.h>

#include <NexaBase/Any.h>
#include <Talvo/Compound.h>
#include <Talvo/GroupContainer.h>
#include <Talvo/PropertyManager.h>
#include <Talvo/SigmaSys.h>

#include <boost/make_shared.hpp>

#include <cmath>
#include <limits>

namespace Graphics {

namespace {

struct Keys {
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

Keys const& keys()
{
    static Keys const k;
    return k;
}

// An optional property: 0 when the object does not carry it.
int optionalInt(Talvo::ChemObj const& obj, Talvo::PropertyKey const& key)
{
    if (NexaBase::Any* v = obj.searchProperty(key)) return v->toInt();
    try {
        return obj.getProperty(key)->toInt();
    } catch (...) {
        return 0;
    }
}

typedef Math::Vector<double, 2u, Math::DummyVectorAllocator> Point;

double cross(Point const& u, Point const& v) { return u[0] * v[1] - u[1] * v[0]; }

} // namespace

bool TalvoCompoundGenerator::accepts(std::type_info const& objectType) const
{
    return objectType == typeid(Talvo::Compound);
}

SharedPrimitive TalvoCompoundGenerator::generate(boost::shared_ptr<void> const& object)
{
    boost::shared_ptr<CompoundPrimitive> prim = boost::make_shared<CompoundPrimitive>();
    if (!object) {
        prim->text = "Invalid Compound";
        return prim;
    }
    Talvo::Compound const& compound = *static_cast<Talvo::Compound const*>(object.get());
    prim->object = object;
    prim->setValue<Talvo::Compound const*>("const Talvo::Compound*", &compound);
    Keys const& k = keys();
    try {
        if (NexaBase::Any* name = compound.searchProperty(k.name)) prim->name = name->toString("");
        else prim->name = compound.getProperty(k.name)->toString("");
    } catch (...) {
        prim->name.clear();
    }

    unsigned const n = compound.nAtom();
    std::vector<Point> pos(n);
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (unsigned i = 0; i < n; ++i) {
        Talvo::Atom const& atom = compound.getAtomByIndex(i);
        NexaBase::Any const& xy = *atom.getProperty(k.xy);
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

    // Mean bond length, heavy-atom bonds first.
    double sumHeavy = 0, sumH = 0;
    unsigned nHeavy = 0, nH = 0;
    for (Talvo::SigmaSys const* b : compound.bonds()) {
        unsigned const a1 = b->firstAtom().index(), a2 = b->secondAtom().index();
        double const d = (pos[a1] - pos[a2]).norm();
        if (!(d > 1e-9)) continue;
        if (b->firstAtom().element() != Talvo::HYDROGEN && b->secondAtom().element() != Talvo::HYDROGEN) {
            sumHeavy += d;
            ++nHeavy;
        } else {
            sumH += d;
            ++nH;
        }
    }
    double const mean = nHeavy ? sumHeavy / nHeavy : (nH ? sumH / nH : 1.0);
    double const s = 1.0 / mean;
    Point const centre((minX + maxX) / 2.0, (minY + maxY) / 2.0);

    prim->atoms.resize(n);
    for (unsigned i = 0; i < n; ++i) {
        Talvo::Atom const& atom = compound.getAtomByIndex(i);
        AtomPrimitive& a = prim->atoms[i];
        a.index = i;
        a.element = atom.element().atomicNumber();
        a.position = (pos[i] - centre) * s;
        a.charge = optionalInt(atom, k.charge);
        a.isotope = optionalInt(atom, k.isotope);
        a.text = atom.element().symbol();
    }

    Talvo::GroupContainer const* rings = nullptr;
    prim->bonds.resize(compound.nSigmaSys());
    for (unsigned i = 0; i < compound.nSigmaSys(); ++i) {
        Talvo::SigmaSys const& b = compound.getSigmaSysByIndex(i);
        BondPrimitive& p = prim->bonds[i];
        p.index = i;
        p.first = b.firstAtom().index();
        p.second = b.secondAtom().index();
        int const order = b.getProperty(k.order)->toInt();
        p.type = order == 2 ? BondPrimitive::Double : (order == 3 ? BondPrimitive::Triple : BondPrimitive::Single);
        p.side = BondPrimitive::Unknown;
        if (p.type != BondPrimitive::Double || !b.getProperty(k.ring)->toBool()) continue;
        // The second line of a ring double bond goes towards the centre of
        // the smallest ring that holds the bond.
        if (!rings) rings = compound.getGroups(k.sssr);
        Talvo::Group const* best = nullptr;
        for (Talvo::Group const& ring : *rings) {
            if (ring.contains(b.firstAtom()) && ring.contains(b.secondAtom()) &&
                (!best || ring.nAtom() < best->nAtom()))
                best = &ring;
        }
        if (!best) continue;
        Point c(0.0, 0.0);
        for (Talvo::Atom const* a : *best) c += prim->atoms[a->index()].position;
        c *= 1.0 / best->nAtom();
        Point const& pa = prim->atoms[p.first].position;
        Point const& pb = prim->atoms[p.second].position;
        double const side = cross(pb - pa, c - pa);
        if (std::fabs(side) > 1e-9) p.side = side > 0 ? BondPrimitive::Left : BondPrimitive::Right;
    }
    return prim;
}

} // namespace Graphics
