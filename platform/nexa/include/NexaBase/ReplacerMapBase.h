#pragma once

#include <map>
#include <string>

namespace NexaBase {

// A small map of text replacements: each key found in a text is replaced by
// its value. Values are handed one to a value kind's replace().
class ReplacerMapBase
{
public:
    ReplacerMapBase() = default;
    virtual ~ReplacerMapBase();

    // Sets (or overwrites) the replacement of a non-empty key; an empty key
    // is ignored.
    void add(const std::string& key, const std::string& replacement);
    bool has(const std::string& key) const;
    // The replacement of the key, or null.
    const std::string* find(const std::string& key) const;
    bool remove(const std::string& key);
    void clear() { mMap.clear(); }
    std::size_t size() const { return mMap.size(); }
    bool empty() const { return mMap.empty(); }

    // The text with every occurrence of a key replaced, scanning from left
    // to right; where several keys start at one place the longest wins.
    // Replaced text is not scanned again.
    virtual std::string apply(const std::string& text) const;

private:
    std::map<std::string, std::string> mMap;
};

} // namespace NexaBase
