#pragma once

#include <Talvo/CalculatorDescription.h>

#include <string>

// Sets the text parameter `name` of a calculator description. Throws
// NexaBase::WrongTypeException when the description has no such parameter
// or when it holds no text.
void setTextParameter(
    Talvo::CalculatorDescription& description, const std::string& name, const std::string& text);
