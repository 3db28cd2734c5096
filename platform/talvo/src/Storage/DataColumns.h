#pragma once

// The data columns of a source: values that users and calculations give
// records, one column per key. A record's value is its own, else the
// column's common value, which a value for every record at once sets (a
// selection of none or all of millions of records is one value, not
// millions). The source's lock guards the columns; `total` is the number of
// records the source holds. Keys are global, interned by name.

#include <Talvo/URId.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace NexaBase {
class Any;
}

namespace Talvo {

namespace Storage {
class Operator;
}

class DataColumns
{
public:
    // The key of a name: every call gives the same key for the same name.
    // Safe to call from several threads.
    static void* key(const std::string& name);
    // The name of a key; "" for a null key.
    static const std::string& keyName(void* key);

    // The record's value in the column, or null when it has none (or the id
    // is not below total).
    const NexaBase::Any* value(URId id, unsigned total, void* key) const;
    // The record's own value; the id is below total.
    void set(URId id, unsigned total, void* key, std::unique_ptr<NexaBase::Any> value);
    // The value of every record.
    void setAll(void* key, std::unique_ptr<NexaBase::Any> value);
    // Leaves the record without a value in the column.
    void remove(URId id, unsigned total, void* key);
    // Records were added from `first` up to total: they have no value, and
    // the common values of the records before are theirs alone.
    void added(URId first, unsigned total);
    // The ids below total whose value passes the test.
    std::set<URId> find(const Storage::Operator& op, unsigned total) const;

private:
    struct Column
    {
        std::unique_ptr<NexaBase::Any> common;
        std::vector<std::unique_ptr<NexaBase::Any>> own;

        // Every record without a value of its own gets a copy of the common
        // one, which goes, so that a record can be left without a value.
        void spreadCommon(unsigned records);
    };
    std::map<void*, Column> mColumns;
};

} // namespace Talvo
