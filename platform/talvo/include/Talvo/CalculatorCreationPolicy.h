#pragma once

namespace Talvo {

// How the property manager creates and keeps a calculator. The manager
// creates one calculator per calculator name and set of parameter values
// and reuses it for every object; calculators must therefore keep no state
// between calls.
class CalculatorCreationPolicy
{
public:
    CalculatorCreationPolicy() { }
    explicit CalculatorCreationPolicy(bool shared) : mShared(shared) { }
    // True: one instance serves every object (the only mode in use).
    bool shared() const { return mShared; }

private:
    bool mShared = true;
};

} // namespace Talvo
