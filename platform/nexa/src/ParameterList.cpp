/*
 * Holds named values of type Any in insertion order, each owned by its entry, and finds names by a
 * linear scan. A copy clones every value, so two lists never share one.
 */
#include <NexaBase/ParameterList.h>

#include <algorithm>

namespace NexaBase {

ParameterList::ParameterList(const ParameterList& other)
{
    mEntries.reserve(other.mEntries.size());
    for (const auto& entry : other.mEntries)
        mEntries.emplace_back(entry.first, std::unique_ptr<Any>(entry.second->clone()));
}

ParameterList& ParameterList::operator=(const ParameterList& other)
{
    if (this != &other) {
        // The copy is built first, so a clone that throws leaves this list as it was.
        ParameterList copy(other);
        mEntries.swap(copy.mEntries);
    }
    return *this;
}

ParameterList::~ParameterList() = default;

std::vector<ParameterList::Entry>::iterator ParameterList::locate(const std::string& name)
{
    // set keeps names unique, so the first match is the only one.
    return std::find_if(mEntries.begin(), mEntries.end(),
        [&name](const Entry& entry) { return entry.first == name; });
}

std::vector<ParameterList::Entry>::const_iterator ParameterList::locate(
    const std::string& name) const
{
    return std::find_if(mEntries.begin(), mEntries.end(),
        [&name](const Entry& entry) { return entry.first == name; });
}

Any* ParameterList::get(const std::string& name)
{
    const auto it = locate(name);
    return it == mEntries.end() ? nullptr : it->second.get();
}

const Any* ParameterList::get(const std::string& name) const
{
    const auto it = locate(name);
    return it == mEntries.end() ? nullptr : it->second.get();
}

void ParameterList::set(const std::string& name, Any* value)
{
    // A value held under another name moves to this one; the list never
    // owns one value twice.
    for (auto entry = mEntries.begin(); value != nullptr && entry != mEntries.end(); ++entry) {
        if (entry->second.get() == value && entry->first != name) {
            (void)entry->second.release();
            mEntries.erase(entry);
            break;
        }
    }
    std::unique_ptr<Any> owned(value);
    const auto it = locate(name);
    // Setting null removes the name, or does nothing when the name is absent.
    if (!owned) {
        if (it != mEntries.end())
            mEntries.erase(it);
        return;
    }
    if (it == mEntries.end()) {
        // A new name goes to the end, which keeps names() in insertion order.
        mEntries.emplace_back(name, std::move(owned));
    } else if (it->second.get() != value) {
        // The value it replaces is deleted here.
        it->second = std::move(owned);
    } else {
        // Setting the value it already holds: keep it, do not delete it twice.
        (void)owned.release();
    }
}

bool ParameterList::has(const std::string& name) const
{
    return locate(name) != mEntries.end();
}

bool ParameterList::remove(const std::string& name)
{
    const auto it = locate(name);
    if (it == mEntries.end())
        return false;
    mEntries.erase(it);
    return true;
}

std::vector<std::string> ParameterList::names() const
{
    std::vector<std::string> result;
    result.reserve(mEntries.size());
    for (const auto& entry : mEntries)
        result.push_back(entry.first);
    return result;
}

} // namespace NexaBase
