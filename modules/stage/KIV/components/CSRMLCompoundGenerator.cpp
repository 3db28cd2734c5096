#include "components/CSRMLCompoundGenerator.h"

#include <CSRML/Annotation.h>
#include <CSRML/AnnotationEntity.h>
#include <CSRML/Atom.h>
#include <CSRML/Bond.h>
#include <CSRML/Structure.h>
#include <CSRML/Subgraph.h>
#include <Graphics/CompoundPrimitive.h>
#include <NexaBase/Any.h>
#include <Talvo/Atom.h>
#include <Talvo/Compound.h>
#include <Talvo/Element.h>
#include <Talvo/MetaAtom.h>
#include <Talvo/MetaBond.h>
#include <Talvo/MetaCompound.h>
#include <Talvo/Modifier2.h>
#include <Talvo/PropertyManager.h>

#include <boost/make_shared.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace Graphics {

namespace {

using Point = Math::Vector<double, 2u, Math::DummyVectorAllocator>;

// One atom position of a generate call; hasPosition tells whether the
// position may take part in the mean bond length.
struct CCoordinate
{
    double x;
    double y;
    bool hasPosition;
};

// A bond whose two first references name atoms of its own structure.
struct BondAtoms
{
    const CSRML::Bond* bond;
    const CSRML::Atom* first;
    const CSRML::Atom* second;
};

// The structure takes part in drawing when it has no annotation or every
// annotation names the feature "substructureMatch".
bool counts(const CSRML::Structure& structure)
{
    for (const CSRML::Annotation& annotation : structure.getAnnotations())
        if (!annotation.getAnnotationEntity() ||
            annotation.getAnnotationEntity()->getFeatureKey() != "substructureMatch")
            return false;
    return true;
}

// Positions from the file. An atom at exactly (0, 0) has no position; one
// such atom is accepted (a hydrogen there is kept out of the mean bond
// length), a second one makes the file's positions unusable: 0.
unsigned get_read_coordinates(const std::vector<const CSRML::Atom*>& atoms,
    std::vector<CCoordinate>& coordinates, Point& min, Point& max)
{
    const unsigned n = unsigned(atoms.size());
    if (n == 0)
        return 0;
    unsigned withoutPosition = 0;
    for (const CSRML::Atom* atom : atoms) {
        const double x = atom->getX();
        const double y = atom->getY();
        if (x == 0.0 && y == 0.0) {
            if (++withoutPosition > 1) {
                coordinates.clear();
                return 0;
            }
            coordinates.push_back(CCoordinate{0.0, 0.0, atom->getElement() != "H"});
            continue;
        }
        coordinates.push_back(CCoordinate{x, y, true});
        min[0] = std::min(min[0], x);
        min[1] = std::min(min[1], y);
        max[0] = std::max(max[0], x);
        max[1] = std::max(max[1], y);
    }
    return n;
}

// Positions computed by the chemistry library ("A_XY") for the bond graph
// of the atoms. Self-bonds and repeated bonds are left out of the graph.
unsigned get_calc_coordinates(const std::vector<const CSRML::Atom*>& atoms,
    const std::vector<BondAtoms>& bonds, const std::map<const CSRML::Atom*, unsigned>& atomIndex,
    std::vector<CCoordinate>& coordinates)
{
    const unsigned n = unsigned(atoms.size());
    if (n == 0)
        return 0;
    const Talvo::PropertyKey xy =
        Talvo::PropertyManager::instance().getCalculablePropertyKey("A_XY", "", "");
    Talvo::MetaCompound meta;
    for (const CSRML::Atom* atom : atoms)
        meta.atoms.emplace_back(atom->getElement() == "H" ? 1 : 0);
    std::set<std::pair<unsigned, unsigned>> seen;
    for (const BondAtoms& b : bonds) {
        const unsigned i = atomIndex.at(b.first);
        const unsigned j = atomIndex.at(b.second);
        if (i == j || !seen.insert(std::minmax(i, j)).second)
            continue;
        meta.bonds.emplace_back(1, i, j);
    }
    boost::shared_ptr<Talvo::Compound> compound(Talvo::Modifier2::toCompound(meta, false));
    coordinates.clear();
    for (unsigned i = 0; i < n; ++i) {
        const NexaBase::Any& v = *compound->getAtomByIndex(i).getProperty(xy);
        coordinates.push_back(CCoordinate{v[0].toDouble(), v[1].toDouble(), true});
    }
    return n;
}

double distance(const CCoordinate& a, const CCoordinate& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace

bool CSRMLCompoundGenerator::accepts(const std::type_info& objectType) const
{
    return objectType == typeid(CSRML::Subgraph);
}

int CSRMLCompoundGenerator::elementCode(const std::string& elementText)
{
    try {
        return Talvo::Element::BySymbol(elementText).atomicNumber();
    } catch (...) { }
    static const std::map<std::string, char> queries = {
        {"QRY", '?'}, {"A", 'A'}, {"L", 'L'}, {"Q", 'Q'}, {"X", 'X'}, {"Z", 'Z'}};
    const auto it = queries.find(elementText);
    return it != queries.end() ? 1000 + it->second : Talvo::WILDCARD.atomicNumber();
}

int CSRMLCompoundGenerator::bondCode(const std::string& bondType)
{
    if (bondType == "double")
        return BondPrimitive::Double;
    if (bondType == "triple")
        return BondPrimitive::Triple;
    if (bondType == "query")
        return BondPrimitive::Query;
    if (bondType == "any")
        return BondPrimitive::Any;
    return BondPrimitive::Single;
}

SharedPrimitive CSRMLCompoundGenerator::generate(const boost::shared_ptr<void>& object)
{
    boost::shared_ptr<CompoundPrimitive> primitive = boost::make_shared<CompoundPrimitive>();
    if (!object || object.use_count() == 0) {
        primitive->text = "Invalid CSRML Compound";
        return primitive;
    }
    const boost::shared_ptr<void> held = object;
    if (held.use_count() == 0) {
        primitive->text = "Invalid CSRML Compound Conversion";
        return primitive;
    }
    const CSRML::Subgraph& subgraph = *static_cast<const CSRML::Subgraph*>(held.get());
    primitive->object = held;
    primitive->name = subgraph.getNick();
    primitive->setValue<const CSRML::Subgraph*>("const CSRML::Subgraph*", &subgraph);
    // A subgraph that never matches is not drawn as if it were a pattern:
    // its cell says so, with the reader's reason.
    if (!subgraph.isValid()) {
        primitive->text = "This subgraph cannot be used:\n" + subgraph.getProblem();
        return primitive;
    }

    std::vector<const CSRML::Atom*> atoms;
    std::vector<BondAtoms> bonds;
    std::map<const CSRML::Atom*, unsigned> atomIndex;
    for (const CSRML::Structure& structure : subgraph.getStructures()) {
        if (!counts(structure))
            continue;
        for (auto a = structure.atoms(); a != structure.noMoreAtoms(); ++a) {
            atomIndex.emplace(&*a, unsigned(atoms.size()));
            atoms.push_back(&*a);
        }
        for (auto b = structure.bonds(); b != structure.noMoreBonds(); ++b) {
            // A bond needs two references to distinct atoms of its own
            // structure; anything else (an invalid subgraph) is not drawn.
            const std::vector<std::string>& refs = b->getAtomReferences();
            if (refs.size() < 2)
                continue;
            const CSRML::Atom* first = structure.getAtom(refs[0]);
            const CSRML::Atom* second = structure.getAtom(refs[1]);
            if (!first || !second || first == second)
                continue;
            bonds.push_back(BondAtoms{&*b, first, second});
        }
    }

    try {
        std::vector<CCoordinate> coordinates;
        Point min(0.0, 0.0);
        Point max(0.0, 0.0);
        if (get_read_coordinates(atoms, coordinates, min, max) == 0 &&
            get_calc_coordinates(atoms, bonds, atomIndex, coordinates) == 0) {
            primitive->text = "Could not generate coordinates";
            return primitive;
        }

        double sumHeavy = 0.0, sumH = 0.0;
        unsigned nHeavy = 0, nH = 0;
        for (const BondAtoms& b : bonds) {
            const CCoordinate& p = coordinates[atomIndex.at(b.first)];
            const CCoordinate& q = coordinates[atomIndex.at(b.second)];
            if (!p.hasPosition || !q.hasPosition)
                continue;
            const double d = distance(p, q);
            if (b.first->getElement() != "H" && b.second->getElement() != "H") {
                sumHeavy += d;
                ++nHeavy;
            } else {
                sumH += d;
                ++nH;
            }
        }
        const double mean = sumHeavy > 0 ? sumHeavy / nHeavy : sumH > 0 ? sumH / nH : 1.0;
        const double s = 1.0 / mean;
        const double cx = (min[0] + max[0]) * 0.5;
        const double cy = (min[1] + max[1]) * 0.5;

        primitive->atoms.resize(atoms.size());
        for (unsigned i = 0; i < atoms.size(); ++i) {
            AtomPrimitive& a = primitive->atoms[i];
            a.index = i;
            a.element = elementCode(atoms[i]->getElement());
            a.text = atoms[i]->getId();
            a.position = Point(s * (coordinates[i].x - cx), s * (coordinates[i].y - cy));
            a.setValue<const CSRML::Atom*>("const CSRML::Atom*", atoms[i]);
        }
        primitive->bonds.resize(bonds.size());
        for (unsigned i = 0; i < bonds.size(); ++i) {
            BondPrimitive& b = primitive->bonds[i];
            b.index = i;
            b.type = bondCode(bonds[i].bond->getBondType());
            b.first = atomIndex.at(bonds[i].first);
            b.second = atomIndex.at(bonds[i].second);
            b.text = bonds[i].bond->getId();
            b.setValue<const CSRML::Bond*>("const CSRML::Bond*", bonds[i].bond);
        }
    } catch (...) {
        // Positions the chemistry library could not compute: the cell
        // shows the error text instead of a half-built drawing.
        primitive->atoms.clear();
        primitive->bonds.clear();
        primitive->text = "Could not generate coordinates";
        return primitive;
    }
    return primitive;
}

} // namespace Graphics
