#ifndef TALVO_STORAGE_EQUALS_H
#define TALVO_STORAGE_EQUALS_H

#include <Talvo/Storage/Operator.h>

#include <memory>

namespace Talvo {
namespace Storage {

// Holds when the record's value in the column equals the given value
// (NexaBase::Any::equals: same kind, same content). A record without a value
// never matches.
class Equals : public Operator {
public:
    // Keeps its own copy of the value.
    Equals(void* key, NexaBase::Any const& value);
    Equals(Equals const& other);
    Equals& operator=(Equals const& other);
    ~Equals() override;

    bool test(NexaBase::Any const* value) const override;

private:
    std::unique_ptr<NexaBase::Any> mValue;
};

} // namespace Storage
} // namespace Talvo

#endif
