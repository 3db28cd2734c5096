#pragma once

#include <Talvo/MetaAtom.h>
#include <Talvo/MetaBond.h>
#include <Talvo/MetaChemObj.h>
#include <Talvo/MetaPiSys.h>

#include <vector>

namespace Talvo {

// A compound to be built by Modifier2::toCompound. Members are destroyed in
// the order pi systems, bonds, atoms.
class MetaCompound : public MetaChemObj
{
public:
    MetaCompound();
    ~MetaCompound() override;

    std::vector<MetaAtom> atoms;
    std::vector<MetaBond> bonds;
    std::vector<MetaPiSys> piSystems;
};

} // namespace Talvo
