#pragma once

#include <Talvo/URId.h>

namespace NexaBase {
class Any;
}

namespace Talvo {
namespace Storage {

// A test of one record's value in a data column, used by
// Source::findDataByURId.
class Operator
{
public:
    explicit Operator(void* key) : mKey(key) { }
    virtual ~Operator();
    // The column the test reads.
    void* key() const { return mKey; }
    // value is the record's value in that column, null when it has none.
    virtual bool test(const NexaBase::Any* value) const = 0;

private:
    void* mKey;
};

} // namespace Storage
} // namespace Talvo
