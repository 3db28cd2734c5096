#include <CSRML/AtomClassProfile.h>

#include <GraphMol/ROMol.h>

#include <algorithm>

namespace CSRML {

namespace {

bool isHalogen(int element)
{
    const auto& h = AtomClassProfile::Halogens;
    return std::find(std::begin(h), std::end(h), element) != std::end(h);
}

// Every class that holds all atoms of the given class: a query atom of the
// class counts against each of them.
std::vector<int> enclosingClasses(int atomClass)
{
    using P = AtomClassProfile;
    switch (atomClass) {
    case P::Any:
        return {P::Any};
    case P::Heavy:
        return {P::Heavy, P::Any};
    case P::Hetero:
        return {P::Hetero, P::Heavy, P::Any};
    case P::Halogen:
        return {P::Halogen, P::Hetero, P::Heavy, P::Any};
    default:
        break;
    }
    std::vector<int> classes{atomClass};
    if (isHalogen(atomClass))
        classes.push_back(P::Halogen);
    if (atomClass != 1 && atomClass != 6)
        classes.push_back(P::Hetero);
    if (atomClass != 1)
        classes.push_back(P::Heavy);
    classes.push_back(P::Any);
    return classes;
}

} // namespace

AtomClassProfile::AtomClassProfile(const std::vector<std::pair<int, unsigned>>& atoms)
{
    for (const auto& atom : atoms)
        for (int c : enclosingClasses(atom.first))
            mEntries.emplace_back(c, atom.second);
    std::sort(mEntries.begin(), mEntries.end(),
        [](const std::pair<int, unsigned>& a, const std::pair<int, unsigned>& b) {
            return a.first != b.first ? a.first < b.first : a.second > b.second;
        });
    mEntries.shrink_to_fit();
}

AtomClassProfile AtomClassProfile::of(const RDKit::ROMol& molecule)
{
    std::vector<std::pair<int, unsigned>> atoms;
    atoms.reserve(molecule.getNumAtoms());
    for (const RDKit::Atom* atom : molecule.atoms())
        atoms.emplace_back(atom->getAtomicNum(), atom->getDegree());
    return AtomClassProfile(atoms);
}

bool AtomClassProfile::fitsInto(const AtomClassProfile& molecule) const
{
    // The k atoms of a class with the most neighbours need k distinct atoms
    // of that class with at least as many: the k-th largest degree of the
    // query may not exceed the k-th largest of the molecule. Both profiles
    // list their classes in ascending order.
    const auto& need = mEntries;
    const auto& have = molecule.mEntries;
    std::size_t h = 0;
    for (std::size_t n = 0; n < need.size();) {
        const int atomClass = need[n].first;
        while (h < have.size() && have[h].first < atomClass)
            ++h;
        for (; n < need.size() && need[n].first == atomClass; ++n, ++h)
            if (h >= have.size() || have[h].first != atomClass || need[n].second > have[h].second)
                return false;
    }
    return true;
}

} // namespace CSRML
