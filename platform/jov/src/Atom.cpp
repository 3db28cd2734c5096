/*
 * Builds an atom from its id, its element text and its 2D coordinates.
 */
#include <CSRML/Atom.h>

#include <utility>

namespace CSRML {

Atom::Atom(std::string id, std::string element, double x, double y)
    : mId(std::move(id)), mElement(std::move(element)), mX(x), mY(y)
{ }

} // namespace CSRML
