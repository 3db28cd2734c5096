#ifndef GRAPHICS_COMPOSITEIMPL_H
#define GRAPHICS_COMPOSITEIMPL_H

#include <Graphics/ComponentImpl.h>
#include <Graphics/ComponentSlots.h>

#include <string>
#include <vector>

namespace Graphics {

// The reflection operations of a component with attributes and lists,
// answered from its ComponentSlots.
template <class Derived, class Base> class CompositeImpl : public ComponentImpl<Derived, Base> {
public:
    unsigned attribute_size() const override { return slots_.attributeCount(); }
    std::vector<std::string> attribute_names() const override
    {
        return this->joinAttributeNames(slots_.attributeNames());
    }
    SharedComponent attribute_get(unsigned index) const override { return slots_.attribute(index); }
    void attribute_set(unsigned index, SharedComponent c) override { slots_.setAttribute(index, c); }
    bool attribute_exists(unsigned index) const override { return slots_.attributeExists(index); }

    unsigned list_size() const override { return slots_.listCount(); }
    std::vector<std::string> list_names() const override { return slots_.listNames(); }
    void list_add(int list, SharedComponent c) override { slots_.add(list, c); }
    void list_insert(int list, int position, SharedComponent c) override { slots_.insert(list, position, c); }
    SharedComponent list_get(int list, int position) const override { return slots_.get(list, position); }
    void list_erase(int list, int position) override { slots_.erase(list, position); }
    unsigned list_size(int list) const override { return slots_.size(list); }

    bool is_static() const override { return false; }

protected:
    ComponentSlots slots_;
};

} // namespace Graphics

#endif
