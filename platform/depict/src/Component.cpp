/*
 * Supplies the default behaviour every component inherits: no attributes and no lists, so each
 * getter returns zero, false, an empty name list or a null pointer, and each setter, adder or
 * eraser does nothing. Subclasses override only what they hold. Attribute names are the one
 * exception with logic: attribute_names hands an empty own string to joinAttributeNames, which
 * adds it to attribute_names_base.
 */
#include <Graphics/Component.h>

#include <NexaBase/list_cast.h>

#include <algorithm>
#include <cctype>

namespace Graphics {

Component::~Component() { }

void Component::attribute_begin() { }
void Component::attribute_end() { }
unsigned Component::attribute_size() const
{
    return 0;
}
std::vector<std::string> Component::attribute_names() const
{
    return joinAttributeNames(std::string());
}
boost::shared_ptr<Component> Component::attribute_get(unsigned) const
{
    return boost::shared_ptr<Component>();
}
void Component::attribute_set(unsigned, boost::shared_ptr<Component>) { }
bool Component::attribute_exists(unsigned) const
{
    return false;
}

void Component::list_begin(unsigned) { }
void Component::list_end(unsigned) { }
unsigned Component::list_size() const
{
    return 0;
}
std::vector<std::string> Component::list_names() const
{
    return std::vector<std::string>();
}
void Component::list_add(int, boost::shared_ptr<Component>) { }
void Component::list_insert(int, int, boost::shared_ptr<Component>) { }
boost::shared_ptr<Component> Component::list_get(int, int) const
{
    return boost::shared_ptr<Component>();
}
void Component::list_erase(int, int) { }
unsigned Component::list_size(int) const
{
    return 0;
}

bool Component::is_static() const
{
    return true;
}
std::string Component::attribute_names_base() const
{
    return std::string();
}

// Adds attribute_names_base and own with no separator in between, removes every whitespace
// character, and passes the result to list_cast with "," as separator.
std::vector<std::string> Component::joinAttributeNames(const std::string& own) const
{
    std::string names = attribute_names_base() + own;
    names.erase(
        std::remove_if(names.begin(), names.end(), [](unsigned char c) { return std::isspace(c); }),
        names.end());
    bool ok = true;
    return NexaBase::list_cast<std::vector<std::string>>(names, ok, ",");
}

} // namespace Graphics
