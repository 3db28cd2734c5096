#pragma once

// The records of a source: the record providers of its files one after
// another, each record's id running on from the last file's, what is known
// of each record (valid, invalid and why) and a bounded number of parsed
// objects. The source's lock guards it: every member is called with the
// lock held, and those given the lock may release it while a provider that
// reads its file (a reloadable one) reads, so that several threads load
// records at once. Providers stay put while others are added.

#include <Talvo/Storage/RecordProvider.h>
#include <Talvo/URId.h>

#include <cstddef>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Talvo {

class SourceRecords
{
public:
    unsigned total() const { return mTotal; }
    // Adds the provider's records after those held; gives the id of its
    // first record.
    URId add(std::unique_ptr<Storage::RecordProvider> provider);
    // The provider that holds a record, and the record's place in it; null
    // when no provider holds the id.
    const Storage::RecordProvider* providerOf(URId id, std::size_t& local) const;
    // What `read` (the provider, the record's place in it) gives for the
    // record, or "" when no provider holds the id.
    template<typename Read>
    std::string fromProvider(URId id, std::unique_lock<std::mutex>& lock, Read read) const
    {
        std::size_t local = 0;
        const Storage::RecordProvider* provider = providerOf(id, local);
        if (provider == nullptr)
            return std::string();
        if (provider->reloadable())
            lock.unlock();
        return read(*provider, local);
    }
    // The record's object. The first object made for a record is the one
    // every caller gets; with keep false a structure is parsed anew for the
    // caller alone and not kept.
    Storage::RecordObject load(URId id, std::unique_lock<std::mutex>& lock, bool keep = true) const;
    // Whether the record is valid, told by its provider without building
    // its object where the provider can; an invalid record is noted as a
    // load notes it.
    enum class Check { Invalid, Valid, Unchecked };
    Check check(URId id, std::string& name, std::unique_lock<std::mutex>& lock) const;
    // Why the record is invalid ("" for a valid one or an id out of range).
    std::string error(URId id, std::unique_lock<std::mutex>& lock) const;
    // True once a file was changed on disk after it was read.
    bool changed() const;

private:
    struct Segment
    {
        std::unique_ptr<Storage::RecordProvider> provider;
        URId first;
    };
    enum State : char { Unknown, Valid, Invalid };

    const Segment* segmentOf(URId id, std::size_t& local) const;
    // Notes whether the record is valid and, when not, why.
    Storage::RecordObject parse(
        const Segment& seg, std::size_t local, URId id, std::unique_lock<std::mutex>& lock) const;

    std::vector<Segment> mSegments;
    unsigned mTotal = 0;
    mutable std::vector<char> mState;
    // Why records could not be read, for the invalid ones that said so.
    mutable std::unordered_map<URId, std::string> mErrors;
    mutable std::list<std::pair<URId, Storage::RecordObject>> mLru;
    mutable std::unordered_map<URId, std::list<std::pair<URId, Storage::RecordObject>>::iterator>
        mCached;
};

} // namespace Talvo
