/*
 * The signature is moved in and kept for the manager to read at registration.
 */
#include <Talvo/CalculatorCreator.h>

namespace Talvo {

CalculatorCreator::CalculatorCreator(CalculatorSignature signature)
    : mSignature(std::move(signature))
{ }

CalculatorCreator::~CalculatorCreator() { }

} // namespace Talvo
