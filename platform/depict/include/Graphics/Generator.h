#pragma once

#include <Graphics/Component.h>
#include <Graphics/SharedPrimitive.h>

#include <boost/shared_ptr.hpp>

#include <string>
#include <typeinfo>

namespace Graphics {

// Turns a record's object into a primitive. Failures are reported in the
// primitive's error text.
class Generator : public Component
{
public:
    const std::type_info& base_type() const override { return typeid(Generator); }
    std::string attribute_names_base() const override { return std::string(); }
    // Whether the generator understands objects of this type; the grid
    // shows records of other types as such instead of handing them over.
    virtual bool accepts(const std::type_info& objectType) const;
    virtual SharedPrimitive generate(const boost::shared_ptr<void>& object) = 0;
};

} // namespace Graphics
