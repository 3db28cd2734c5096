#include <CSRML/Atom.h>

#include <utility>

namespace CSRML {

Atom::Atom(std::string id, std::string element, double x, double y)
    : m_id(std::move(id)), m_element(std::move(element)), m_x(x), m_y(y)
{
}

} // namespace CSRML
