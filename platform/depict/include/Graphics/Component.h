#pragma once

#include <boost/shared_ptr.hpp>

#include <string>
#include <typeinfo>
#include <vector>

namespace Graphics {

// The root of every drawing component. Components are found by name, hung
// into one another through numbered attributes (one component each) and
// numbered lists, and cloned. clone() gives a fresh default instance, never
// a copy of the receiver's state.
class Component
{
public:
    virtual ~Component();

    virtual const std::type_info& type() const = 0;
    virtual const std::type_info& base_type() const = 0;
    virtual std::string name() const = 0;
    virtual boost::shared_ptr<Component> clone() const = 0;

    virtual void attribute_begin();
    virtual void attribute_end();
    virtual unsigned attribute_size() const;
    virtual std::vector<std::string> attribute_names() const;
    virtual boost::shared_ptr<Component> attribute_get(unsigned index) const;
    virtual void attribute_set(unsigned index, boost::shared_ptr<Component> component);
    virtual bool attribute_exists(unsigned index) const;

    virtual void list_begin(unsigned list);
    virtual void list_end(unsigned list);
    virtual unsigned list_size() const;
    virtual std::vector<std::string> list_names() const;
    virtual void list_add(int list, boost::shared_ptr<Component> component);
    virtual void list_insert(int list, int position, boost::shared_ptr<Component> component);
    virtual boost::shared_ptr<Component> list_get(int list, int position) const;
    virtual void list_erase(int list, int position);
    virtual unsigned list_size(int list) const;

    virtual bool is_static() const;
    // The comma-separated attribute names a base class contributes.
    virtual std::string attribute_names_base() const;

protected:
    // The attribute names: attribute_names_base() followed directly by the
    // class's own names, blanks removed, split at commas.
    std::vector<std::string> joinAttributeNames(const std::string& own) const;
};

typedef boost::shared_ptr<Component> SharedComponent;

} // namespace Graphics
