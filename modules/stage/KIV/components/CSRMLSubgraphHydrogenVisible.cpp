/*
 * Runs the default hydrogen rule, then also shows every hydrogen bonded to a carbon. It only adds
 * visibility and never clears what the default rule set.
 */
#include "components/CSRMLSubgraphHydrogenVisible.h"

#include <Graphics/CompoundLayerData.h>
#include <Graphics/CompoundPrimitive.h>
#include <Graphics/DefaultHydrogenVisible.h>

namespace Graphics {

void CSRMLSubgraphHydrogenVisible::visible(CompoundLayerData& layer)
{
    DefaultHydrogenVisible().visible(layer);
    if (!layer.compound)
        return;
    const std::vector<AtomPrimitive>& atoms = layer.compound->atoms;
    // The loop stops at the shorter of the layer's atom count and the primitive atoms.
    for (unsigned i = 0; i < layer.atomCount() && i < atoms.size(); ++i) {
        if (atoms[i].element != 1)
            continue;
        for (unsigned n : layer.neighbours[i])
            if (n < atoms.size() && atoms[n].element == 6)
                layer.hydrogenVisible[i] = true;
    }
}

} // namespace Graphics
