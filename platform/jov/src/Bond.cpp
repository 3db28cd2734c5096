#include <CSRML/Bond.h>

#include <utility>

namespace CSRML {

Bond::Bond(std::string id, std::string type, std::vector<std::string> atomRefs)
    : m_id(std::move(id)), m_type(std::move(type)), m_atomRefs(std::move(atomRefs))
{
}

} // namespace CSRML
