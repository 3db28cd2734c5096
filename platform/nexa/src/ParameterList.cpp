#include <NexaBase/ParameterList.h>

#include <algorithm>

namespace NexaBase {

ParameterList::ParameterList(ParameterList const& other)
{
    entries_.reserve(other.entries_.size());
    for (auto const& entry : other.entries_)
        entries_.emplace_back(entry.first, std::unique_ptr<Any>(entry.second->clone()));
}

ParameterList& ParameterList::operator=(ParameterList const& other)
{
    if (this != &other) {
        ParameterList copy(other);
        entries_.swap(copy.entries_);
    }
    return *this;
}

ParameterList::~ParameterList() = default;

std::vector<ParameterList::Entry>::iterator ParameterList::locate(std::string const& name)
{
    return std::find_if(entries_.begin(), entries_.end(),
                        [&name](Entry const& entry) { return entry.first == name; });
}

std::vector<ParameterList::Entry>::const_iterator ParameterList::locate(std::string const& name) const
{
    return std::find_if(entries_.begin(), entries_.end(),
                        [&name](Entry const& entry) { return entry.first == name; });
}

Any* ParameterList::get(std::string const& name)
{
    auto const it = locate(name);
    return it == entries_.end() ? nullptr : it->second.get();
}

Any const* ParameterList::get(std::string const& name) const
{
    auto const it = locate(name);
    return it == entries_.end() ? nullptr : it->second.get();
}

void ParameterList::set(std::string const& name, Any* value)
{
    // A value held under another name moves to this one; the list never
    // owns one value twice.
    for (auto entry = entries_.begin(); value != nullptr && entry != entries_.end(); ++entry) {
        if (entry->second.get() == value && entry->first != name) {
            (void)entry->second.release();
            entries_.erase(entry);
            break;
        }
    }
    std::unique_ptr<Any> owned(value);
    auto const it = locate(name);
    if (!owned) {
        if (it != entries_.end())
            entries_.erase(it);
        return;
    }
    if (it == entries_.end()) {
        entries_.emplace_back(name, std::move(owned));
    } else if (it->second.get() != value) {
        it->second = std::move(owned);
    } else {
        // Setting the value it already holds: keep it, do not delete it twice.
        (void)owned.release();
    }
}

bool ParameterList::has(std::string const& name) const
{
    return locate(name) != entries_.end();
}

bool ParameterList::remove(std::string const& name)
{
    auto const it = locate(name);
    if (it == entries_.end())
        return false;
    entries_.erase(it);
    return true;
}

std::vector<std::string> ParameterList::names() const
{
    std::vector<std::string> result;
    result.reserve(entries_.size());
    for (auto const& entry : entries_)
        result.push_back(entry.first);
    return result;
}

} // namespace NexaBase
