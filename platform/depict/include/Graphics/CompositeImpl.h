/*
 * Forwards the attribute and list reflection calls of a composite component to its ComponentSlots
 * member, which a derived constructor fills with addAttribute and addList; the component also
 * reports itself as not static.
 */
#pragma once

#include <Graphics/ComponentImpl.h>
#include <Graphics/ComponentSlots.h>

#include <string>
#include <vector>

namespace Graphics {

// The reflection operations of a component with attributes and lists,
// answered from its ComponentSlots.
template<class Derived, class Base>
class CompositeImpl : public ComponentImpl<Derived, Base>
{
public:
    unsigned attribute_size() const override { return mSlots.attributeCount(); }
    std::vector<std::string> attribute_names() const override
    {
        // The slots give the names as one comma-separated string, which the base's
        // joinAttributeNames turns into the returned list.
        return this->joinAttributeNames(mSlots.attributeNames());
    }
    SharedComponent attribute_get(unsigned index) const override { return mSlots.attribute(index); }
    void attribute_set(unsigned index, SharedComponent c) override
    {
        // A component outside the attribute's family leaves the attribute empty instead of being
        // stored.
        mSlots.setAttribute(index, c);
    }
    bool attribute_exists(unsigned index) const override { return mSlots.attributeExists(index); }

    unsigned list_size() const override { return mSlots.listCount(); }
    std::vector<std::string> list_names() const override { return mSlots.listNames(); }
    // A component outside the list's family is ignored.
    void list_add(int list, SharedComponent c) override { mSlots.add(list, c); }
    void list_insert(int list, int position, SharedComponent c) override
    {
        mSlots.insert(list, position, c);
    }
    SharedComponent list_get(int list, int position) const override
    {
        return mSlots.get(list, position);
    }
    void list_erase(int list, int position) override { mSlots.erase(list, position); }
    unsigned list_size(int list) const override { return mSlots.size(list); }

    bool is_static() const override { return false; }

protected:
    // AtomDrawer's constructor fills this, then reads attribute 0 and list 0 as the FONT attribute
    // and ATOM_DRAWERS list it added.
    ComponentSlots mSlots;
};

} // namespace Graphics
