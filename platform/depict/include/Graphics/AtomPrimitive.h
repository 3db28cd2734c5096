#pragma once

#include <Graphics/Primitive.h>
#include <Math/Vector.h>

#include <string>

namespace Graphics {

// One atom of a compound primitive. The position is in model units (the
// generators scale to a mean bond length of 1, y pointing up).
class AtomPrimitive : public Primitive
{
public:
    AtomPrimitive();
    ~AtomPrimitive() override;

    unsigned index;
    Math::Vector<double, 2u, Math::DummyVectorAllocator> position;
    // Atomic number; codes above 1000 are query atoms (1000 + a letter).
    int element;
    int charge;
    // Mass number; 0 without an isotope label.
    int isotope;
    // Hydrogens the atom carries that are no atoms of the primitive.
    int implicitHydrogens;
    // Unpaired electrons, drawn as dots beside the label.
    int radicalElectrons;
    std::string text;
};

} // namespace Graphics
