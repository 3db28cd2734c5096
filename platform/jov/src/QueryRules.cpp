/*
 * Turns the atoms and bonds of a structure into RDKit query atoms and bonds by looking up their
 * texts in one rule table. The element text or bond type text chooses the base query. Annotations
 * then add aromatic tests, and feature keys the table does not use go into the caller's ignored
 * set. atomClass reads the same element rows to give a class from AtomClassProfile.
 */
#include "QueryRules.h"

#include <CSRML/Atom.h>
#include <CSRML/AtomClassProfile.h>
#include <CSRML/AnnotationEntity.h>
#include <CSRML/Bond.h>

#include <GraphMol/PeriodicTable.h>
#include <GraphMol/QueryAtom.h>
#include <GraphMol/QueryBond.h>
#include <GraphMol/QueryOps.h>

#include <cstring>
#include <map>

namespace CSRML {
namespace QueryRules {

namespace {

enum class Target { Element, BondType, AtomFeature, BondFeature };
enum class Negation { Either, No, Yes };
enum class Effect {
    ElementNumber, // the atomic number of the element symbol
    NotHydrogen,
    NotCarbonNorHydrogen,
    Halogen,
    AnyAtom,
    Single,
    Double,
    Triple,
    AnyBond,
    Aromatic, // atom: add "aromatic" to the test
    Aliphatic, // atom: add "aliphatic" to the test
    AromaticOrder, // bond: the order test becomes "aromatic"
    NotAromatic, // bond: add "not aromatic" to the test
    Ignored // feature keys matching does not use
};

// Marks a row that takes an element symbol as the periodic table writes it.
const char* const ElementSymbol = "<element symbol>";

// Rows are matched by target, then negation, then text; Either fits plain and negated annotations
// alike.
struct Rule
{
    Target target;
    const char* text; // compared case-sensitively; nullptr: any other text
    Negation negation; // for annotations; Either for texts
    Effect effect;
};

// Every rule of matching, first matching row wins.
const Rule Rules[] = {
    // Element texts of atoms.
    {Target::Element, "A", Negation::Either, Effect::NotHydrogen},
    {Target::Element, "Q", Negation::Either, Effect::NotCarbonNorHydrogen},
    {Target::Element, "X", Negation::Either, Effect::Halogen},
    {Target::Element, "Z", Negation::Either, Effect::AnyAtom},
    {Target::Element, "QRY", Negation::Either, Effect::AnyAtom},
    {Target::Element, "L", Negation::Either, Effect::AnyAtom},
    {Target::Element, "D", Negation::Either, Effect::AnyAtom},
    {Target::Element, "T", Negation::Either, Effect::AnyAtom},
    {Target::Element, ElementSymbol, Negation::Either, Effect::ElementNumber},
    {Target::Element, nullptr, Negation::Either, Effect::AnyAtom},
    // Bond type texts.
    {Target::BondType, "single", Negation::Either, Effect::Single},
    {Target::BondType, "double", Negation::Either, Effect::Double},
    {Target::BondType, "triple", Negation::Either, Effect::Triple},
    {Target::BondType, "any", Negation::Either, Effect::AnyBond},
    {Target::BondType, "query", Negation::Either, Effect::AnyBond},
    {Target::BondType, nullptr, Negation::Either, Effect::Single},
    // Annotations of atoms, by feature key.
    {Target::AtomFeature, "aromaticAtom", Negation::No, Effect::Aromatic},
    {Target::AtomFeature, "aromaticAtom", Negation::Yes, Effect::Aliphatic},
    {Target::AtomFeature, nullptr, Negation::Either, Effect::Ignored},
    // Annotations of bonds, by feature key.
    {Target::BondFeature, "aromaticBond", Negation::No, Effect::AromaticOrder},
    {Target::BondFeature, "aromaticBond", Negation::Yes, Effect::NotAromatic},
    {Target::BondFeature, nullptr, Negation::Either, Effect::Ignored},
};

// Element symbols exactly as the periodic table writes them.
int elementNumber(const std::string& symbol)
{
    // Built once, on first use, from the symbols of atomic numbers 1 to 118; C++ makes this static
    // initialisation thread-safe. The lookup is exact, so "Cl" gives 17 and "CL" gives 0.
    static const std::map<std::string, int> symbols = [] {
        std::map<std::string, int> m;
        const RDKit::PeriodicTable* table = RDKit::PeriodicTable::getTable();
        for (unsigned n = 1; n <= 118; ++n)
            m.emplace(table->getElementSymbol(n), static_cast<int>(n));
        return m;
    }();
    const auto it = symbols.find(symbol);
    return it == symbols.end() ? 0 : it->second;
}

// Rows of other targets and rows whose negation does not fit are skipped. The ElementSymbol row is
// recognised by its pointer, not its text, and then takes any real symbol: "A" stops earlier at
// NotHydrogen, "Cl" reaches ElementNumber, and "Xx" falls to the row for any other text. A negated
// aromaticAtom skips the No row and finds Aliphatic.
const Rule& findRule(Target target, const std::string& text, bool negated)
{
    for (const Rule& r : Rules) {
        if (r.target != target)
            continue;
        if (r.negation == Negation::No && negated)
            continue;
        if (r.negation == Negation::Yes && !negated)
            continue;
        if (r.text == nullptr)
            return r;
        if (r.text == ElementSymbol ? elementNumber(text) > 0 : text == r.text)
            return r;
    }
    // Every target ends with a row for any other text.
    return Rules[0];
}

RDKit::ATOM_EQUALS_QUERY* notElement(int number)
{
    // An atomic-number test turned around: notElement(1) matches every atom but hydrogen.
    RDKit::ATOM_EQUALS_QUERY* q = RDKit::makeAtomNumQuery(number);
    q->setNegation(true);
    return q;
}

RDKit::QueryAtom* atomForElement(const std::string& text)
{
    const Effect effect = findRule(Target::Element, text, false).effect;
    RDKit::QueryAtom* atom = nullptr;
    switch (effect) {
    case Effect::ElementNumber:
        atom = new RDKit::QueryAtom(elementNumber(text));
        break;
    case Effect::NotHydrogen:
        atom = new RDKit::QueryAtom();
        atom->setQuery(notElement(1));
        break;
    // Neither hydrogen nor carbon: two negated tests joined with AND.
    case Effect::NotCarbonNorHydrogen:
        atom = new RDKit::QueryAtom();
        atom->setQuery(notElement(1));
        atom->expandQuery(notElement(6), Queries::COMPOSITE_AND);
        break;
    case Effect::Halogen:
        // Starts from the first halogen and adds each other one with OR, so a number equal to the
        // first is not added twice.
        atom = new RDKit::QueryAtom(AtomClassProfile::Halogens[0]);
        for (int n : AtomClassProfile::Halogens)
            if (n != AtomClassProfile::Halogens[0])
                atom->expandQuery(RDKit::makeAtomNumQuery(n), Queries::COMPOSITE_OR);
        break;
    // AnyAtom and every other effect: a null query that matches any atom.
    default:
        atom = new RDKit::QueryAtom();
        atom->setQuery(RDKit::makeAtomNullQuery());
        break;
    }
    return atom;
}

RDKit::BOND_EQUALS_QUERY* aromaticBondQuery()
{
    return RDKit::makeBondOrderEqualsQuery(RDKit::Bond::AROMATIC);
}

} // namespace

// Each annotation narrows the element query with AND. "C" with a negated aromaticAtom thus matches
// only aliphatic carbon. Other keys leave the query as it is and go into ignored. The atom is made
// with new and handed to the caller.
RDKit::QueryAtom* makeAtom(const Atom& source, std::set<std::string>& ignored)
{
    RDKit::QueryAtom* atom = atomForElement(source.getElement());
    for (const Annotation& a : source.getAnnotations()) {
        const std::string& key = a.getAnnotationEntity()->getFeatureKey();
        switch (findRule(Target::AtomFeature, key, a.getNegation()).effect) {
        case Effect::Aromatic:
            atom->expandQuery(RDKit::makeAtomAromaticQuery(), Queries::COMPOSITE_AND);
            break;
        case Effect::Aliphatic:
            atom->expandQuery(RDKit::makeAtomAliphaticQuery(), Queries::COMPOSITE_AND);
            break;
        default:
            ignored.insert(key);
            break;
        }
    }
    return atom;
}

// Reads the same element rows as the atom query, so class and query agree: an element gives its
// atomic number, A gives Heavy, Q Hetero, X Halogen, anything else Any.
int atomClass(const Atom& atom)
{
    const std::string& text = atom.getElement();
    switch (findRule(Target::Element, text, false).effect) {
    case Effect::ElementNumber:
        return elementNumber(text);
    case Effect::NotHydrogen:
        return AtomClassProfile::Heavy;
    case Effect::NotCarbonNorHydrogen:
        return AtomClassProfile::Hetero;
    case Effect::Halogen:
        return AtomClassProfile::Halogen;
    default:
        return AtomClassProfile::Any;
    }
}

// Annotations are read first, because a plain aromaticBond replaces the order from the bond type
// text. An unknown type text falls to single.
RDKit::QueryBond* makeBond(const Bond& source, std::set<std::string>& ignored)
{
    bool aromaticOrder = false;
    bool notAromatic = false;
    for (const Annotation& a : source.getAnnotations()) {
        const std::string& key = a.getAnnotationEntity()->getFeatureKey();
        switch (findRule(Target::BondFeature, key, a.getNegation()).effect) {
        case Effect::AromaticOrder:
            aromaticOrder = true;
            break;
        case Effect::NotAromatic:
            notAromatic = true;
            break;
        default:
            ignored.insert(key);
            break;
        }
    }
    auto* bond = new RDKit::QueryBond();
    const Effect order = aromaticOrder
        ? Effect::AromaticOrder
        : findRule(Target::BondType, source.getBondType(), false).effect;
    switch (order) {
    case Effect::AromaticOrder:
        bond->setBondType(RDKit::Bond::AROMATIC);
        bond->setQuery(aromaticBondQuery());
        break;
    case Effect::Double:
        bond->setBondType(RDKit::Bond::DOUBLE);
        bond->setQuery(RDKit::makeBondOrderEqualsQuery(RDKit::Bond::DOUBLE));
        break;
    case Effect::Triple:
        bond->setBondType(RDKit::Bond::TRIPLE);
        bond->setQuery(RDKit::makeBondOrderEqualsQuery(RDKit::Bond::TRIPLE));
        break;
    case Effect::AnyBond:
        bond->setBondType(RDKit::Bond::UNSPECIFIED);
        bond->setQuery(RDKit::makeBondNullQuery());
        break;
    default:
        bond->setBondType(RDKit::Bond::SINGLE);
        bond->setQuery(RDKit::makeBondOrderEqualsQuery(RDKit::Bond::SINGLE));
        break;
    }
    // Added after the order with AND: "double" with a negated aromaticBond tests double order and
    // not aromatic.
    if (notAromatic) {
        RDKit::BOND_EQUALS_QUERY* q = aromaticBondQuery();
        q->setNegation(true);
        bond->expandQuery(q, Queries::COMPOSITE_AND);
    }
    return bond;
}

} // namespace QueryRules
} // namespace CSRML
