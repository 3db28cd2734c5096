#pragma once

#include <Talvo/MetaChemObj.h>

#include <set>

namespace Talvo {

// A delocalised system to be built: the positions of its atoms. The bonds
// between its atoms become aromatic bonds.
class MetaPiSys : public MetaChemObj
{
public:
    std::set<unsigned> atoms;
};

} // namespace Talvo
