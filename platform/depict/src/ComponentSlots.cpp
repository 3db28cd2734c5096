/*
 * Holds named attribute slots and named lists, each guarded by an Admits filter that admitted()
 * checks before any component is stored. Attributes and lists are addressed by their position in
 * registration order, so the first addAttribute is attribute 0 and the first addList is list 0.
 * Every accessor checks its index first: an index out of range gives a null pointer, zero or an
 * empty vector, or does nothing.
 */
#include <Graphics/ComponentSlots.h>

#include <algorithm>

namespace Graphics {

// A refused initial value leaves the slot null. The slot is still added, so the indexes of later
// slots stay in registration order.
void ComponentSlots::addAttribute(const std::string& name, Admits admits, SharedComponent initial)
{
    Attribute a{name, admits, SharedComponent()};
    if (admitted(admits, initial))
        a.value = initial;
    mAttributes.push_back(a);
}

void ComponentSlots::addList(const std::string& name, Admits admits)
{
    mLists.push_back(List{name, admits, {}});
}

// The names are joined in registration order with commas and no spaces, so FONT then
// HYDROGEN_VISIBLE gives "FONT,HYDROGEN_VISIBLE".
std::string ComponentSlots::attributeNames() const
{
    std::string names;
    for (std::size_t i = 0; i < mAttributes.size(); ++i) {
        if (i)
            names += ",";
        names += mAttributes[i].name;
    }
    return names;
}

SharedComponent ComponentSlots::attribute(unsigned index) const
{
    return index < mAttributes.size() ? mAttributes[index].value : SharedComponent();
}

void ComponentSlots::setAttribute(unsigned index, SharedComponent component)
{
    if (index >= mAttributes.size())
        return;
    Attribute& a = mAttributes[index];
    // A refused component clears the slot rather than keeping the old value.
    a.value = admitted(a.admits, component) ? component : SharedComponent();
}

bool ComponentSlots::attributeExists(unsigned index) const
{
    // An empty shared pointer has a use_count of zero, so an attribute counts as existing only
    // while it holds a component.
    return index < mAttributes.size() && mAttributes[index].value.use_count() > 0;
}

std::vector<std::string> ComponentSlots::listNames() const
{
    std::vector<std::string> names;
    for (const List& l : mLists)
        names.push_back(l.name);
    return names;
}

ComponentSlots::List* ComponentSlots::list(int index)
{
    // A negative or past-the-end index gives null, and each list operation below treats null as
    // "do nothing" or "empty".
    return index >= 0 && std::size_t(index) < mLists.size() ? &mLists[index] : nullptr;
}

const ComponentSlots::List* ComponentSlots::list(int index) const
{
    return index >= 0 && std::size_t(index) < mLists.size() ? &mLists[index] : nullptr;
}

void ComponentSlots::add(int index, SharedComponent component)
{
    List* l = list(index);
    // A component the filter refuses is dropped without any notice.
    if (l && admitted(l->admits, component))
        l->entries.push_back(component);
}

void ComponentSlots::insert(int index, int position, SharedComponent component)
{
    List* l = list(index);
    if (!l || !admitted(l->admits, component))
        return;
    const int n = int(l->entries.size());
    // The position is clamped to the range 0..size. On a two-entry list, position -3 inserts at
    // the front and position 10 appends at index 2.
    position = std::max(0, std::min(position, n));
    l->entries.insert(l->entries.begin() + position, component);
}

SharedComponent ComponentSlots::get(int index, int position) const
{
    const List* l = list(index);
    if (!l || position < 0 || std::size_t(position) >= l->entries.size())
        return SharedComponent();
    return l->entries[position];
}

void ComponentSlots::erase(int index, int position)
{
    List* l = list(index);
    if (!l || position < 0 || std::size_t(position) >= l->entries.size())
        return;
    l->entries.erase(l->entries.begin() + position);
}

unsigned ComponentSlots::size(int index) const
{
    const List* l = list(index);
    return l ? unsigned(l->entries.size()) : 0u;
}

const std::vector<SharedComponent>& ComponentSlots::entries(int index) const
{
    // A missing list returns this static empty vector, so callers can loop over the result without
    // a null check.
    static const std::vector<SharedComponent> none;
    const List* l = list(index);
    return l ? l->entries : none;
}

} // namespace Graphics
