/*
 * Writes text into a named calculator parameter in place, and throws WrongTypeException instead
 * when the parameter is absent or holds no string.
 */
#include "model/CalculatorParameters.h"

#include <NexaBase/AnyDataHolder.h>
#include <NexaBase/WrongTypeException.h>

void setTextParameter(
    Talvo::CalculatorDescription& description, const std::string& name, const std::string& text)
{
    NexaBase::Any* value = description.getParameter(name);
    if (!value)
        throw NexaBase::WrongTypeException(
            "missing parameter " + name, typeid(std::string), std::string());
    auto* holder = dynamic_cast<NexaBase::AnyDataHolder<std::string>*>(value);
    if (!holder)
        throw NexaBase::WrongTypeException(
            value->getBaseTypeString(), typeid(std::string), std::string());
    // Assigned through the holder's reference, so the description keeps the new text.
    holder->value() = text;
}
