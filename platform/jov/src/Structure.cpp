#include <CSRML/Structure.h>
#include <CSRML/AnnotationEntity.h>

#include <utility>

namespace CSRML {

Structure::Structure(std::string id) : mId(std::move(id)) { }

const Atom* Structure::getAtom(const std::string& reference) const
{
    const int i = atomIndex(reference);
    return i < 0 ? nullptr : &mAtoms[static_cast<std::size_t>(i)];
}

int Structure::atomIndex(const std::string& reference) const
{
    const auto it = mAtomIndex.find(reference);
    return it == mAtomIndex.end() ? -1 : it->second;
}

bool Structure::isSubstructureMatch() const
{
    for (const Annotation& a : getAnnotations())
        if (a.getAnnotationEntity()->getFeatureKey() != "substructureMatch")
            return false;
    return true;
}

void Structure::addAtom(const Atom& atom)
{
    mAtomIndex.emplace(atom.getId(), static_cast<int>(mAtoms.size()));
    mAtoms.push_back(atom);
}

} // namespace CSRML
