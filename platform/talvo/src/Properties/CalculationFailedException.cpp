/*
 * Builds the failure message "Calculation of '<name>' failed", adding ": " and the text only when
 * the text is non-empty, and keeps the calculator's name.
 */
#include <Talvo/CalculationFailedException.h>

#include <Talvo/Calculator.h>

namespace Talvo {

namespace {

std::string message(const Calculator& calculator, const std::string& text)
{
    std::string m = "Calculation of '" + calculator.info().name() + "' failed";
    if (!text.empty())
        m += ": " + text;
    return m;
}

} // namespace

CalculationFailedException::CalculationFailedException(
    const Calculator& calculator, const std::string& text)
    : NexaBase::OperationFailedException(message(calculator, text)),
      mCalculator(calculator.info().name())
{ }

CalculationFailedException::~CalculationFailedException() { }

} // namespace Talvo
