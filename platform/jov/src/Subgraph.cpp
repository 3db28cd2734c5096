#include <CSRML/Subgraph.h>

#include <utility>

namespace CSRML {

Subgraph::Subgraph(std::string id, std::string nick)
    : m_id(std::move(id)), m_nick(std::move(nick))
{
}

} // namespace CSRML
