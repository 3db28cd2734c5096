#pragma once

#include <Graphics/Component.h>

#include <functional>
#include <string>
#include <vector>

namespace Graphics {

// The attributes and lists of a composite component. Each attribute and
// each list admits components of one family; an attribute set to a
// component of another family becomes empty, a list ignores it.
class ComponentSlots
{
public:
    typedef std::function<bool(const Component&)> Admits;

    // Admits components that are an F.
    template<class F>
    static Admits family()
    {
        return [](const Component& c) { return dynamic_cast<F const*>(&c) != nullptr; };
    }

    void addAttribute(
        const std::string& name, Admits admits, SharedComponent initial = SharedComponent());
    void addList(const std::string& name, Admits admits);

    unsigned attributeCount() const { return unsigned(mAttributes.size()); }
    std::string attributeNames() const; // comma-separated
    SharedComponent attribute(unsigned index) const;
    void setAttribute(unsigned index, SharedComponent component);
    bool attributeExists(unsigned index) const;

    unsigned listCount() const { return unsigned(mLists.size()); }
    std::vector<std::string> listNames() const;
    void add(int list, SharedComponent component);
    void insert(int list, int position, SharedComponent component);
    SharedComponent get(int list, int position) const;
    void erase(int list, int position);
    unsigned size(int list) const;
    // The entries of a list (empty for an unknown list).
    const std::vector<SharedComponent>& entries(int list) const;

private:
    struct Attribute
    {
        std::string name;
        Admits admits;
        SharedComponent value;
    };
    struct List
    {
        std::string name;
        Admits admits;
        std::vector<SharedComponent> entries;
    };
    bool admitted(const Admits& admits, const SharedComponent& c) const { return c && admits(*c); }
    List* list(int index);
    const List* list(int index) const;

    std::vector<Attribute> mAttributes;
    std::vector<List> mLists;
};

} // namespace Graphics
