#pragma once

#include <Graphics/ComponentImpl.h>
#include <Graphics/Generator.h>

#include <string>

namespace Graphics {

// Turns a CSRML subgraph into a compound primitive: the atoms and bonds of
// its matching structures, with the file's positions when they are usable,
// else positions computed from the bond graph, scaled to a mean bond length
// of 1 and centred. Failures go into the primitive's error text; an invalid
// subgraph gets no atoms, and its text says that it cannot be used and why.
class CSRMLCompoundGenerator : public ComponentImpl<CSRMLCompoundGenerator, Generator>
{
public:
    static std::string componentName() { return "CSRMLCompoundGenerator"; }

    bool accepts(const std::type_info& objectType) const override;
    SharedPrimitive generate(const boost::shared_ptr<void>& object) override;

    // The element code of a CSRML element text: the atomic number, else
    // 1000 + a letter for the query symbols, else the wildcard's number.
    static int elementCode(const std::string& elementText);
    // The bond type code of a CSRML bond type text (exact case).
    static int bondCode(const std::string& bondType);
};

} // namespace Graphics
