#pragma once

#include <Talvo/MetaChemObj.h>

namespace Talvo {

// A bond to be built: its order (1 to 3) between two atoms given by their
// positions in the meta compound, with stereo and topology marks as MDL
// files write them (0 for none).
class MetaBond : public MetaChemObj
{
public:
    MetaBond(int order = 1, unsigned first = 0, unsigned second = 0);

    int order;
    unsigned first;
    unsigned second;
    int stereo = 0;
    int topology = 0;
};

} // namespace Talvo
