/*
 * Tests a data value for equality with a value the operator owns as a clone; copying clones the
 * other's value, and a record with no value never passes.
 */
#include <Talvo/Storage/Equals.h>

#include <NexaBase/Any.h>

namespace Talvo {
namespace Storage {

Equals::Equals(void* key, const NexaBase::Any& value) : Operator(key), mValue(value.clone()) { }

Equals::Equals(const Equals& other) : Operator(other.key()), mValue(other.mValue->clone()) { }

Equals& Equals::operator=(const Equals& other)
{
    if (this != &other) {
        Operator::operator=(other);
        mValue.reset(other.mValue->clone());
    }
    return *this;
}

Equals::~Equals() { }

bool Equals::test(const NexaBase::Any* value) const
{
    return value != nullptr && value->equals(*mValue);
}

} // namespace Storage
} // namespace Talvo
