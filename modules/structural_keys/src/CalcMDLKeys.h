#pragma once

#include <Talvo/CalculatorSignature.h>
#include <Talvo/CompoundCalculator.h>
#include <Talvo/PropertyKey.h>

#include <map>
#include <string>

namespace Talvo {

class Group;

// The calculator "CalcMDLKeys": the 166 MDL structural keys of a compound,
// with the parameter "Bitlength" "Extended" 154 further bits, stored on the
// compound as the text "M_MDLKEYS" of '0' and '1' characters.
class CalcMDLKeys : public CompoundCalculator
{
public:
    // The parameters with their defaults and the properties written, for
    // the creator that registers the calculator.
    static CalculatorSignature signature();
    // Hands a new creator of the calculator, with its signature, to the
    // property manager under the name "CalcMDLKeys"; the manager owns it.
    static void registerCreator();

    CalcMDLKeys(const CalculatorInfo& info, const NexaBase::ParameterList* parameters,
        const std::map<std::string, PropertyKey>& keys, const CalculatorCreationPolicy& policy);
    ~CalcMDLKeys() override;

    void calcForCompound(Compound& compound) override;

private:
    std::string computeKeys(const Compound& compound) const;
    std::string bitlength() const;

    PropertyKey mMdlKeys;
    PropertyKey mIsotope;
    PropertyKey mFormalCharge;
    PropertyKey mNeighbours;
    PropertyKey mFragments;
    PropertyKey mRingBond;
    PropertyKey mAromaticBond;
    PropertyKey mBondOrder;
    PropertyKey mSssr;
    PropertyKey mComplexity;
};

// True when every atom of the group has "A_AROMATIC"; true for an empty group.
bool isAromaticRing(const Group& ring);

} // namespace Talvo
