#ifndef TALVO_METACHEMOBJ_H
#define TALVO_METACHEMOBJ_H

#include <Talvo/PropertyKey.h>

#include <map>

namespace NexaBase {
class Any;
}

namespace Talvo {

// Base of the meta classes, a plain description of a compound to be built:
// the object's properties by key. The object owns the values; copies are
// deep.
class MetaChemObj {
public:
    MetaChemObj();
    MetaChemObj(MetaChemObj const& other);
    MetaChemObj& operator=(MetaChemObj const& other);
    virtual ~MetaChemObj();

    // Takes over the value; null removes the property.
    void setProperty(PropertyKey const& key, NexaBase::Any* value);

    std::map<PropertyKey, NexaBase::Any*> properties;
};

} // namespace Talvo

#endif
