/*
 * Gives the calculator creator its out-of-line, empty destructor.
 */
#include <Talvo/CalculatorCreator.h>

namespace Talvo {

CalculatorCreator::~CalculatorCreator() { }

} // namespace Talvo
