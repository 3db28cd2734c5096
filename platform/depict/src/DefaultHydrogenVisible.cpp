/*
 * Marks which hydrogens of a compound drawing are shown: a hydrogen shows when it has an isotope
 * or a charge, has other than one neighbour, or is bonded to another hydrogen.
 */
#include <Graphics/DefaultHydrogenVisible.h>

#include <Graphics/CompoundLayerData.h>
#include <Graphics/CompoundPrimitive.h>

namespace Graphics {

void DefaultHydrogenVisible::visible(CompoundLayerData& layer)
{
    if (!layer.compound)
        return;
    const std::vector<AtomPrimitive>& atoms = layer.compound->atoms;
    // Stops at the shorter of the layer's atom count and the compound's atom list, and only ever
    // sets flags to true.
    for (unsigned i = 0; i < layer.atomCount() && i < atoms.size(); ++i)
        if (atoms[i].element == 1 && shows(atoms, layer.neighbours, i))
            layer.hydrogenVisible[i] = true;
}

bool DefaultHydrogenVisible::shows(const std::vector<AtomPrimitive>& atoms,
    const std::vector<std::vector<unsigned>>& neighbours, unsigned i)
{
    const AtomPrimitive& a = atoms[i];
    if (a.element != 1)
        return true;
    const std::vector<unsigned>& n = neighbours[i];
    // n[0] is read only when n has exactly one entry, because the size test comes first.
    return a.isotope != 0 || a.charge != 0 || n.size() != 1 || atoms[n[0]].element == 1;
}

} // namespace Graphics
