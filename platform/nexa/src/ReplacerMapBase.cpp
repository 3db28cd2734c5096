/*
 * Replaces keys in a text by their replacements. Empty keys are refused, so each step of apply
 * consumes at least one byte.
 */
#include <NexaBase/ReplacerMapBase.h>

namespace NexaBase {

ReplacerMapBase::~ReplacerMapBase() = default;

void ReplacerMapBase::add(const std::string& key, const std::string& replacement)
{
    if (!key.empty())
        mMap[key] = replacement;
}

bool ReplacerMapBase::has(const std::string& key) const
{
    return mMap.count(key) != 0;
}

const std::string* ReplacerMapBase::find(const std::string& key) const
{
    const auto it = mMap.find(key);
    return it == mMap.end() ? nullptr : &it->second;
}

bool ReplacerMapBase::remove(const std::string& key)
{
    return mMap.erase(key) != 0;
}

std::string ReplacerMapBase::apply(const std::string& text) const
{
    if (mMap.empty())
        return text;
    std::string out;
    std::size_t i = 0;
    // Scans left to right, taking at each position the longest key that matches there; replaced
    // text is not scanned again. With "a"→"1" and "ab"→"2", "abc" gives "2c".
    while (i < text.size()) {
        std::map<std::string, std::string>::const_iterator best = mMap.end();
        for (auto it = mMap.begin(); it != mMap.end(); ++it) {
            if (text.compare(i, it->first.size(), it->first) == 0 &&
                (best == mMap.end() || it->first.size() > best->first.size()))
                best = it;
        }
        if (best != mMap.end()) {
            out += best->second;
            i += best->first.size();
        } else {
            // A byte that starts no key is copied as it is.
            out += text[i++];
        }
    }
    return out;
}

} // namespace NexaBase
