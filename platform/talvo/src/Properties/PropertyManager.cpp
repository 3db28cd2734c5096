/*
 * A process-wide manager that passes key requests to PropertyRegistry and owns every registered
 * creator and the calculators they make. There is one calculator per identity text built from
 * calculator name, version and parameters. calculate first checks a cache keyed by the
 * description's address, then reuses or creates the calculator for the identity, caches it and
 * runs it outside the lock. Registering a creator drops the cache and every calculator of that
 * name.
 */
#include <Talvo/PropertyManager.h>

#include <Talvo/Calculator.h>
#include <Talvo/CalculatorCreator.h>

#include "Properties/PropertyRegistry.h"

#include <NexaBase/Any.h>
#include <NexaBase/ParameterList.h>
#include <NexaBase/RuntimeException.h>

#include <map>
#include <mutex>
#include <unordered_map>

namespace Talvo {

struct PropertyManager::Impl
{
    std::mutex mutex;
    // Maps each name to its most recently registered creator.
    std::map<std::string, CalculatorCreator*> creators;
    // Keeps every creator ever registered, including replaced ones.
    std::vector<std::unique_ptr<CalculatorCreator>> ownedCreators;
    // One calculator per identity text.
    std::unordered_map<std::string, std::unique_ptr<Calculator>> calculators;
    // The calculator of each key that has been computed, so that asking for
    // a property again does not rebuild the identity text of its key.
    std::unordered_map<const PropertyDescription*, Calculator*> byKey;
};

PropertyManager& PropertyManager::instance()
{
    // Never destroyed: creators and calculators come from modules that the
    // core library may have unloaded by the time static objects die.
    static PropertyManager* const manager = new PropertyManager;
    return *manager;
}

PropertyManager::PropertyManager() : d(new Impl) { }

PropertyManager::~PropertyManager() { }

PropertyKey PropertyManager::getReadPropertyKey(const std::string& name)
{
    return PropertyRegistry::instance().getReadPropertyKey(name);
}

PropertyKey PropertyManager::getCalculablePropertyKey(
    const std::string& name, const std::string& calculator, const std::string& version)
{
    return PropertyRegistry::instance().getCalculablePropertyKey(name, calculator, version);
}

PropertyKey PropertyManager::getCalculablePropertyKey(
    const std::string& name, const CalculatorDescription& description)
{
    return PropertyRegistry::instance().getCalculablePropertyKey(name, description);
}

CalculatorDescription PropertyManager::createCalculatorDescription(
    const std::string& calculator, const std::string& version)
{
    return PropertyRegistry::instance().createCalculatorDescription(calculator, version);
}

void PropertyManager::registerCalculatorCreator(CalculatorCreator* creator, const std::string& name)
{
    if (creator == nullptr)
        return;
    std::lock_guard<std::mutex> lock(d->mutex);
    // Replaced creators stay alive: calculators made by them may still run.
    d->ownedCreators.emplace_back(creator);
    d->creators[name] = creator;
    // Under the manager's lock, so that no calculator is made from the new
    // creator before its signature is known.
    PropertyRegistry::instance().registerSignature(creator->signature(), name);
    // Calculators of the old creator are not used for new requests.
    d->byKey.clear();
    for (auto it = d->calculators.begin(); it != d->calculators.end();) {
        // A calculator belongs to the name when its own info name equals it.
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
    return PropertyRegistry::instance().calculatorEntry(name);
}

const CalculatorEntry* PropertyManager::calculatorForProperty(const std::string& property) const
{
    return PropertyRegistry::instance().calculatorForProperty(property);
}

void PropertyManager::calculate(const ChemObj& object, const PropertyKey& key)
{
    if (!key.isValid())
        throw NexaBase::RuntimeException("Property requested with an invalid key");
    const PropertyDescription& desc = key.description();
    {
        // Fast path: the lock is released before calculating, so calculations run in parallel and
        // a calculator may call back into the manager.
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
    // The identity text is built outside the lock.
    std::string const id = PropertyRegistry::identity(calc, desc.version(), desc.parameters());

    Calculator* calculator = nullptr;
    CalculatorCreator* creator = nullptr;
    {
        // Either an existing calculator is found and cached for this key, or the creator is taken.
        // The creator stays alive because the manager owns it.
        std::lock_guard<std::mutex> lock(d->mutex);
        auto it = d->calculators.find(id);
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
        if (creator == nullptr)
            throw NexaBase::RuntimeException("No calculator '" + calc +
                "' is registered for the property '" + desc.name() + "'");
        // Made outside the lock: a calculator's constructor asks the manager
        // for its keys.
        CalculatorDescription description(calc, desc.version());
        NexaBase::ParameterList parameters;
        for (const auto& p : desc.parameters()) {
            description.setParameter(p.first, *p.second);
            parameters.set(p.first, p.second->clone());
        }
        // The table holds the requested key plus a key, with these parameters, for every property
        // listed in the calculator's entry.
        std::map<std::string, PropertyKey> keys;
        keys[desc.name()] = key;
        if (const CalculatorEntry* e = calculatorEntry(calc))
            for (const std::string& p : e->properties)
                keys[p] = getCalculablePropertyKey(p, description);
        std::unique_ptr<Calculator> made((*creator)(
            CalculatorInfo(calc, desc.version()), &parameters, keys, CalculatorCreationPolicy()));
        if (!made)
            throw NexaBase::RuntimeException("The calculator '" + calc + "' could not be created");
        // Another thread may have made a calculator for the same identity meanwhile. The first one
        // stored is kept, and `made` is destroyed at scope end.
        std::lock_guard<std::mutex> lock(d->mutex);
        auto& slot = d->calculators[id];
        if (!slot)
            slot = std::move(made);
        calculator = slot.get();
        d->byKey[&desc] = calculator;
    }
    // Runs outside the lock, as on the fast path.
    calculator->_calculate(object, key);
}

} // namespace Talvo
