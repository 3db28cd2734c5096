/*
 * Keeps one column of record values per key. Keys are interned names held in a static map under
 * its own mutex, and a column holds one common value, values of records' own, or both. Reads fall
 * back from a record's own value to the common one; removing a value or adding records first turns
 * the common value into copies per record.
 */
#include "Storage/DataColumns.h"

#include <Talvo/Storage/Operator.h>

#include <NexaBase/Any.h>

#include <mutex>

namespace Talvo {

namespace {

struct DataKeys
{
    std::mutex mutex;
    std::map<std::string, std::unique_ptr<std::string>> keys;
};

DataKeys& dataKeys()
{
    static DataKeys k;
    return k;
}

} // namespace

void* DataColumns::key(const std::string& name)
{
    DataKeys& k = dataKeys();
    std::lock_guard<std::mutex> lock(k.mutex);
    // operator[] adds an empty slot for a new name; nothing here erases from the map, so the
    // string's address stays the name's key.
    auto& slot = k.keys[name];
    if (!slot)
        slot.reset(new std::string(name));
    return slot.get();
}

const std::string& DataColumns::keyName(void* key)
{
    static std::string const none;
    return key ? *static_cast<std::string*>(key) : none;
}

void DataColumns::Column::spreadCommon(unsigned records)
{
    if (!common)
        return;
    own.resize(records);
    // Records with a value of their own keep it; e.g. with 3 records and own[1] set, only 0 and 2
    // get clones.
    for (auto& v : own)
        if (!v)
            v.reset(common->clone());
    common.reset();
}

const NexaBase::Any* DataColumns::value(URId id, unsigned total, void* key) const
{
    auto it = mColumns.find(key);
    if (it == mColumns.end() || id >= total)
        return nullptr;
    const Column& column = it->second;
    if (id < column.own.size() && column.own[id])
        return column.own[id].get();
    return column.common.get();
}

void DataColumns::set(URId id, unsigned total, void* key, std::unique_ptr<NexaBase::Any> value)
{
    auto& own = mColumns[key].own;
    own.resize(total);
    own[id] = std::move(value);
}

void DataColumns::setAll(void* key, std::unique_ptr<NexaBase::Any> value)
{
    Column& column = mColumns[key];
    // Swapping with an empty vector frees the memory of the own values, not only their count.
    std::vector<std::unique_ptr<NexaBase::Any>>().swap(column.own);
    column.common = std::move(value);
}

void DataColumns::remove(URId id, unsigned total, void* key)
{
    auto it = mColumns.find(key);
    if (it == mColumns.end() || id >= total)
        return;
    it->second.spreadCommon(total);
    if (id < it->second.own.size())
        it->second.own[id].reset();
}

void DataColumns::added(URId first, unsigned total)
{
    for (auto& column : mColumns) {
        // Spread over the records before first only, so those from first to total start with no
        // value.
        column.second.spreadCommon(first);
        column.second.own.resize(total);
    }
}

std::set<URId> DataColumns::find(const Storage::Operator& op, unsigned total) const
{
    std::set<URId> ids;
    for (URId id = 0; id < total; ++id)
        if (op.test(value(id, total, op.key())))
            ids.insert(ids.end(), id);
    return ids;
}

} // namespace Talvo
