/*
 * Gives a description object ownership of its property values, held as heap pointers keyed by
 * property. Copying clones each value, assignment uses copy-and-swap, and the destructor deletes
 * what remains.
 */
#include <Talvo/MetaChemObj.h>

#include <NexaBase/Any.h>

namespace Talvo {

MetaChemObj::MetaChemObj() { }

MetaChemObj::MetaChemObj(const MetaChemObj& other)
{
    // Null entries are dropped, so a copy has no key for them.
    for (const auto& p : other.properties)
        if (p.second)
            properties[p.first] = p.second->clone();
}

MetaChemObj& MetaChemObj::operator=(const MetaChemObj& other)
{
    if (this != &other) {
        // The copy is made first, so a throwing clone leaves this object untouched. The old values
        // are then deleted by the copy's destructor.
        MetaChemObj copy(other);
        std::swap(properties, copy.properties);
    }
    return *this;
}

MetaChemObj::~MetaChemObj()
{
    for (auto& p : properties)
        delete p.second;
}

void MetaChemObj::setProperty(const PropertyKey& key, NexaBase::Any* value)
{
    auto it = properties.find(key);
    if (it != properties.end()) {
        delete it->second;
        properties.erase(it);
    }
    // A null value only removes the key.
    if (value)
        properties[key] = value;
}

} // namespace Talvo
