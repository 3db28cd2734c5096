#pragma once

#include <Graphics/AtomLayerData.h>
#include <Graphics/ComponentImpl.h>
#include <Graphics/FontComponent.h>
#include <Graphics/LayerComponent.h>

#include <boost/shared_ptr.hpp>

namespace Graphics {

// Marks an atom annotated as aromatic (not negated) with a grey ring.
// Attribute 0 ("FONT") holds the atom font component it was given.
class CSRMLAromaticAtomDrawer
    : public ComponentImpl<CSRMLAromaticAtomDrawer, LayerComponent<AtomLayerData>>
{
public:
    static std::string componentName() { return "CSRMLAromaticAtomDrawer"; }

    unsigned attribute_size() const override { return 1; }
    std::vector<std::string> attribute_names() const override;
    boost::shared_ptr<Component> attribute_get(unsigned index) const override;
    // Slot 0 keeps the component when it is an atom font component, and is
    // emptied otherwise; other slots do not exist.
    void attribute_set(unsigned index, boost::shared_ptr<Component> component) override;
    bool attribute_exists(unsigned index) const override;
    bool is_static() const override { return false; }

    void draw(AtomLayerData& layer) override;

private:
    boost::shared_ptr<FontComponent<AtomLayerData>> mFont;
};

} // namespace Graphics
