#ifndef PELT_CALCMDLKEYS_H
#define PELT_CALCMDLKEYS_H

#include <Talvo/CompoundCalculator.h>
#include <Talvo/PropertyKey.h>

#include <map>
#include <string>

namespace Talvo {

class Group;

// The calculator "CalcMDLKeys": the 166 MDL structural keys of a compound,
// with the parameter "Bitlength" "Extended" 154 further bits, stored on the
// compound as the text "M_MDLKEYS" of '0' and '1' characters.
class CalcMDLKeys : public CompoundCalculator {
public:
  CalcMDLKeys(CalculatorInfo const& info, NexaBase::ParameterList const* parameters,
              std::map<std::string, PropertyKey> const& keys, CalculatorCreationPolicy const& policy);
  ~CalcMDLKeys() override;

  void calcForCompound(Compound& compound) override;

private:
  std::string computeKeys(Compound const& compound) const;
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
bool isAromaticRing(Group const& ring);

}  // namespace Talvo

#endif
