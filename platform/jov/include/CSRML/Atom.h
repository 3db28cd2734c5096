#pragma once

#include <CSRML/AnnotatedObject.h>

#include <string>

namespace CSRML {

// An atom of a subgraph structure: an element text (an element symbol or a
// query symbol such as "A", "Q", "X"), an identifier and a 2D position.
// A position of (0, 0) means the file gave none.
class Atom : public AnnotatedObject {
public:
    Atom(std::string id, std::string element, double x, double y);

    const std::string& getId() const { return m_id; }
    const std::string& getElement() const { return m_element; }
    double getX() const { return m_x; }
    double getY() const { return m_y; }

private:
    std::string m_id;
    std::string m_element;
    double m_x;
    double m_y;
};

} // namespace CSRML
