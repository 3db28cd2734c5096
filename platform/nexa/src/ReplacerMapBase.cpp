#include <NexaBase/ReplacerMapBase.h>

namespace NexaBase {

ReplacerMapBase::~ReplacerMapBase() = default;

void ReplacerMapBase::add(std::string const& key, std::string const& replacement)
{
    if (!key.empty())
        mMap[key] = replacement;
}

bool ReplacerMapBase::has(std::string const& key) const
{
    return mMap.count(key) != 0;
}

std::string const* ReplacerMapBase::find(std::string const& key) const
{
    auto const it = mMap.find(key);
    return it == mMap.end() ? nullptr : &it->second;
}

bool ReplacerMapBase::remove(std::string const& key)
{
    return mMap.erase(key) != 0;
}

std::string ReplacerMapBase::apply(std::string const& text) const
{
    if (mMap.empty())
        return text;
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        std::map<std::string, std::string>::const_iterator best = mMap.end();
        for (auto it = mMap.begin(); it != mMap.end(); ++it) {
            if (text.compare(i, it->first.size(), it->first) == 0
                && (best == mMap.end() || it->first.size() > best->first.size()))
                best = it;
        }
        if (best != mMap.end()) {
            out += best->second;
            i += best->first.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

} // namespace NexaBase
