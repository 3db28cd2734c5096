#include <Talvo/Source.h>

#include <Talvo/ChemObj.h>
#include <Talvo/Compound.h>
#include <Talvo/Storage/Filter.h>
#include <Talvo/Storage/Operator.h>

#include <Talvo/Storage/FileRefusedException.h>
#include <Talvo/Storage/RecordProvider.h>

#include <NexaBase/Any.h>
#include <NexaBase/OutOfBoundException.h>
#include <NexaBase/RuntimeException.h>

#include <boost/make_shared.hpp>

#include <algorithm>
#include <list>
#include <map>
#include <mutex>
#include <unordered_map>

namespace Talvo {

// ---------------------------------------------------------------- Ref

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

// ---------------------------------------------------------------- Impl

namespace {

// Parsed structures kept per source; older ones are dropped and parsed
// again when they are needed.
constexpr std::size_t CacheSize = 512;

enum RecordState : char { Unknown, Valid, Invalid };

std::string suffixOf(const std::string& path)
{
    std::size_t slash = path.find_last_of('/');
    std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return std::string();
    return path.substr(dot + 1);
}

struct DataKeys
{
    std::mutex mutex;
    std::map<std::string, std::unique_ptr<std::string>> keys;
};

// A file that does not look like structures (binary data) is read only when
// one of its records can be loaded.
bool anyRecordLoads(const Storage::RecordProvider& provider)
{
    for (std::size_t i = 0; i < provider.count(); ++i) {
        try {
            if (provider.load(i).object)
                return true;
        } catch (...) { }
    }
    return false;
}

DataKeys& dataKeys()
{
    static DataKeys k;
    return k;
}

} // namespace

struct Source::Impl
{
    struct Segment
    {
        std::unique_ptr<Storage::RecordProvider> provider;
        URId first;
    };

    mutable std::mutex mutex;
    std::vector<Segment> segments;
    unsigned total = 0;
    std::string path;
    mutable std::vector<char> state;
    // Why records could not be read, for the invalid ones that said so.
    mutable std::unordered_map<URId, std::string> errors;
    mutable std::list<std::pair<URId, Storage::RecordObject>> lru;
    mutable std::unordered_map<URId, std::list<std::pair<URId, Storage::RecordObject>>::iterator>
        cached;
    bool filtered = false;
    std::vector<URId> view;
    // A data column: the value a record has of its own, else the column's
    // common value, which setData gave every record at once (a selection of
    // none or all of millions of records is one value, not millions).
    struct Column
    {
        std::unique_ptr<NexaBase::Any> common;
        std::vector<std::unique_ptr<NexaBase::Any>> own;

        // Every record without a value of its own gets a copy of the common
        // one, which goes, so that a record can be left without a value.
        void spreadCommon(unsigned records)
        {
            if (!common)
                return;
            own.resize(records);
            for (auto& v : own)
                if (!v)
                    v.reset(common->clone());
            common.reset();
        }
    };
    std::map<void*, Column> data;

    const Segment* segmentOf(URId id, std::size_t& local) const
    {
        if (id >= total)
            return nullptr;
        auto it = std::upper_bound(segments.begin(), segments.end(), id,
            [](URId v, const Segment& s) { return v < s.first; });
        --it;
        local = id - it->first;
        return &*it;
    }

    // What `read` (the provider, the record's place in it) gives for the
    // record, or "" when no segment holds the id. The caller holds `lock`;
    // providers stay put while segments are added, so a reloadable one
    // reads its file with the lock released.
    template<typename Read>
    std::string fromProvider(URId id, std::unique_lock<std::mutex>& lock, Read read) const
    {
        std::size_t local = 0;
        const Segment* seg = segmentOf(id, local);
        if (seg == nullptr)
            return std::string();
        const Storage::RecordProvider& provider = *seg->provider;
        if (provider.reloadable())
            lock.unlock();
        return read(provider, local);
    }

