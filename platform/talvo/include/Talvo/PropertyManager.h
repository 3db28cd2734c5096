#pragma once

#include <Talvo/CalculatorDescription.h>
#include <Talvo/CalculatorSignature.h>
#include <Talvo/PropertyKey.h>

#include <memory>
#include <string>
#include <vector>

namespace Talvo {

class CalculatorCreator;
class ChemObj;

// The registry of property keys and calculators; one per process, safe to
// use from several threads.
//
// Equal requests give equal keys. The library's own properties ("A_*",
// "B_*", "M_G_*", "M_COMPLEXITY", "M_NAME", ...) have an empty calculator
// name; their read key and their calculable key are the same key.
// A calculable property of a calculator is computed by the calculator that
// was registered under that name, on the first read of the property.
class PropertyManager
{
public:
    static PropertyManager& instance();

    PropertyKey getReadPropertyKey(const std::string& name);
    // With an empty calculator name, a property that a known calculator
    // writes ("M_MDLKEYS", "M_FINGERPRINT", ...) gets that calculator with
    // its default parameters. An empty version means the current one.
    PropertyKey getCalculablePropertyKey(
        const std::string& name, const std::string& calculator, const std::string& version);
    // The key keeps a snapshot of the description's parameter values.
    PropertyKey getCalculablePropertyKey(
        const std::string& name, const CalculatorDescription& description);

    // A description of a calculator with its parameters at their defaults.
    CalculatorDescription createCalculatorDescription(
        const std::string& calculator, const std::string& version);

    // Takes ownership of the creator. A later registration under the same
    // name replaces the creator for calculators made from then on; a creator
    // without a signature keeps the signature registered before it.
    void registerCalculatorCreator(CalculatorCreator* creator, const std::string& name);
    bool hasCalculatorCreator(const std::string& name) const;
    // The calculator registered under the name, with the signature of its
    // creator, or null. An entry stays valid for the life of the process.
    const CalculatorEntry* calculatorEntry(const std::string& name) const;
    // The registered calculator that writes the property, or null.
    const CalculatorEntry* calculatorForProperty(const std::string& property) const;

    // Runs the key's calculator on the object; the value ends up stored on
    // the object. Throws a NexaBase exception when there is no calculator or
    // it did not store the property. ChemObj::getProperty calls this.
    void calculate(const ChemObj& object, const PropertyKey& key);

    ~PropertyManager();

private:
    PropertyManager();
    PropertyManager(const PropertyManager&) = delete;
    PropertyManager& operator=(const PropertyManager&) = delete;
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Talvo
