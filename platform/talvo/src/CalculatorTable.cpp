#include "CalculatorTable.h"

namespace Talvo {

std::vector<CalculatorEntry> const& calculatorTable()
{
    static std::vector<CalculatorEntry> const table = {
        {"CalcMDLKeys", {{"Bitlength", "Basic"}}, {"M_MDLKEYS"}},
        {"CalcFingerprint", {{"CSRML_FILE", ""}}, {"M_FINGERPRINT"}},
        {"CalcJOV", {{"CSRML_FILE", ""}, {"RULE", ""}}, {"M_JOV_MATCHING_GROUPS"}},
    };
    return table;
}

CalculatorEntry const* calculatorForProperty(std::string const& property)
{
    for (CalculatorEntry const& e : calculatorTable())
        for (const char* p : e.properties)
            if (property == p)
                return &e;
    return nullptr;
}

CalculatorEntry const* calculatorEntry(std::string const& name)
{
    for (CalculatorEntry const& e : calculatorTable())
        if (name == e.name)
            return &e;
    return nullptr;
}

} // namespace Talvo
