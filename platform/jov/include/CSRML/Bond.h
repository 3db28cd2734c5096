#pragma once

#include <CSRML/AnnotatedObject.h>

#include <string>
#include <vector>

namespace CSRML {

// A bond of a subgraph structure: a type text ("single", "double", "triple",
// "any", "query", ...) and the identifiers of the atoms it joins, in the
// order the file gives them.
class Bond : public AnnotatedObject {
public:
    Bond(std::string id, std::string type, std::vector<std::string> atomRefs);

    const std::string& getId() const { return m_id; }
    const std::string& getBondType() const { return m_type; }
    const std::vector<std::string>& getAtomReferences() const { return m_atomRefs; }

private:
    std::string m_id;
    std::string m_type;
    std::vector<std::string> m_atomRefs;
};

} // namespace CSRML
