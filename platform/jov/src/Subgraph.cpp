/*
 * Keeps a subgraph's id, nick and problem text. The problem is stored only when it is not empty.
 */
#include <CSRML/Subgraph.h>

#include <utility>

namespace CSRML {

Subgraph::Subgraph(std::string id, std::string nick)
    : mId(std::move(id)), mNick(std::move(nick)) { }

const std::string& Subgraph::getProblem() const
{
    // A static empty string, so the returned reference stays valid when no problem is set.
    static const std::string none;
    return mProblem ? *mProblem : none;
}

void Subgraph::setProblem(const std::string& problem)
{
    if (problem.empty())
        mProblem.reset();
    else
        mProblem = std::make_shared<const std::string>(problem);
}

} // namespace CSRML
