/*
 * Computes the MDL structural keys of a compound as a text of '0' and '1' characters and stores it
 * under "M_MDLKEYS". calcForCompound wraps computeKeys, logs library exceptions and turns them
 * into a CalculationFailedException. computeKeys works on a copy of the compound: it builds
 * KeyAtoms from the property keys and normalises the copy's charges. It then runs StructuralKeys'
 * atom pass, then its after pass with the counts of aromatic rings and fragments, and adds
 * ExtendedBits for "Extended". Atom-property keys used by several helpers are looked up lazily,
 * once each.
 */
#include "CalcMDLKeys.h"

#include "ExtendedBits.h"
#include "KeyAtoms.h"
#include "KeyPropertySet.h"
#include "StructuralKeys.h"

#include <NexaBase/ExceptionBase.h>
#include <NexaBase/Logging.h>
#include <NexaBase/ScalarAny.h>
#include <Talvo/CalculationFailedException.h>
#include <Talvo/CalculatorCreatorImpl.h>
#include <Talvo/Compound.h>
#include <Talvo/Element.h>
#include <Talvo/Group.h>
#include <Talvo/GroupContainer.h>
#include <Talvo/PropertyManager.h>

#include <mutex>

namespace Talvo {

namespace {

// The key is looked up by name alone, with empty second and third arguments.
PropertyKey calculableKey(const char* name)
{
    return PropertyManager::instance().getCalculablePropertyKey(name, "", "");
}

// The key of an atom property, made on the first call (once, whichever
// thread calls first) and kept for the life of the module.
class KeptKey
{
public:
    explicit KeptKey(const char* name) : mName(name) { }
    PropertyKey operator()() const
    {
        // The first caller resolves the key while concurrent callers wait on the flag; every later
        // call returns the stored key.
        std::call_once(mOnce, [this] { mKey = calculableKey(mName); });
        return mKey;
    }

private:
    const char* mName;
    mutable std::once_flag mOnce;
    mutable PropertyKey mKey;
};

// Construction only stores the name, so no property manager lookup happens during static
// initialisation.
const KeptKey A_RINGSIZE("A_RINGSIZE"), A_AROMATIC("A_AROMATIC"), A_NRING("A_NRING"),
    A_IN3RING("A_IN3RING"), A_IN4RING("A_IN4RING"), A_IN5RING("A_IN5RING"), A_IN6RING("A_IN6RING");

const char* const Basic = "Basic";
const char* const Extended = "Extended";
const std::size_t BasicLength = 166;
const std::size_t ExtendedLength = 320;

} // namespace

CalculatorSignature CalcMDLKeys::signature()
{
    return {{{"Bitlength", "Basic", {"Basic", "Extended"}}}, {"M_MDLKEYS"}};
}

void CalcMDLKeys::registerCreator()
{
    PropertyManager::instance().registerCalculatorCreator(
        new CalculatorCreatorImpl<CalcMDLKeys>(signature()), "CalcMDLKeys");
}

CalcMDLKeys::CalcMDLKeys(const CalculatorInfo& info, const NexaBase::ParameterList* parameters,
    const std::map<std::string, PropertyKey>& keys, const CalculatorCreationPolicy& policy)
    : CompoundCalculator(info, parameters, keys, policy),
      mMdlKeys(getMyPropertyKey("M_MDLKEYS")),
      mIsotope(PropertyManager::instance().getReadPropertyKey("A_ISOTOPE")),
      mFormalCharge(calculableKey("A_FORMALCHARGE")),
      mNeighbours(calculableKey("A_G_NEIGHBORS")),
      mFragments(calculableKey("M_G_FRAGMENTS")),
      mRingBond(calculableKey("B_RING")),
      mAromaticBond(calculableKey("B_AROMATIC")),
      mBondOrder(calculableKey("B_BOORD")),
      mSssr(calculableKey("M_G_SSSR")),
      mComplexity(calculableKey("M_COMPLEXITY"))
{ }

CalcMDLKeys::~CalcMDLKeys() { }

// The parameter "Bitlength" as text; "" when the calculator has none, which
// is then neither "Basic" nor "Extended".
std::string CalcMDLKeys::bitlength() const
{
    const NexaBase::Any* value = getMyControlParameter("Bitlength");
    return value ? value->toString(NexaBase::Any::SEPARATOR) : std::string();
}

std::string CalcMDLKeys::computeKeys(const Compound& compound) const
{
    // The buffer is always at extended length; positions that no pass sets stay '0'.
    std::string bits(ExtendedLength, '0');

    // Every read and write goes to a working copy: the compound passed in
    // only receives the result.
    Compound copy(compound);
    // Function-local static: it is resolved once, on the first call, thread-safely.
    static const PropertyKey in7Ring = calculableKey("A_IN7RING");
    const KeyPropertySet keys{mIsotope, mFormalCharge, mNeighbours, mRingBond, mAromaticBond,
        mBondOrder, A_RINGSIZE(), A_AROMATIC(), A_NRING(), A_IN3RING(), A_IN4RING(), A_IN5RING(),
        A_IN6RING(), in7Ring};
    KeyAtoms atoms(copy, keys);
    // normaliseCharges writes the changed charges and orders to the copy's stored values, so the
    // caller's compound keeps its own.
    atoms.normaliseCharges();

    StructuralKeys structural(atoms, bits);
    structural.atomPass();
    // A ring of the SSSR counts as aromatic only when all of its atoms are aromatic.
    unsigned aromaticRings = 0;
    for (const Group& ring : *copy.getGroups(mSssr))
        if (isAromaticRing(ring))
            ++aromaticRings;
    structural.afterPass(aromaticRings, copy.getGroups(mFragments)->size());

    // Any other value, such as the "" returned with no parameter, keeps all 320 positions and
    // leaves positions 166 to 319 at '0'.
    if (bitlength() == Extended) {
        ExtendedBits extended(atoms, Element::nKnownElement(), bits);
        extended.compute(copy.getProperty(mComplexity)->toDouble());
    }
    if (bitlength() == Basic)
        bits.resize(BasicLength);
    return bits;
}

void CalcMDLKeys::calcForCompound(Compound& compound)
{
    std::string bits;
    try {
        bits = computeKeys(compound);
    } catch (const NexaBase::ExceptionBase& e) {
        logger().failure() << e.what() << std::endl;
        // The exception text goes only to the log; the thrown failure carries an empty message.
        throw CalculationFailedException(*this, "");
    }
    // The property is written only after a successful computation.
    compound.setProperty(mMdlKeys, new NexaBase::ScalarAny<std::string>(bits));
}

bool isAromaticRing(const Group& ring)
{
    // A ring with no atoms returns true, since the loop finds no non-aromatic atom.
    const PropertyKey aromatic = A_AROMATIC();
    for (const Atom* atom : ring)
        if (!atom->getProperty(aromatic)->toBool())
            return false;
    return true;
}

} // namespace Talvo
