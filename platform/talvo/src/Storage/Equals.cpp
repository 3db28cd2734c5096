#include <Talvo/Storage/Equals.h>

#include <NexaBase/Any.h>

namespace Talvo {
namespace Storage {

Equals::Equals(void* key, NexaBase::Any const& value) : Operator(key), mValue(value.clone()) {}

Equals::Equals(Equals const& other) : Operator(other.key()), mValue(other.mValue->clone()) {}

Equals& Equals::operator=(Equals const& other)
{
    if (this != &other) {
        Operator::operator=(other);
        mValue.reset(other.mValue->clone());
    }
    return *this;
}

Equals::~Equals() {}

bool Equals::test(NexaBase::Any const* value) const
{
    return value != nullptr && value->equals(*mValue);
}

} // namespace Storage
} // namespace Talvo
