#include <NexaBase/ParameterList.h>

#include <algorithm>

namespace NexaBase {

ParameterList::ParameterList(ParameterList const& other)
{
    mEntries.reserve(other.mEntries.size());
    for (auto const& entry : other.mEntries)
        mEntries.emplace_back(entry.first, std::unique_ptr<Any>(entry.second->clone()));
}

ParameterList& ParameterList::operator=(ParameterList const& other)
{
    if (this != &other) {
        ParameterList copy(other);
        mEntries.swap(copy.mEntries);
    }
    return *this;
}

ParameterList::~ParameterList() = default;

std::vector<ParameterList::Entry>::iterator ParameterList::locate(std::string const& name)
{
    return std::find_if(mEntries.begin(), mEntries.end(),
                        [&name](Entry const& entry) { return entry.first == name; });
}

std::vector<ParameterList::Entry>::const_iterator ParameterList::locate(std::string const& name) const
{
    return std::find_if(mEntries.begin(), mEntries.end(),
                        [&name](Entry const& entry) { return entry.first == name; });
}

Any* ParameterList::get(std::string const& name)
{
    auto const it = locate(name);
    return it == mEntries.end() ? nullptr : it->second.get();
}

Any const* ParameterList::get(std::string const& name) const
{
    auto const it = locate(name);
    return it == mEntries.end() ? nullptr : it->second.get();
}

void ParameterList::set(std::string const& name, Any* value)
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
    auto const it = locate(name);
    if (!owned) {
        if (it != mEntries.end())
            mEntries.erase(it);
        return;
    }
    if (it == mEntries.end()) {
        mEntries.emplace_back(name, std::move(owned));
    } else if (it->second.get() != value) {
        it->second = std::move(owned);
    } else {
        // Setting the value it already holds: keep it, do not delete it twice.
        (void)owned.release();
    }
}

bool ParameterList::has(std::string const& name) const
{
    return locate(name) != mEntries.end();
}

bool ParameterList::remove(std::string const& name)
{
    auto const it = locate(name);
    if (it == mEntries.end())
        return false;
    mEntries.erase(it);
    return true;
}

std::vector<std::string> ParameterList::names() const
{
    std::vector<std::string> result;
    result.reserve(mEntries.size());
    for (auto const& entry : mEntries)
        result.push_back(entry.first);
    return result;
}

} // namespace NexaBase
