#ifndef TALVO_CALCULATIONFAILEDEXCEPTION_H
#define TALVO_CALCULATIONFAILEDEXCEPTION_H

#include <NexaBase/OperationFailedException.h>

#include <string>

namespace Talvo {

class Calculator;

// A calculator could not compute its property. The message names the
// calculator and adds the text when there is one.
class CalculationFailedException : public NexaBase::OperationFailedException {
public:
    CalculationFailedException(Calculator const& calculator, std::string const& text);
    ~CalculationFailedException() override;

    std::string const& calculatorName() const { return mCalculator; }

private:
    std::string mCalculator;
};

} // namespace Talvo

#endif
