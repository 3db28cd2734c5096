/*
 * Builds a bond from its id, its type text and the ids of the atoms it names.
 */
#include <CSRML/Bond.h>

#include <utility>

namespace CSRML {

Bond::Bond(std::string id, std::string type, std::vector<std::string> atomRefs)
    : mId(std::move(id)), mType(std::move(type)), mAtomRefs(std::move(atomRefs))
{ }

} // namespace CSRML