    // Caller holds the lock. Structures are parsed with the lock released,
    // so that several threads load records at once; the first object made
    // for a record is the one every caller gets. With keep false a
    // structure is parsed anew for the caller alone and not cached.
    Storage::RecordObject load(URId id, std::unique_lock<std::mutex>& lock, bool keep = true) const
    {
        std::size_t local = 0;
        const Segment* seg = segmentOf(id, local);
        if (seg == nullptr || state[id] == Invalid)
            return Storage::RecordObject();
        const bool cache = keep && seg->provider->reloadable();
        if (cache) {
            auto c = cached.find(id);
            if (c != cached.end()) {
                lru.splice(lru.begin(), lru, c->second);
                return c->second->second;
            }
        }
        Storage::RecordObject r = parse(*seg, local, id, lock);
        if (!r.object || !cache)
            return r;
        auto c = cached.find(id);
        if (c != cached.end())
            return c->second->second;
        lru.emplace_front(id, r);
        cached[id] = lru.begin();
        if (lru.size() > CacheSize) {
            cached.erase(lru.back().first);
            lru.pop_back();
        }
        return r;
    }

    // Caller holds the lock; a reloadable provider reads without it. Notes
    // whether the record is valid and, when not, why.
    Storage::RecordObject parse(
        const Segment& seg, std::size_t local, URId id, std::unique_lock<std::mutex>& lock) const
    {
        const bool unlocked = seg.provider->reloadable();
        if (unlocked)
            lock.unlock();
        Storage::RecordObject r;
        std::string error;
        try {
            r = seg.provider->load(local);
        } catch (const std::exception& e) {
            // Whatever the reader could not make sense of is an invalid
            // record; it keeps its id.
            r = Storage::RecordObject();
            error = e.what();
        } catch (...) {
            r = Storage::RecordObject();
        }
        if (unlocked)
            lock.lock();
        if (!r.object) {
            state[id] = Invalid;
            if (!error.empty())
                errors[id] = error;
        } else {
            state[id] = Valid;
        }
        return r;
    }

    // The id of the record shown at a position; takes the lock. Throws
    // NexaBase::OutOfBoundException when no record is shown there.
    URId shownId(unsigned position) const
    {
        std::lock_guard<std::mutex> lock(mutex);
        URId id = 0;
        if (!toURId(position, id))
            throw NexaBase::OutOfBoundException(filtered ? static_cast<long>(view.size()) : total,
                position, "No record at this position.");
        return id;
    }

    bool toURId(unsigned position, URId& id) const
    {
        if (filtered) {
            if (position >= view.size())
                return false;
            id = view[position];
            return true;
        }
        if (position >= total)
            return false;
        id = position;
        return true;
    }

    const NexaBase::Any* value(URId id, void* key) const
    {
        auto it = data.find(key);
        if (it == data.end() || id >= total)
            return nullptr;
        const Column& column = it->second;
        if (id < column.own.size() && column.own[id])
            return column.own[id].get();
        return column.common.get();
    }
};

// ---------------------------------------------------------------- Source

Source::Source() : d(new Impl) { }

Source::~Source() { }

bool Source::append(const std::string& path, std::string* reason, AppendFailure* failure)
{
    if (reason)
        reason->clear();
    if (failure)
        *failure = AppendFailure::Unreadable;
    Storage::RecordProviderFactory factory = Storage::recordProviderFor(suffixOf(path));
    if (factory == nullptr)
        return false;
    std::unique_ptr<Storage::RecordProvider> provider;
    try {
        provider = factory(path);
    } catch (const Storage::FileRefusedException& e) {
        provider.reset();
        if (reason)
            *reason = e.what();
        if (failure)
            *failure = AppendFailure::Refused;
    } catch (const std::exception& e) {
        provider.reset();
        if (reason)
            *reason = e.what();
    } catch (...) {
        provider.reset();
    }
    if (!provider)
        return false;
    if (provider->count() == 0) {
        if (reason)
            *reason = provider->implausibility();
        return false;
    }
    if (!provider->plausible() && !anyRecordLoads(*provider)) {
        if (reason) {
            *reason = provider->implausibility();
            *reason +=
                (reason->empty() ? "" : " ") + std::string("None of its records can be read.");
        }
        return false;
    }
    std::lock_guard<std::mutex> lock(d->mutex);
    std::size_t n = provider->count();
    const URId first = d->total;
    Impl::Segment seg;
    seg.first = first;
    seg.provider = std::move(provider);
    d->segments.push_back(std::move(seg));
    d->total += static_cast<unsigned>(n);
    d->state.resize(d->total, Unknown);
    // The records added have no value: the common values of the records
    // before are theirs alone.
    for (auto& column : d->data) {
        column.second.spreadCommon(first);
        column.second.own.resize(d->total);
    }
    d->path = path;
    return true;
}

const std::string& Source::path() const
{
    return d->path;
}

unsigned Source::size() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->filtered ? static_cast<unsigned>(d->view.size()) : d->total;
}

