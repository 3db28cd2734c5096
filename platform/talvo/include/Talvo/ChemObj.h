#pragma once

#include <Talvo/PropertyKey.h>

#include <memory>
#include <utility>
#include <vector>

namespace NexaBase {
class Any;
}

namespace Talvo {

class Compound;
class Group;
class GroupContainer;

// Base of atoms, bonds and compounds: an object with a store of typed
// property values, one per property key. The store owns its values.
//
// A calculable property is computed on its first read and kept; later reads
// return the stored value, which callers may change in place (setInt).
// An object is meant to be used by one thread at a time.
class ChemObj
{
public:
    ChemObj();
    ChemObj(const ChemObj& other); // deep: clones every stored value
    ChemObj& operator=(const ChemObj& other);
    virtual ~ChemObj();

    // The value of a property, computed on first read when it is calculable.
    // Never null: an unknown property or a failed computation throws a
    // NexaBase exception (NexaBase::RuntimeException, or the calculator's
    // CalculationFailedException).
    NexaBase::Any* getProperty(const PropertyKey& key) const;
    // The stored value or null; computes nothing. With recursive set, an atom
    // or a bond also looks at its compound.
    NexaBase::Any* searchProperty(const PropertyKey& key, bool recursive = false) const;
    bool hasProperty(const PropertyKey& key) const { return searchProperty(key, false) != nullptr; }
    // Stores a value under the key; the object takes it over and deletes the
    // value it held before. A null value removes the property.
    void setProperty(const PropertyKey& key, NexaBase::Any* value);
    void removeProperty(const PropertyKey& key);

    // The group held by a group-valued property (computed on first read), such
    // as "A_G_NEIGHBORS". Throws NexaBase::WrongTypeException when the
    // property holds another kind of value.
    Group* getGroup(const PropertyKey& key) const;
    // The groups held by a property of group lists ("M_G_SSSR",
    // "M_G_FRAGMENTS", "M_JOV_MATCHING_GROUPS").
    GroupContainer* getGroups(const PropertyKey& key) const;

    // The compound this object belongs to (itself for a compound).
    virtual Compound* owner() const = 0;

protected:
    // An atom or a bond is built as a part of its compound (`whole`): a
    // recursive search falls back on the compound's values, and the work on
    // the whole structure that some of the part's values wait for is the
    // compound's. A compound is a part of nothing.
    explicit ChemObj(const ChemObj* whole);

    // Computes one of the library's own properties of this object and stores
    // it; returns false when the object has no such property.
    virtual bool computeOwnProperty(const PropertyKey& key) const = 0;
    // The work on the whole structure that values of its atoms and bonds
    // wait for: ring and aromaticity perception, 2D positions.
    enum class WholeWork { Perception, Positions };
    // Has the compound this object is a part of do the work, once; nothing
    // for a compound.
    void requireWholeWork(WholeWork work) const;
    // Does the work for the parts of this object; nothing here.
    virtual void doWholeWork(WholeWork work) const;
    // Stores a computed value (null removes); the object owns it.
    void store(unsigned id, NexaBase::Any* value) const;
    NexaBase::Any* find(unsigned id) const;
    // Every stored value, for copying with remapping.
    template<class F>
    void forEachProperty(F f) const
    {
        for (unsigned i = 0; i < mDense.size(); ++i)
            if (mDense[i])
                f(i, mDense[i].get());
        for (const auto& p : mSparse)
            f(p.first, p.second.get());
    }
    void clearProperties();

private:
    friend class Compound;
    // Keys with small ids (the library's own properties come first) live in
    // a directly indexed vector; the others in a short list.
    static constexpr unsigned Dense = 40;
    mutable std::vector<std::unique_ptr<NexaBase::Any>> mDense;
    mutable std::vector<std::pair<unsigned, std::unique_ptr<NexaBase::Any>>> mSparse;
    // The compound of an atom or a bond; null for a compound.
    const ChemObj* mWhole = nullptr;
};

} // namespace Talvo
