#pragma once

#include <Graphics/Component.h>

#include <QFont>

#include <string>
#include <typeinfo>

namespace Graphics {

// A component that chooses the font for one layer.
template<class L>
class FontComponent : public Component
{
public:
    const std::type_info& base_type() const override { return typeid(FontComponent<L>); }
    std::string attribute_names_base() const override { return std::string(); }
    virtual QFont font(L& layer) = 0;
};

} // namespace Graphics
