// The registry of record providers by suffix, filled first from the
// library's own file-type table; modules add theirs through
// registerRecordProvider (declared with the provider interface).

#include <Talvo/Storage/RecordProvider.h>

#include "Files/StructureFileTypes.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>

namespace Talvo {
namespace Storage {

namespace {

struct Registry
{
    std::mutex mutex;
    std::map<std::string, RecordProviderFactory> bySuffix;
    Registry()
    {
        for (const StructureFileType& row : structureFileTypes())
            for (const std::string& suffix : row.suffixes)
                bySuffix[suffix] = row.provider;
    }
};

Registry& registry()
{
    static Registry r;
    return r;
}

std::string lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

} // namespace

bool registerRecordProvider(const std::vector<std::string>& suffixes, RecordProviderFactory factory)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    for (const std::string& s : suffixes)
        r.bySuffix[lower(s)] = factory;
    return true;
}

RecordProviderFactory recordProviderFor(const std::string& suffix)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = r.bySuffix.find(lower(suffix));
    return it == r.bySuffix.end() ? nullptr : it->second;
}

} // namespace Storage
} // namespace Talvo
