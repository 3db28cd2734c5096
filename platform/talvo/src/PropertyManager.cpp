/*
 * Hands out interned property keys and runs calculations for them. Creators and their signatures
 * are registered by name; calculate turns a key into a calculator, reusing one cached per key or
 * per identity text, or else making one with the creator outside the lock, and runs it outside the
 * lock. Calculators are shared by every key with the same calculator, version and parameters.
 * Registering a creator drops the cached calculators of that name and the whole per-key cache. One
 * mutex guards all tables; intern and the lookups take it themselves.
 */
#include <Talvo/PropertyManager.h>

#include <Talvo/Calculator.h>
#include <Talvo/CalculatorCreator.h>

#include "BuiltinProperty.h"

#include <NexaBase/Any.h>
#include <NexaBase/ParameterList.h>
#include <NexaBase/RuntimeException.h>
#include <NexaBase/ScalarAny.h>

#include <deque>
#include <map>
#include <mutex>
#include <unordered_map>

namespace Talvo {

namespace {

// Put in place of an empty version, so "" and "1.0" intern to the same key.
std::string const DefaultVersion = "1.0";

// The identity text of a calculator with its parameter values: equal texts
// mean equal keys.
std::string identity(const std::string& calculator, const std::string& version,
    const PropertyDescription::Parameters& parameters)
{
    // Appends, after the calculator and version, each parameter's name, type string and value text
    // with separator bytes between them.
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

} // namespace

struct PropertyManager::Impl
{
    std::mutex mutex;
    // A deque, so appending never moves descriptions whose addresses keys and byKey hold.
    std::deque<PropertyDescription> descriptions;
    std::unordered_map<std::string, const PropertyDescription*> byIdentity;
    // Points at the newest creator of each name; ownedCreators owns them.
    std::map<std::string, CalculatorCreator*> creators;
    std::vector<std::unique_ptr<CalculatorCreator>> ownedCreators;
    // One entry per registration, never removed, so that a pointer handed
    // out stays valid after a later registration replaces it.
    std::deque<CalculatorEntry> entries;
    std::map<std::string, const CalculatorEntry*> entryByName;
    // Keyed by identity text without the property name: keys for properties "A" and "B" of the
    // same calculator, version and parameters share one calculator.
    std::unordered_map<std::string, std::unique_ptr<Calculator>> calculators;
    // The calculator of each key that has been computed, so that asking for
    // a property again does not rebuild the identity text of its key.
    std::unordered_map<const PropertyDescription*, Calculator*> byKey;

