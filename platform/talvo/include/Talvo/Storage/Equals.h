#pragma once

#include <Talvo/Storage/Operator.h>

#include <memory>

namespace Talvo {
namespace Storage {

// Holds when the record's value in the column equals the given value
// (NexaBase::Any::equals: same kind, same content). A record without a value
// never matches.
class Equals : public Operator
{
public:
    // Keeps its own copy of the value.
    Equals(void* key, const NexaBase::Any& value);
    Equals(const Equals& other);
    Equals& operator=(const Equals& other);
    ~Equals() override;

    bool test(const NexaBase::Any* value) const override;

private:
    std::unique_ptr<NexaBase::Any> mValue;
};

} // namespace Storage
} // namespace Talvo
