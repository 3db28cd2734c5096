#pragma once

#include <Talvo/PropertyDescription.h>

#include <string>

namespace Talvo {

// The handle of a property: a cheap, copyable value that names one interned
// PropertyDescription. Keys made from equal requests at the property
// manager are equal. A default-built key is invalid and names nothing.
class PropertyKey
{
public:
    PropertyKey() : mDesc(nullptr) { }
    explicit PropertyKey(const PropertyDescription* description) : mDesc(description) { }

    bool isValid() const { return mDesc != nullptr; }
    // The description; only for valid keys.
    const PropertyDescription& description() const { return *mDesc; }
    // The property name ("" for an invalid key).
    const std::string& name() const;
    unsigned id() const { return mDesc ? mDesc->id() : ~0u; }

    bool operator==(const PropertyKey& o) const { return mDesc == o.mDesc; }
    bool operator!=(const PropertyKey& o) const { return mDesc != o.mDesc; }
    bool operator<(const PropertyKey& o) const { return id() < o.id(); }

private:
    const PropertyDescription* mDesc;
};

} // namespace Talvo
