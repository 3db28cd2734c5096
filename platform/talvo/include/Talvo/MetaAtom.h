#pragma once

#include <Talvo/MetaChemObj.h>

#include <string>

namespace Talvo {

// An atom to be built: its atomic number (0 for a dummy atom), charge,
// isotope (mass number, 0 for none) and a label.
class MetaAtom : public MetaChemObj
{
public:
    explicit MetaAtom(int element = 0);

    int element;
    int charge = 0;
    int isotope = 0;
    std::string label;
};

} // namespace Talvo
