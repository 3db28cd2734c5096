#include <Graphics/DefaultHydrogenVisible.h>

#include <Graphics/CompoundLayerData.h>
#include <Graphics/CompoundPrimitive.h>

namespace Graphics {

void DefaultHydrogenVisible::visible(CompoundLayerData& layer)
{
    if (!layer.compound)
        return;
    const std::vector<AtomPrimitive>& atoms = layer.compound->atoms;
    for (unsigned i = 0; i < layer.atomCount() && i < atoms.size(); ++i) {
        const AtomPrimitive& a = atoms[i];
        if (a.element != 1)
            continue;
        const std::vector<unsigned>& n = layer.neighbours[i];
        bool show = a.isotope != 0 || a.charge != 0 || n.size() != 1;
        if (!show && atoms[n[0]].element == 1)
            show = true;
        if (show)
            layer.hydrogenVisible[i] = true;
    }
}

} // namespace Graphics
