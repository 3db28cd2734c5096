#include <Talvo/CompoundCalculator.h>

#include <Talvo/Compound.h>

#include <NexaBase/WrongTypeException.h>

namespace Talvo {

CompoundCalculator::~CompoundCalculator() { }

void CompoundCalculator::_calculate(const ChemObj& object, const PropertyKey&)
{
    const Compound* compound = dynamic_cast<const Compound*>(&object);
    if (compound == nullptr)
        throw NexaBase::WrongTypeException(
            "Compound", typeid(object), "Compound calculator '" + info().name() + "'");
    // The compound's property store is a cache of computed values: writing
    // a result into it does not change the structure.
    calcForCompound(const_cast<Compound&>(*compound));
}

} // namespace Talvo
