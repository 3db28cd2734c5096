/*
 * Interns property descriptions into keys and keeps each calculator's signature by name. A key is
 * a pointer to a stored description, found again by an identity text made from the property name,
 * the calculator, its version and its parameter values. getCalculablePropertyKey with a calculator
 * name fills in default parameters through createCalculatorDescription before the description
 * overload clones them and interns. One mutex guards all state, and intern and the lookups each
 * take it for one step, so callers must not hold it. Deques keep handed-out pointers valid as
 * entries grow.
 */
#include "Properties/PropertyRegistry.h"

#include "Properties/BuiltinProperty.h"

#include <NexaBase/Any.h>
#include <NexaBase/ScalarAny.h>

#include <deque>
#include <map>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace Talvo {

namespace {

// Put in place of an empty version, so a description with version "" and one with "1.0" give the
// same key.
std::string const DefaultVersion = "1.0";

} // namespace

struct PropertyRegistry::Impl
{
    // Mutable so that the const lookups can lock it.
    mutable std::mutex mutex;
    // A deque, so appending never moves earlier descriptions, whose addresses the keys hold.
    std::deque<PropertyDescription> descriptions;
    std::unordered_map<std::string, const PropertyDescription*> byIdentity;
    // One entry per registration, never removed, so that a pointer handed
    // out stays valid after a later registration replaces it.
    std::deque<CalculatorEntry> entries;
    // Points at the latest entry for each name; its name order decides which calculator
    // calculatorForProperty finds first.
    std::map<std::string, const CalculatorEntry*> entryByName;

    PropertyKey intern(const std::string& name, const std::string& calculator,
        const std::string& version, PropertyDescription::Parameters parameters)
    {
        // One separator byte keeps the name apart from the identity text, so equal names with
        // equal calculator, version and parameters return the same description. The text is built
        // before locking; a new description's index is its position, 0, 1, 2 in order of first
        // request.
        std::string id = name + '\x1d' + identity(calculator, version, parameters);
        std::lock_guard<std::mutex> lock(mutex);
        auto it = byIdentity.find(id);
        if (it != byIdentity.end())
            return PropertyKey(it->second);
        descriptions.emplace_back(name, calculator, version, std::move(parameters),
            static_cast<unsigned>(descriptions.size()));
        const PropertyDescription* d = &descriptions.back();
        byIdentity.emplace(std::move(id), d);
        return PropertyKey(d);
    }
};

// Appends, after the calculator and version, each parameter's name, type string and value text,
// with separator bytes between them.
std::string PropertyRegistry::identity(const std::string& calculator, const std::string& version,
    const PropertyDescription::Parameters& parameters)
{
    std::string id = calculator;
    id += '\x1f';
    id += version;
    for (const auto& p : parameters) {
        id += '\x1f';
        id += p.first;
        id += '\x1e';
        id += p.second->getTypeString();
        id += '\x1e';
        id += p.second->toString(NexaBase::Any::SEPARATOR);
    }
    return id;
}

PropertyRegistry& PropertyRegistry::instance()
{
    // Never destroyed, like the property manager above it: calculators
    // running while static objects die still ask it for keys.
    static PropertyRegistry* const registry = new PropertyRegistry;
    return *registry;
}

PropertyRegistry::PropertyRegistry() : d(new Impl)
{
    // The library's own properties come first so that their ids are the
    // numbers of Builtin::Id.
    for (unsigned i = 0; i < Builtin::Count; ++i)
        d->intern(Builtin::Names[i], "", "", {});
}

PropertyRegistry::~PropertyRegistry() { }

// Filled once on first use; the constructor already interned the builtins, so these lookups only
// find them. id must be below Builtin::Count, as keys[id] is not checked.
PropertyKey builtinKey(Builtin::Id id)
{
    static const std::vector<PropertyKey> keys = [] {
        std::vector<PropertyKey> k;
        for (unsigned i = 0; i < Builtin::Count; ++i)
            k.push_back(PropertyRegistry::instance().getReadPropertyKey(Builtin::Names[i]));
        return k;
    }();
    return keys[id];
}

// A read key has no calculator, version or parameters, so every read request for a name shares one
// key.
PropertyKey PropertyRegistry::getReadPropertyKey(const std::string& name)
{
    return d->intern(name, "", "", {});
}

PropertyKey PropertyRegistry::getCalculablePropertyKey(
    const std::string& name, const std::string& calculator, const std::string& version)
{
    std::string calc = calculator;
    // With no calculator named, the first registered calculator in name order that lists the
    // property is used; when none lists it the request falls back to a read key.
    if (calc.empty()) {
        const CalculatorEntry* e = calculatorForProperty(name);
        if (e == nullptr)
            return d->intern(name, "", "", {});
        calc = e->name;
    }
    // The description carries the calculator's default parameter texts from its signature.
    return getCalculablePropertyKey(name, createCalculatorDescription(calc, version));
}

PropertyKey PropertyRegistry::getCalculablePropertyKey(
    const std::string& name, const CalculatorDescription& description)
{
    // A description without a calculator name gives the plain read key.
    if (description.name().empty())
        return d->intern(name, "", "", {});
    PropertyDescription::Parameters parameters;
    for (const std::string& p : description.parameterNames())
        parameters[p] = std::shared_ptr<const NexaBase::Any>(description.getParameter(p)->clone());
    std::string version = description.version().empty() ? DefaultVersion : description.version();
    return d->intern(name, description.name(), version, std::move(parameters));
}

CalculatorDescription PropertyRegistry::createCalculatorDescription(
    const std::string& calculator, const std::string& version)
{
    // For a calculator with no registered signature the description has no parameters.
    CalculatorDescription description(calculator, version.empty() ? DefaultVersion : version);
    if (const CalculatorEntry* e = calculatorEntry(calculator))
        for (const auto& p : e->parameters)
            description.setParameter(p.name, NexaBase::ScalarAny<std::string>(p.text));
    return description;
}

void PropertyRegistry::registerSignature(
    const CalculatorSignature& signature, const std::string& name)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    // An empty signature under a name already registered leaves the earlier entry in place; an
    // empty one under a new name is still recorded.
    if (signature.parameters.empty() && signature.properties.empty() && d->entryByName.count(name))
        return;
    CalculatorEntry entry;
    // Copies only the signature part of the entry.
    static_cast<CalculatorSignature&>(entry) = signature;
    entry.name = name;
    d->entries.push_back(std::move(entry));
    d->entryByName[name] = &d->entries.back();
}

const CalculatorEntry* PropertyRegistry::calculatorEntry(const std::string& name) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    auto it = d->entryByName.find(name);
    return it == d->entryByName.end() ? nullptr : it->second;
}

const CalculatorEntry* PropertyRegistry::calculatorForProperty(const std::string& property) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    // A linear scan over every entry's properties; if "alpha" and "beta" both list a property,
    // "alpha" is returned.
    for (const auto& named : d->entryByName)
        for (const std::string& p : named.second->properties)
            if (p == property)
                return named.second;
    return nullptr;
}

} // namespace Talvo
