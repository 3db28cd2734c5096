/*
 * Gives chemistry objects a property store and a lazy lookup. Values are owned Any pointers: ids
 * below Dense sit in a vector indexed by id, and others in a list of (id, value) pairs searched
 * one by one. getProperty returns a stored value or computes one, through the object's own
 * computeOwnProperty or through the named calculator of PropertyManager, and then reads back what
 * that stored. mWhole links a part to its whole, so requireWholeWork and a recursive search reach
 * it.
 */
#include <Talvo/ChemObj.h>

#include <Talvo/Group.h>
#include <Talvo/GroupContainer.h>
#include <Talvo/PropertyManager.h>

#include "Toolkit/RDKitGuard.h"

#include <NexaBase/RuntimeException.h>
#include <NexaBase/ScalarAny.h>
#include <NexaBase/WrongTypeException.h>

#include <algorithm>

namespace Talvo {

ChemObj::ChemObj() { }

ChemObj::ChemObj(const ChemObj* whole) : mWhole(whole) { }

ChemObj::ChemObj(const ChemObj& other)
{
    *this = other;
}

// Clears, then clones every stored value. The self-assignment check matters because clearing first
// would destroy the very values to be cloned.
ChemObj& ChemObj::operator=(const ChemObj& other)
{
    if (this == &other)
        return *this;
    clearProperties();
    mWhole = other.mWhole;
    other.forEachProperty([this](unsigned id, NexaBase::Any* v) { store(id, v->clone()); });
    return *this;
}

ChemObj::~ChemObj() { }

void ChemObj::clearProperties()
{
    mDense.clear();
    mSparse.clear();
}

// Returns null both for an id that was never stored and for one whose value was cleared.
NexaBase::Any* ChemObj::find(unsigned id) const
{
    if (id < Dense)
        return id < mDense.size() ? mDense[id].get() : nullptr;
    for (const auto& p : mSparse)
        if (p.first == id)
            return p.second.get();
    return nullptr;
}

// Takes ownership of value, null included. Null clears the entry: a dense slot becomes empty, a
// sparse entry is kept with a null value, and no new sparse entry is made for null. It is const so
// that lookups can cache computed results.
void ChemObj::store(unsigned id, NexaBase::Any* value) const
{
    std::unique_ptr<NexaBase::Any> owned(value);
    if (id < Dense) {
        // The dense vector grows on demand. For example, id 5 in a vector of size 2 resizes it to
        // 6.
        if (mDense.size() <= id)
            mDense.resize(id + 1);
        mDense[id] = std::move(owned);
        return;
    }
    for (auto& p : mSparse)
        if (p.first == id) {
            p.second = std::move(owned);
            return;
        }
    if (owned)
        mSparse.emplace_back(id, std::move(owned));
}

NexaBase::Any* ChemObj::getProperty(const PropertyKey& key) const
{
    if (!key.isValid())
        throw NexaBase::RuntimeException("Property requested with an invalid key");
    if (NexaBase::Any* v = find(key.id()))
        return v;
    // An empty calculator name means the object computes the property itself, and any other name
    // goes to the PropertyManager calculator.
    if (key.description().calculatorName().empty()) {
        bool known = false;
        // RDKit runs behind some of the library's own properties (positions,
        // perception of hand-built compounds); its exceptions stop here.
        guardRDKit([&] { known = computeOwnProperty(key); });
        if (!known)
            throw NexaBase::RuntimeException(
                "Property '" + key.name() + "' is not available for this object");
    } else {
        PropertyManager::instance().calculate(*this, key);
    }
    // Reads the result back, because the computation stores its result rather than returning it.
    // When nothing was stored, the property counts as not computed.
    if (NexaBase::Any* v = find(key.id()))
        return v;
    throw NexaBase::RuntimeException("Property '" + key.name() + "' could not be computed");
}

// Never computes and never throws. A recursive search looks at the stored values of the immediate
// whole only.
NexaBase::Any* ChemObj::searchProperty(const PropertyKey& key, bool recursive) const
{
    if (!key.isValid())
        return nullptr;
    if (NexaBase::Any* v = find(key.id()))
        return v;
    if (recursive && mWhole)
        return mWhole->find(key.id());
    return nullptr;
}

void ChemObj::requireWholeWork(WholeWork work) const
{
    // Without a whole this does nothing, and the base doWholeWork does nothing either. Compound
    // overrides it.
    if (mWhole)
        mWhole->doWholeWork(work);
}

void ChemObj::doWholeWork(WholeWork) const { }

void ChemObj::setProperty(const PropertyKey& key, NexaBase::Any* value)
{
    if (!key.isValid()) {
        // The value is deleted before throwing, because ownership has already passed to this call.
        delete value;
        throw NexaBase::RuntimeException("Property stored with an invalid key");
    }
    // Storing the pointer already held would free it while installing it, so that case returns
    // early.
    if (value != nullptr && find(key.id()) == value)
        return;
    store(key.id(), value);
}

void ChemObj::removeProperty(const PropertyKey& key)
{
    if (key.isValid())
        store(key.id(), nullptr);
}

Group* ChemObj::getGroup(const PropertyKey& key) const
{
    NexaBase::Any* v = getProperty(key);
    // The cast checks that the value holds a Group, and otherwise a WrongTypeException names the
    // stored type. The pointer returned points into the stored value.
    auto* holder = dynamic_cast<NexaBase::AnyDataHolder<Group>*>(v);
    if (holder == nullptr)
        throw NexaBase::WrongTypeException(
            v->getTypeString(), typeid(Group), "Property '" + key.name() + "'");
    return &holder->value();
}

GroupContainer* ChemObj::getGroups(const PropertyKey& key) const
{
    NexaBase::Any* v = getProperty(key);
    // As with getGroup, but for a GroupContainer value.
    auto* holder = dynamic_cast<NexaBase::AnyDataHolder<GroupContainer>*>(v);
    if (holder == nullptr)
        throw NexaBase::WrongTypeException(
            v->getTypeString(), typeid(GroupContainer), "Property '" + key.name() + "'");
    return &holder->value();
}

} // namespace Talvo
