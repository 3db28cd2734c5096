#ifndef NEXABASE_PARAMETERLIST_H
#define NEXABASE_PARAMETERLIST_H

#include <NexaBase/Any.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace NexaBase {

// An ordered list of named parameters. Each value is a heap value that the
// list owns; copying the list copies the values.
class ParameterList {
public:
    ParameterList() = default;
    ParameterList(ParameterList const& other);
    ParameterList& operator=(ParameterList const& other);
    ParameterList(ParameterList&&) noexcept = default;
    ParameterList& operator=(ParameterList&&) noexcept = default;
    ~ParameterList();

    // The value of the parameter, or null when the list has none of that name.
    Any* get(std::string const& name);
    Any const* get(std::string const& name) const;
    // Takes ownership of value. An existing parameter of that name keeps its
    // place and gets the new value (the old one is deleted); a new name is
    // appended. A null value removes the parameter. A value that the list
    // already holds under another name moves to this name.
    void set(std::string const& name, Any* value);
    bool has(std::string const& name) const;
    // Removes the parameter; false when there was none.
    bool remove(std::string const& name);
    void clear() { mEntries.clear(); }

    std::vector<std::string> names() const;
    std::size_t size() const { return mEntries.size(); }
    bool empty() const { return mEntries.empty(); }

private:
    using Entry = std::pair<std::string, std::unique_ptr<Any>>;
    std::vector<Entry>::iterator locate(std::string const& name);
    std::vector<Entry>::const_iterator locate(std::string const& name) const;

    std::vector<Entry> mEntries;
};

} // namespace NexaBase

#endif
