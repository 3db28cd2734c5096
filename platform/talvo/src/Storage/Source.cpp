/*
 * Joins the record providers of appended files into one source whose records have ids from 0, with
 * a view of the records shown and columns of data, all under the one mutex of Impl. Calls by
 * position map the position through the view to an id and then work by id. Loading, checking, text
 * and names go through SourceRecords, which is handed the held lock. append picks a provider by
 * the path's suffix and refuses files without records or without a loadable record.
 */
#include <Talvo/Source.h>

#include <Talvo/Storage/FileRefusedException.h>
#include <Talvo/Storage/RecordProvider.h>

#include "Storage/DataColumns.h"
#include "Storage/FilteredView.h"
#include "Storage/SourceRecords.h"

#include <NexaBase/Any.h>
#include <NexaBase/OutOfBoundException.h>
#include <NexaBase/RuntimeException.h>

#include <mutex>

namespace Talvo {

namespace {

// The text after the last dot, unless that dot lies in a directory name: "a/b.sdf" gives "sdf",
// "a.d/b" gives "".
std::string suffixOf(const std::string& path)
{
    std::size_t slash = path.find_last_of('/');
    std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return std::string();
    return path.substr(dot + 1);
}

// A file that does not look like structures (binary data) is read only when
// one of its records can be loaded.
bool anyRecordLoads(const Storage::RecordProvider& provider)
{
    // A load that throws counts as unreadable and the search goes on, so one loadable record is
    // enough.
    for (std::size_t i = 0; i < provider.count(); ++i) {
        try {
            if (provider.load(i).object)
                return true;
        } catch (...) { }
    }
    return false;
}

} // namespace

// The records, the records shown and the data columns, under one lock.
struct Source::Impl
{
    mutable std::mutex mutex;
    SourceRecords records;
    std::string path;
    FilteredView view;
    DataColumns data;

    // The id of the record shown at a position; takes the lock. Throws
    // NexaBase::OutOfBoundException when no record is shown there.
    URId shownId(unsigned position) const
    {
        // Takes the lock itself, so callers must not hold it; getData and setData release it
        // before working by id.
        std::lock_guard<std::mutex> lock(mutex);
        URId id = 0;
        if (!view.toURId(position, records.total(), id))
            throw NexaBase::OutOfBoundException(static_cast<long>(view.size(records.total())),
                position, "No record at this position.");
        return id;
    }

    // Takes no lock: every caller already holds the mutex.
    bool toURId(unsigned position, URId& id) const
    {
        return view.toURId(position, records.total(), id);
    }
};

Source::Source() : d(new Impl) { }

Source::~Source() { }

bool Source::append(const std::string& path, std::string* reason, AppendFailure* failure)
{
    if (reason)
        reason->clear();
    // The failure stays Unreadable unless the provider refuses the file.
    if (failure)
        *failure = AppendFailure::Unreadable;
    Storage::RecordProviderFactory factory = Storage::recordProviderFor(suffixOf(path));
    // No provider is known for the suffix: false, with no reason.
    if (factory == nullptr)
        return false;
    std::unique_ptr<Storage::RecordProvider> provider;
    try {
        // A refusal, any other exception or anything else thrown each leave no provider; only the
        // first two give a reason, and only a refusal sets Refused.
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
    // A file with no records is not appended; the provider's implausibility becomes the reason.
    if (provider->count() == 0) {
        if (reason)
            *reason = provider->implausibility();
        return false;
    }
    // An implausible file is kept only when some record loads; a non-empty implausibility and the
    // closing sentence are joined by one space.
    if (!provider->plausible() && !anyRecordLoads(*provider)) {
        if (reason) {
            *reason = provider->implausibility();
            *reason +=
                (reason->empty() ? "" : " ") + std::string("None of its records can be read.");
        }
        return false;
    }
    // The lock is taken only now: the provider was opened and tried without it.
    std::lock_guard<std::mutex> lock(d->mutex);
    const URId first = d->records.add(std::move(provider));
    // The data columns learn of the new ids, so common values set before stay with the older
    // records only.
    d->data.added(first, d->records.total());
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
    return d->view.size(d->records.total());
}

unsigned Source::base_size() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->records.total();
}

URId Source::maxURId() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    // 0 both for an empty source and for one with a single record.
    return d->records.total() == 0 ? 0 : d->records.total() - 1;
}

Source::Ref Source::getRefByURId(URId id) const
{
    std::unique_lock<std::mutex> lock(d->mutex);
    // Works by id, so a record that the view hides can still be loaded.
    Storage::RecordObject r = d->records.load(id, lock);
    return Ref(r.object, *r.type, r.chemObj);
}

Source::Ref Source::getPrivateRefByURId(URId id) const
{
    std::unique_lock<std::mutex> lock(d->mutex);
    // The extra false is the only difference from getRefByURId.
    Storage::RecordObject r = d->records.load(id, lock, false);
    return Ref(r.object, *r.type, r.chemObj);
}

