#pragma once

#include <CSRML/AnnotatedObject.h>

#include <string>

namespace CSRML {

// An atom of a subgraph structure: an element text (an element symbol or a
// query symbol such as "A", "Q", "X"), an identifier and a 2D position.
// A position of (0, 0) means the file gave none.
class Atom : public AnnotatedObject
{
public:
    Atom(std::string id, std::string element, double x, double y);

    const std::string& getId() const { return mId; }
    const std::string& getElement() const { return mElement; }
    double getX() const { return mX; }
    double getY() const { return mY; }

private:
    std::string mId;
    std::string mElement;
    double mX;
    double mY;
};

} // namespace CSRML
