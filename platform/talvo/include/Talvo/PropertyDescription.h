#pragma once

#include <map>
#include <memory>
#include <string>

namespace NexaBase {
class Any;
}

namespace Talvo {

// What a property key stands for: the property's name, the calculator that
// computes it (empty for the library's own properties and for read
// properties), the calculator's version and a snapshot of the calculator's
// parameter values at the time the key was made. Descriptions are interned
// by the property manager and live as long as the process.
class PropertyDescription
{
public:
    typedef std::map<std::string, std::shared_ptr<const NexaBase::Any>> Parameters;

    PropertyDescription(std::string name, std::string calculator, std::string version,
        Parameters parameters, unsigned id);

    const std::string& name() const { return mName; }
    const std::string& calculatorName() const { return mCalculator; }
    const std::string& version() const { return mVersion; }
    // The parameter values of the key, defaults included; never changed.
    const Parameters& parameters() const { return mParameters; }
    // The value of one parameter, or null when the key has none of that name.
    const NexaBase::Any* parameter(const std::string& name) const;
    // A dense number, unique per description, that objects use to find the
    // stored value fast.
    unsigned id() const { return mId; }

private:
    std::string mName;
    std::string mCalculator;
    std::string mVersion;
    Parameters mParameters;
    unsigned mId;
};

} // namespace Talvo
