#include <CSRML/AtomClassProfile.h>

#include <GraphMol/ROMol.h>

#include <algorithm>
#include <functional>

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
            mDegrees[c].push_back(atom.second);
    for (auto& entry : mDegrees)
        std::sort(entry.second.begin(), entry.second.end(), std::greater<unsigned>());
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
    // query may not exceed the k-th largest of the molecule.
    for (const auto& entry : mDegrees) {
        const auto found = molecule.mDegrees.find(entry.first);
        if (found == molecule.mDegrees.end())
            return false;
        const std::vector<unsigned>& need = entry.second;
        const std::vector<unsigned>& have = found->second;
        if (need.size() > have.size())
            return false;
        for (std::size_t k = 0; k < need.size(); ++k)
            if (need[k] > have[k])
                return false;
    }
    return true;
}

} // namespace CSRML