unsigned Source::base_size() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->total;
}

URId Source::maxURId() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->total == 0 ? 0 : d->total - 1;
}

Source::Ref Source::getRefByURId(URId id) const
{
    std::unique_lock<std::mutex> lock(d->mutex);
    Storage::RecordObject r = d->load(id, lock);
    return Ref(r.object, *r.type, r.chemObj);
}

Source::Ref Source::getPrivateRefByURId(URId id) const
{
    std::unique_lock<std::mutex> lock(d->mutex);
    Storage::RecordObject r = d->load(id, lock, false);
    return Ref(r.object, *r.type, r.chemObj);
}

Source::Check Source::checkByURId(URId id, std::string& name) const
{
    name.clear();
    std::unique_lock<std::mutex> lock(d->mutex);
    std::size_t local = 0;
    const Impl::Segment* seg = d->segmentOf(id, local);
    if (seg == nullptr || d->state[id] == Invalid)
        return Check::Invalid;
    // Providers stay put while segments are added; a checking provider
    // reads without the lock, as a reloadable one loads.
    const Storage::RecordProvider* provider = seg->provider.get();
    lock.unlock();
    bool told = false;
    bool valid = false;
    std::string error;
    try {
        told = provider->check(local, valid, name);
    } catch (const std::exception& e) {
        told = true;
        valid = false;
        error = e.what();
    } catch (...) {
        told = true;
        valid = false;
    }
    if (!told) {
        name.clear();
        return Check::Unchecked;
    }
    lock.lock();
    if (!valid) {
        name.clear();
        d->state[id] = Invalid;
        if (!error.empty())
            d->errors[id] = error;
        return Check::Invalid;
    }
    if (d->state[id] == Unknown)
        d->state[id] = Valid;
    return Check::Valid;
}

Source::Ref Source::getRef(unsigned position) const
{
    URId id = 0;
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        if (!d->toURId(position, id))
            return Ref();
    }
    return getRefByURId(id);
}

boost::shared_ptr<void> Source::getSharedObject(unsigned position) const
{
    return getRef(position).object();
}

std::string Source::getText(unsigned position) const
{
    URId id = 0;
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        if (!d->toURId(position, id))
            return std::string();
    }
    return getTextByURId(id);
}

std::string Source::getTextByURId(URId id) const
{
    std::unique_lock<std::mutex> lock(d->mutex);
    return d->fromProvider(
        id, lock, [](const Storage::RecordProvider& provider, std::size_t local) {
            return provider.text(local);
        });
}

bool Source::copyText(
    unsigned position, const std::function<bool(const char*, std::size_t)>& sink) const
{
    std::unique_lock<std::mutex> lock(d->mutex);
    URId id = 0;
    std::size_t local = 0;
    const Impl::Segment* seg = d->toURId(position, id) ? d->segmentOf(id, local) : nullptr;
    if (seg == nullptr)
        return false;
    const Storage::RecordProvider& provider = *seg->provider;
    if (provider.reloadable()) {
        lock.unlock();
        return provider.copyText(local, sink);
    }
    // A provider that holds its records is read under the lock, and the
    // sink is called without it.
    const std::string text = provider.text(local);
    lock.unlock();
    return text.empty() || sink(text.data(), text.size());
}

bool Source::fileChanged() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    for (const Impl::Segment& s : d->segments)
        if (s.provider->changed())
            return true;
    return false;
}

std::string Source::getErrorByURId(URId id) const
{
    std::unique_lock<std::mutex> lock(d->mutex);
    if (d->load(id, lock).object)
        return std::string();
    auto it = d->errors.find(id);
    if (it != d->errors.end())
        return it->second;
    return id < d->total ? "The record cannot be read" : std::string();
}

std::string Source::getNameByURId(URId id) const
{
    std::unique_lock<std::mutex> lock(d->mutex);
    return d->fromProvider(
        id, lock, [](const Storage::RecordProvider& provider, std::size_t local) {
            return provider.title(local);
        });
}

bool Source::convertBaseIndexToURId(unsigned baseIndex, URId& id) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    if (baseIndex >= d->total)
        return false;
    id = baseIndex;
    return true;
}

bool Source::convertIndexToBaseIndex(unsigned index, unsigned& baseIndex) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    URId id = 0;
    if (!d->toURId(index, id))
        return false;
    baseIndex = id;
    return true;
}