Source::Check Source::checkByURId(URId id, std::string& name) const
{
    name.clear();
    std::unique_lock<std::mutex> lock(d->mutex);
    switch (d->records.check(id, name, lock)) {
    case SourceRecords::Check::Valid:
        return Check::Valid;
    case SourceRecords::Check::Unchecked:
        return Check::Unchecked;
    case SourceRecords::Check::Invalid:
        break;
    }
    return Check::Invalid;
}

Source::Ref Source::getRef(unsigned position) const
{
    URId id = 0;
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        // A position nothing is shown at gives an empty Ref, not an exception.
        if (!d->toURId(position, id))
            return Ref();
    }
    // The lock is released first because getRefByURId takes it again.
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
    return d->records.fromProvider(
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
    const Storage::RecordProvider* found =
        d->toURId(position, id) ? d->records.providerOf(id, local) : nullptr;
    if (found == nullptr)
        return false;
    const Storage::RecordProvider& provider = *found;
    // A reloadable provider copies with the lock released, so a slow sink does not block the
    // source.
    if (provider.reloadable()) {
        lock.unlock();
        return provider.copyText(local, sink);
    }
    // A provider that holds its records is read under the lock, and the
    // sink is called without it.
    const std::string text = provider.text(local);
    lock.unlock();
    // An empty text gives true without calling the sink.
    return text.empty() || sink(text.data(), text.size());
}

bool Source::fileChanged() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->records.changed();
}

std::string Source::getErrorByURId(URId id) const
{
    std::unique_lock<std::mutex> lock(d->mutex);
    return d->records.error(id, lock);
}

std::string Source::getNameByURId(URId id) const
{
    std::unique_lock<std::mutex> lock(d->mutex);
    return d->records.fromProvider(
        id, lock, [](const Storage::RecordProvider& provider, std::size_t local) {
            return provider.title(local);
        });
}

bool Source::convertBaseIndexToURId(unsigned baseIndex, URId& id) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    if (baseIndex >= d->records.total())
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
    // The base index is the id of the record shown at index.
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
    return d->view.toPosition(id, d->records.total(), index);
}

// The handle of a record stands in Storage/SourceRef.cpp; applyFilter with
// the filter it runs (Storage/Filter.cpp): the source includes no filter.

bool Source::isFiltered() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->view.filtered();
}

std::vector<URId> Source::allURIds() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    // Every id from 0 to total - 1 in order, whatever the view shows.
    std::vector<URId> ids(d->records.total());
    for (unsigned i = 0; i < d->records.total(); ++i)
        ids[i] = i;
    return ids;
}

void Source::setFilteredView(const std::vector<URId>& ids)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    // The view drops ids that no record has.
    d->view.show(ids, d->records.total());
}

void Source::clearFilteredView()
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->view.clear();
}

void* Source::getDataKey(const std::string& name)
{
    return DataColumns::key(name);
}

const std::string& Source::getDataKeyName(void* key)
{
    return DataColumns::keyName(key);
}

bool Source::hasData(unsigned position, void* key) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    URId id = 0;
    // False both when nothing is shown at position and when its record has no value.
    return d->toURId(position, id) && d->data.value(id, d->records.total(), key) != nullptr;
}

bool Source::hasDataByURId(URId id, void* key) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->data.value(id, d->records.total(), key) != nullptr;
}

const NexaBase::Any& Source::getData(unsigned position, void* key) const
{
    // shownId throws OutOfBoundException for a position nothing is shown at; the lock is free
    // again before the value is read by id.
    const URId id = d->shownId(position);
    return getDataByURId(id, key);
}

const NexaBase::Any& Source::getDataByURId(URId id, void* key) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    const NexaBase::Any* v = d->data.value(id, d->records.total(), key);
    // A missing value throws with the record id and column name; hasDataByURId asks first.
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
    // The clone is made before the lock is taken.
    std::unique_ptr<NexaBase::Any> copy(value.clone());
    std::lock_guard<std::mutex> lock(d->mutex);
    // Only ids below total are stored; e.g. with 10 records, id 10 throws with bound 10.
    if (id >= d->records.total())
        throw NexaBase::OutOfBoundException(d->records.total(), id, "No record of this id.");
    d->data.set(id, d->records.total(), key, std::move(copy));
}

void Source::setData(void* key, const NexaBase::Any& value)
{
    if (key == nullptr)
        throw NexaBase::RuntimeException("Data stored without a column key");
    std::unique_ptr<NexaBase::Any> copy(value.clone());
    std::lock_guard<std::mutex> lock(d->mutex);
    // One common value replaces every record's own value in the column; records appended later do
    // not get it.
    d->data.setAll(key, std::move(copy));
}

void Source::removeDataByURId(URId id, void* key)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    // A missing column or an id from total on leaves everything unchanged.
    d->data.remove(id, d->records.total(), key);
}

std::set<URId> Source::findDataByURId(const Storage::Operator& op) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    // Tests every id, not only those shown, holding the lock through all the tests.
    return d->data.find(op, d->records.total());
}

} // namespace Talvo
