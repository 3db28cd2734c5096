#include <CSRML/Structure.h>
#include <CSRML/AnnotationEntity.h>

#include <utility>

namespace CSRML {

Structure::Structure(std::string id) : m_id(std::move(id)) {}

const Atom* Structure::getAtom(const std::string& reference) const
{
    const int i = atomIndex(reference);
    return i < 0 ? nullptr : &m_atoms[static_cast<std::size_t>(i)];
}

int Structure::atomIndex(const std::string& reference) const
{
    const auto it = m_atomIndex.find(reference);
    return it == m_atomIndex.end() ? -1 : it->second;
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
    m_atomIndex.emplace(atom.getId(), static_cast<int>(m_atoms.size()));
    m_atoms.push_back(atom);
}

} // namespace CSRML
