#ifndef GRAPHICS_GENERATOR_H
#define GRAPHICS_GENERATOR_H

#include <Graphics/Component.h>
#include <Graphics/SharedPrimitive.h>

#include <boost/shared_ptr.hpp>

#include <string>
#include <typeinfo>

namespace Graphics {

// Turns a record's object into a primitive. Failures are reported in the
// primitive's error text.
class Generator : public Component {
public:
    std::type_info const& base_type() const override { return typeid(Generator); }
    std::string attribute_names_base() const override { return std::string(); }
    // Whether the generator understands objects of this type; the grid
    // shows records of other types as such instead of handing them over.
    virtual bool accepts(std::type_info const& objectType) const;
    virtual SharedPrimitive generate(boost::shared_ptr<void> const& object) = 0;
};

} // namespace Graphics

#endif
