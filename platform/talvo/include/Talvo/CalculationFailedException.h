#pragma once

#include <NexaBase/OperationFailedException.h>

#include <string>

namespace Talvo {

class Calculator;

// A calculator could not compute its property. The message names the
// calculator and adds the text when there is one.
class CalculationFailedException : public NexaBase::OperationFailedException
{
public:
    CalculationFailedException(const Calculator& calculator, const std::string& text);
    ~CalculationFailedException() override;

    const std::string& calculatorName() const { return mCalculator; }

private:
    std::string mCalculator;
};

} // namespace Talvo
