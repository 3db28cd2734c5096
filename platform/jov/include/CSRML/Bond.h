#pragma once

#include <CSRML/AnnotatedObject.h>

#include <string>
#include <vector>

namespace CSRML {

// A bond of a subgraph structure: a type text ("single", "double", "triple",
// "any", "query", ...) and the identifiers of the atoms it joins, in the
// order the file gives them.
class Bond : public AnnotatedObject
{
public:
    Bond(std::string id, std::string type, std::vector<std::string> atomRefs);

    const std::string& getId() const { return mId; }
    const std::string& getBondType() const { return mType; }
    const std::vector<std::string>& getAtomReferences() const { return mAtomRefs; }

private:
    std::string mId;
    std::string mType;
    std::vector<std::string> mAtomRefs;
};

} // namespace CSRML
