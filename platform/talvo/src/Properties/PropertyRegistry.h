#pragma once

#include <Talvo/CalculatorDescription.h>
#include <Talvo/CalculatorSignature.h>
#include <Talvo/PropertyDescription.h>
#include <Talvo/PropertyKey.h>

#include <memory>
#include <string>

namespace Talvo {

// The interned property keys and the signatures of the registered
// calculators: what a calculator asks for its keys and its defaults. The
// property manager, which makes and runs the calculators, stands above it
// and answers its own key and signature requests from here. One per
// process, safe to use from several threads.
class PropertyRegistry
{
public:
    static PropertyRegistry& instance();

    // The requests of the same name of PropertyManager.
    PropertyKey getReadPropertyKey(const std::string& name);
    PropertyKey getCalculablePropertyKey(
        const std::string& name, const std::string& calculator, const std::string& version);
    PropertyKey getCalculablePropertyKey(
        const std::string& name, const CalculatorDescription& description);
    CalculatorDescription createCalculatorDescription(
        const std::string& calculator, const std::string& version);
    const CalculatorEntry* calculatorEntry(const std::string& name) const;
    const CalculatorEntry* calculatorForProperty(const std::string& property) const;

    // Keeps the signature of a creator registered under the name; an empty
    // signature (a stand-in's) keeps the one registered before it.
    void registerSignature(const CalculatorSignature& signature, const std::string& name);

    // The identity text of a calculator with its parameter values: equal
    // texts mean equal keys.
    static std::string identity(const std::string& calculator, const std::string& version,
        const PropertyDescription::Parameters& parameters);

    ~PropertyRegistry();

private:
    PropertyRegistry();
    PropertyRegistry(const PropertyRegistry&) = delete;
    PropertyRegistry& operator=(const PropertyRegistry&) = delete;
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Talvo
