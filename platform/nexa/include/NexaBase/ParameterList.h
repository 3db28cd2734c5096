#pragma once

#include <NexaBase/Any.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace NexaBase {

// An ordered list of named parameters. Each value is a heap value that the
// list owns; copying the list copies the values.
class ParameterList
{
public:
    ParameterList() = default;
    ParameterList(const ParameterList& other);
    ParameterList& operator=(const ParameterList& other);
    ParameterList(ParameterList&&) noexcept = default;
    ParameterList& operator=(ParameterList&&) noexcept = default;
    ~ParameterList();

    // The value of the parameter, or null when the list has none of that name.
    Any* get(const std::string& name);
    const Any* get(const std::string& name) const;
    // Takes ownership of value. An existing parameter of that name keeps its
    // place and gets the new value (the old one is deleted); a new name is
    // appended. A null value removes the parameter. A value that the list
    // already holds under another name moves to this name.
    void set(const std::string& name, Any* value);
    bool has(const std::string& name) const;
    // Removes the parameter; false when there was none.
    bool remove(const std::string& name);
    void clear() { mEntries.clear(); }

    std::vector<std::string> names() const;
    std::size_t size() const { return mEntries.size(); }
    bool empty() const { return mEntries.empty(); }

private:
    using Entry = std::pair<std::string, std::unique_ptr<Any>>;
    std::vector<Entry>::iterator locate(const std::string& name);
    std::vector<Entry>::const_iterator locate(const std::string& name) const;

    std::vector<Entry> mEntries;
};

} // namespace NexaBase
