/*
 * A fixed table of three calculators, each with its parameters and the properties it writes, is
 * built once on first use. Lookups by property and by calculator name walk it in order.
 */
#include "CalculatorTable.h"

namespace Talvo {

const std::vector<CalculatorEntry>& calculatorTable()
{
    static const std::vector<CalculatorEntry> table = {
        {"CalcMDLKeys", {{"Bitlength", "Basic", {"Basic", "Extended"}}}, {"M_MDLKEYS"}},
        {"CalcFingerprint", {{"CSRML_FILE", "", {}, true}}, {"M_FINGERPRINT"}},
        {"CalcJOV", {{"CSRML_FILE", "", {}, true}, {"RULE", ""}}, {"M_JOV_MATCHING_GROUPS"}},
    };
    return table;
}

const CalculatorEntry* calculatorForProperty(const std::string& property)
{
    // The first entry that lists the property wins; null when none does.
    for (const CalculatorEntry& e : calculatorTable())
        for (const char* p : e.properties)
            if (property == p)
                return &e;
    return nullptr;
}

const CalculatorEntry* calculatorEntry(const std::string& name)
{
    for (const CalculatorEntry& e : calculatorTable())
        if (name == e.name)
            return &e;
    return nullptr;
}

} // namespace Talvo
