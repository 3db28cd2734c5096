#pragma once

#include <Talvo/Converter.h>

namespace Talvo {

// A converter that reads records of its format into objects of type T
// (Talvo::ChemObj for structure formats).
template<class T>
class ToChemObjectConverter : public Converter
{
public:
    explicit ToChemObjectConverter(std::string formatName) : Converter(std::move(formatName)) { }
    ~ToChemObjectConverter() override { }
};

} // namespace Talvo