bool Source::convertIndexToURId(unsigned index, URId& id) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->toURId(index, id);
}

bool Source::convertURIdToIndex(URId id, unsigned& index) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    if (id >= d->total)
        return false;
    if (!d->filtered) {
        index = id;
        return true;
    }
    auto it = std::find(d->view.begin(), d->view.end(), id);
    if (it == d->view.end())
        return false;
    index = static_cast<unsigned>(it - d->view.begin());
    return true;
}

void Source::applyFilter(Storage::Filter& filter)
{
    SharedSource self;
    bool owned = true;
    try {
        self = shared_from_this();
    } catch (const boost::bad_weak_ptr&) {
        // A source that no shared pointer holds: hand the filter a
        // non-owning pointer for the time of the run only.
        self = SharedSource(this, [](Source*) {});
        owned = false;
    }
    filter.setSource(self);
    try {
        filter.exec();
    } catch (...) {
        if (!owned)
            filter.setSource(SharedSource());
        throw;
    }
    if (!owned)
        filter.setSource(SharedSource());
}

bool Source::isFiltered() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->filtered;
}

std::vector<URId> Source::allURIds() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    std::vector<URId> ids(d->total);
    for (unsigned i = 0; i < d->total; ++i)
        ids[i] = i;
    return ids;
}

void Source::setFilteredView(const std::vector<URId>& ids)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->view.clear();
    d->view.reserve(ids.size());
    for (URId id : ids)
        if (id < d->total)
            d->view.push_back(id);
    d->filtered = true;
}

void Source::clearFilteredView()
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->view.clear();
    d->filtered = false;
}

void* Source::getDataKey(const std::string& name)
{
    DataKeys& k = dataKeys();
    std::lock_guard<std::mutex> lock(k.mutex);
    auto& slot = k.keys[name];
    if (!slot)
        slot.reset(new std::string(name));
    return slot.get();
}

const std::string& Source::getDataKeyName(void* key)
{
    static std::string const none;
    return key ? *static_cast<std::string*>(key) : none;
}

bool Source::hasData(unsigned position, void* key) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    URId id = 0;
    return d->toURId(position, id) && d->value(id, key) != nullptr;
}

bool Source::hasDataByURId(URId id, void* key) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->value(id, key) != nullptr;
}

const NexaBase::Any& Source::getData(unsigned position, void* key) const
{
    const URId id = d->shownId(position);
    return getDataByURId(id, key);
}

const NexaBase::Any& Source::getDataByURId(URId id, void* key) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    const NexaBase::Any* v = d->value(id, key);
    if (v == nullptr)
        throw NexaBase::RuntimeException("Record " + std::to_string(id) +
            " has no value in the column '" + getDataKeyName(key) + "'");
    return *v;
}

void Source::setData(unsigned position, void* key, const NexaBase::Any& value)
{
    const URId id = d->shownId(position);
    setDataByURId(id, key, value);
}

void Source::setDataByURId(URId id, void* key, const NexaBase::Any& value)
{
    if (key == nullptr)
        throw NexaBase::RuntimeException("Data stored without a column key");
    std::unique_ptr<NexaBase::Any> copy(value.clone());
    std::lock_guard<std::mutex> lock(d->mutex);
    if (id >= d->total)
        throw NexaBase::OutOfBoundException(d->total, id, "No record of this id.");
    auto& own = d->data[key].own;
    own.resize(d->total);
    own[id] = std::move(copy);
}

void Source::setData(void* key, const NexaBase::Any& value)
{
    if (key == nullptr)
        throw NexaBase::RuntimeException("Data stored without a column key");
    std::unique_ptr<NexaBase::Any> copy(value.clone());
    std::lock_guard<std::mutex> lock(d->mutex);
    Impl::Column& column = d->data[key];
    std::vector<std::unique_ptr<NexaBase::Any>>().swap(column.own);
    column.common = std::move(copy);
}

void Source::removeDataByURId(URId id, void* key)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    auto it = d->data.find(key);
    if (it == d->data.end() || id >= d->total)
        return;
    it->second.spreadCommon(d->total);
    if (id < it->second.own.size())
        it->second.own[id].reset();
}

std::set<URId> Source::findDataByURId(const Storage::Operator& op) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    std::set<URId> ids;
    for (URId id = 0; id < d->total; ++id)
        if (op.test(d->value(id, op.key())))
            ids.insert(ids.end(), id);
    return ids;
}

} // namespace Talvo
