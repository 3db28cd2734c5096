/*
 * A Ref pairs a shared object with its type and, when the object is one, its ChemObj view. A null
 * object always yields type void and no ChemObj, so compound() is null and operator-> throws.
 */
#include <Talvo/Source.h>

#include <Talvo/ChemObj.h>
#include <Talvo/Compound.h>

#include <NexaBase/RuntimeException.h>

namespace Talvo {

Source::Ref::Ref() : mType(&typeid(void)), mChemObj(nullptr) { }

Source::Ref::Ref(boost::shared_ptr<void> object, const std::type_info& type, ChemObj* chemObj)
    : mObject(std::move(object)),
      mType(mObject ? &type : &typeid(void)),
      mChemObj(mObject ? chemObj : nullptr)
{ }

Compound* Source::Ref::compound() const
{
    return dynamic_cast<Compound*>(mChemObj);
}

ChemObj* Source::Ref::operator->() const
{
    if (mChemObj == nullptr)
        throw NexaBase::RuntimeException(
            valid() ? "The record is not a chemical object" : "Invalid record");
    return mChemObj;
}

} // namespace Talvo
