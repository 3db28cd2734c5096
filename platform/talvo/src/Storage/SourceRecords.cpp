/*
 * Gives the records of several providers one running id space and keeps, per id, whether the
 * record is known valid or invalid, any error text, and a bounded most-recently-used cache of
 * parsed objects. add appends a segment, and segmentOf finds a segment again by binary search on
 * its first id. load, check and error go through segmentOf and update the per-id state. parse and
 * check may release the caller's lock around a provider read, and they write state only after
 * taking the lock again.
 */
#include "Storage/SourceRecords.h"

#include <algorithm>
#include <exception>

namespace Talvo {

namespace {

// Parsed structures kept per source; older ones are dropped and parsed
// again when they are needed.
constexpr std::size_t CacheSize = 512;

} // namespace

// Ids run on without gaps: with 3 records held, a provider of 5 gets ids 3 to 7 and mTotal becomes
// 8. Each new id starts Unknown.
URId SourceRecords::add(std::unique_ptr<Storage::RecordProvider> provider)
{
    std::size_t n = provider->count();
    const URId first = mTotal;
    Segment seg;
    seg.first = first;
    seg.provider = std::move(provider);
    mSegments.push_back(std::move(seg));
    mTotal += static_cast<unsigned>(n);
    mState.resize(mTotal, Unknown);
    return first;
}

const SourceRecords::Segment* SourceRecords::segmentOf(URId id, std::size_t& local) const
{
    if (id >= mTotal)
        return nullptr;
    // upper_bound passes every segment whose first is at or below id, so stepping back lands on
    // the last of them. With firsts 0, 3, 3 (an empty provider at 3), id 3 resolves to the third
    // segment, not the empty one.
    auto it = std::upper_bound(mSegments.begin(), mSegments.end(), id,
        [](URId v, const Segment& s) { return v < s.first; });
    --it;
    local = id - it->first;
    return &*it;
}

const Storage::RecordProvider* SourceRecords::providerOf(URId id, std::size_t& local) const
{
    const Segment* seg = segmentOf(id, local);
    return seg ? seg->provider.get() : nullptr;
}

Storage::RecordObject SourceRecords::load(
    URId id, std::unique_lock<std::mutex>& lock, bool keep) const
{
    std::size_t local = 0;
    const Segment* seg = segmentOf(id, local);
    // An id already noted invalid is never parsed again.
    if (seg == nullptr || mState[id] == Invalid)
        return Storage::RecordObject();
    const bool cache = keep && seg->provider->reloadable();
    if (cache) {
        auto c = mCached.find(id);
        if (c != mCached.end()) {
            // A hit moves to the front, so the back of mLru is always the least recently used
            // entry.
            mLru.splice(mLru.begin(), mLru, c->second);
            return c->second->second;
        }
    }
    Storage::RecordObject r = parse(*seg, local, id, lock);
    if (!r.object || !cache)
        return r;
    // The lock may have been released during parse, so another thread can have cached this id
    // meanwhile. Its object is returned so that all callers share the first one made.
    auto c = mCached.find(id);
    if (c != mCached.end())
        return c->second->second;
    mLru.emplace_front(id, r);
    mCached[id] = mLru.begin();
    // Past CacheSize the oldest entry leaves both the list and the index.
    if (mLru.size() > CacheSize) {
        mCached.erase(mLru.back().first);
        mLru.pop_back();
    }
    return r;
}

Storage::RecordObject SourceRecords::parse(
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
    // An exception of any kind leaves r empty, so it counts as invalid. Only a std::exception with
    // non-empty text leaves a reason.
    if (!r.object) {
        mState[id] = Invalid;
        if (!error.empty())
            mErrors[id] = error;
    } else {
        mState[id] = Valid;
    }
    return r;
}

SourceRecords::Check SourceRecords::check(
    URId id, std::string& name, std::unique_lock<std::mutex>& lock) const
{
    std::size_t local = 0;
    const Segment* seg = segmentOf(id, local);
    if (seg == nullptr || mState[id] == Invalid)
        return Check::Invalid;
    // A checking provider reads without the lock, as a reloadable one
    // loads.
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
        mState[id] = Invalid;
        if (!error.empty())
            mErrors[id] = error;
        return Check::Invalid;
    }
    // A record noted Valid stays so, and an Invalid one returned above, so this only settles
    // Unknown.
    if (mState[id] == Unknown)
        mState[id] = Valid;
    return Check::Valid;
}

std::string SourceRecords::error(URId id, std::unique_lock<std::mutex>& lock) const
{
    if (load(id, lock).object)
        return std::string();
    auto it = mErrors.find(id);
    if (it != mErrors.end())
        return it->second;
    // An invalid record with no stored reason still gets a text, while an id beyond mTotal gets
    // "".
    return id < mTotal ? "The record cannot be read" : std::string();
}

bool SourceRecords::changed() const
{
    for (const Segment& s : mSegments)
        if (s.provider->changed())
            return true;
    return false;
}

} // namespace Talvo
