#pragma once

#include <Talvo/PropertyKey.h>

#include <map>

namespace NexaBase {
class Any;
}

namespace Talvo {

// Base of the meta classes, a plain description of a compound to be built:
// the object's properties by key. The object owns the values; copies are
// deep.
class MetaChemObj
{
public:
    MetaChemObj();
    MetaChemObj(const MetaChemObj& other);
    MetaChemObj& operator=(const MetaChemObj& other);
    virtual ~MetaChemObj();

    // Takes over the value; null removes the property.
    void setProperty(const PropertyKey& key, NexaBase::Any* value);

    std::map<PropertyKey, NexaBase::Any*> properties;
};

} // namespace Talvo
