#include <CSRML/Subgraph.h>

#include <utility>

namespace CSRML {

Subgraph::Subgraph(std::string id, std::string nick)
    : mId(std::move(id)), mNick(std::move(nick)) { }

} // namespace CSRML
