#pragma once

#include <Graphics/Component.h>

#include <boost/make_shared.hpp>

#include <string>
#include <typeinfo>

namespace Graphics {

// The reflection operations that every concrete component answers in the
// same way: its own type, its name (Derived::componentName()), a clone
// that is a fresh default instance. Base is the family base.
template<class Derived, class Base>
class ComponentImpl : public Base
{
public:
    const std::type_info& type() const override { return typeid(Derived); }
    std::string name() const override { return Derived::componentName(); }
    boost::shared_ptr<Component> clone() const override { return boost::make_shared<Derived>(); }
};

} // namespace Graphics
