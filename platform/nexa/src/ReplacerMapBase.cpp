#include <NexaBase/ReplacerMapBase.h>

namespace NexaBase {

ReplacerMapBase::~ReplacerMapBase() = default;

void ReplacerMapBase::add(std::string const& key, std::string const& replacement)
{
    if (!key.empty())
        map_[key] = replacement;
}

bool ReplacerMapBase::has(std::string const& key) const
{
    return map_.count(key) != 0;
}

std::string const* ReplacerMapBase::find(std::string const& key) const
{
    auto const it = map_.find(key);
    return it == map_.end() ? nullptr : &it->second;
}

bool ReplacerMapBase::remove(std::string const& key)
{
    return map_.erase(key) != 0;
}

std::string ReplacerMapBase::apply(std::string const& text) const
{
    if (map_.empty())
        return text;
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        std::map<std::string, std::string>::const_iterator best = map_.end();
        for (auto it = map_.begin(); it != map_.end(); ++it) {
            if (text.compare(i, it->first.size(), it->first) == 0
                && (best == map_.end() || it->first.size() > best->first.size()))
                best = it;
        }
        if (best != map_.end()) {
            out += best->second;
            i += best->first.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

} // namespace NexaBase