    PropertyKey intern(const std::string& name, const std::string& calculator,
        const std::string& version, PropertyDescription::Parameters parameters)
    {
        // The name goes in front with its own separator, so equal requests return the same
        // description; its index is its position in order of first request.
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

PropertyManager& PropertyManager::instance()
{
    // Never destroyed: creators and calculators come from modules that the
    // core library may have unloaded by the time static objects die.
    static PropertyManager* const manager = new PropertyManager;
    return *manager;
}

PropertyManager::PropertyManager() : d(new Impl)
{
    // The library's own properties come first so that their ids are the
    // numbers of Builtin::Id.
    for (unsigned i = 0; i < Builtin::Count; ++i)
        d->intern(Builtin::Names[i], "", "", {});
}

PropertyManager::~PropertyManager() { }

// Filled once on first use from the descriptions the constructor interned first; id must be below
// Builtin::Count, as keys[id] is not checked.
PropertyKey builtinKey(Builtin::Id id)
{
    static const std::vector<PropertyKey> keys = [] {
        std::vector<PropertyKey> k;
        for (unsigned i = 0; i < Builtin::Count; ++i)
            k.push_back(PropertyManager::instance().getReadPropertyKey(Builtin::Names[i]));
        return k;
    }();
    return keys[id];
}

PropertyKey PropertyManager::getReadPropertyKey(const std::string& name)
{
    return d->intern(name, "", "", {});
}

PropertyKey PropertyManager::getCalculablePropertyKey(
    const std::string& name, const std::string& calculator, const std::string& version)
{
    std::string calc = calculator;
    // With no calculator named, the first calculator in name order listing the property is used,
    // else a read key is returned.
    if (calc.empty()) {
        const CalculatorEntry* e = calculatorForProperty(name);
        if (e == nullptr)
            return d->intern(name, "", "", {});
        calc = e->name;
    }
    return getCalculablePropertyKey(name, createCalculatorDescription(calc, version));
}

PropertyKey PropertyManager::getCalculablePropertyKey(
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

CalculatorDescription PropertyManager::createCalculatorDescription(
    const std::string& calculator, const std::string& version)
{
    CalculatorDescription description(calculator, version.empty() ? DefaultVersion : version);
    if (const CalculatorEntry* e = calculatorEntry(calculator))
        for (const auto& p : e->parameters)
            description.setParameter(p.name, NexaBase::ScalarAny<std::string>(p.text));
    return description;
}

void PropertyManager::registerCalculatorCreator(CalculatorCreator* creator, const std::string& name)
{
    // A null creator is ignored without a lock or a change.
    if (creator == nullptr)
        return;
    std::lock_guard<std::mutex> lock(d->mutex);
    // Replaced creators stay alive: calculators made by them may still run.
    d->ownedCreators.emplace_back(creator);
    d->creators[name] = creator;
    // A creator without a signature of its own (a stand-in) keeps the one
    // registered under the name before it.
    const CalculatorSignature& signature = creator->signature();
    // A non-empty signature, or any signature under a new name, adds a new entry; earlier entries
    // stay so their pointers stay valid.
    if (!signature.parameters.empty() || !signature.properties.empty() ||
        !d->entryByName.count(name)) {
        CalculatorEntry entry;
        static_cast<CalculatorSignature&>(entry) = signature;
        entry.name = name;
        d->entries.push_back(std::move(entry));
        d->entryByName[name] = &d->entries.back();
    }
    // Calculators of the old creator are not used for new requests.
    d->byKey.clear();
    // Calculators named after this creator are destroyed, so the next request makes one with the
    // new creator.
    for (auto it = d->calculators.begin(); it != d->calculators.end();) {
        if (it->second && it->second->info().name() == name)
            it = d->calculators.erase(it);
        else
            ++it;
    }
}

bool PropertyManager::hasCalculatorCreator(const std::string& name) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->creators.count(name) != 0;
}

const CalculatorEntry* PropertyManager::calculatorEntry(const std::string& name) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    auto it = d->entryByName.find(name);
    return it == d->entryByName.end() ? nullptr : it->second;
}

const CalculatorEntry* PropertyManager::calculatorForProperty(const std::string& property) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    for (const auto& named : d->entryByName)
        for (const std::string& p : named.second->properties)
            if (p == property)
                return named.second;
    return nullptr;
}

void PropertyManager::calculate(const ChemObj& object, const PropertyKey& key)
{
    // An invalid key throws before any table is touched.
    if (!key.isValid())
        throw NexaBase::RuntimeException("Property requested with an invalid key");
    const PropertyDescription& desc = key.description();
    {
        // Fast path through the per-key cache; the lock is released before running, so a
        // calculation never holds the mutex and may call the manager.
        std::unique_lock<std::mutex> lock(d->mutex);
        auto known = d->byKey.find(&desc);
        if (known != d->byKey.end()) {
            Calculator* calculator = known->second;
            lock.unlock();
            calculator->_calculate(object, key);
            return;
        }
    }
    const std::string& calc = desc.calculatorName();
    // Built outside the lock; it matches the text the calculators table is keyed by.
    std::string const id = identity(calc, desc.version(), desc.parameters());

    Calculator* calculator = nullptr;
    CalculatorCreator* creator = nullptr;
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        auto it = d->calculators.find(id);
        // A calculator for the same identity, made for another property, is reused and cached for
        // this key.
        if (it != d->calculators.end()) {
            calculator = it->second.get();
            d->byKey[&desc] = calculator;
        } else {
            auto c = d->creators.find(calc);
            if (c != d->creators.end())
                creator = c->second;
        }
    }
    if (calculator == nullptr) {
        // With neither a calculator nor a creator for the name, the request throws naming both
        // calculator and property.
        if (creator == nullptr)
            throw NexaBase::RuntimeException("No calculator '" + calc +
                "' is registered for the property '" + desc.name() + "'");
        // Made outside the lock: a calculator's constructor asks the manager
        // for its keys.
        CalculatorDescription description(calc, desc.version());
        // Each parameter goes into the description, used for the sibling keys below, and as a
        // clone into the list handed to the creator.
        NexaBase::ParameterList parameters;
        for (const auto& p : desc.parameters()) {
            description.setParameter(p.first, *p.second);
            parameters.set(p.first, p.second->clone());
        }
        // The requested key under its own name, plus a key for each property the signature lists,
        // built from the same description so they share this calculator's identity.
        std::map<std::string, PropertyKey> keys;
        keys[desc.name()] = key;
        if (const CalculatorEntry* e = calculatorEntry(calc))
            for (const std::string& p : e->properties)
                keys[p] = getCalculablePropertyKey(p, description);
        std::unique_ptr<Calculator> made((*creator)(
            CalculatorInfo(calc, desc.version()), &parameters, keys, CalculatorCreationPolicy()));
        // A creator returning null makes the request throw.
        if (!made)
            throw NexaBase::RuntimeException("The calculator '" + calc + "' could not be created");
        std::lock_guard<std::mutex> lock(d->mutex);
        // Another thread may have stored a calculator for this identity while this one was being
        // made; the first stored wins and the new one is dropped.
        auto& slot = d->calculators[id];
        if (!slot)
            slot = std::move(made);
        calculator = slot.get();
        d->byKey[&desc] = calculator;
    }
    // Runs outside the lock, like the fast path.
    calculator->_calculate(object, key);
}

} // namespace Talvo
