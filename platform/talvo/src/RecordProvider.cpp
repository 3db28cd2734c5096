/*
 * Maps file suffixes to record provider factories. The table is filled from structureFileTypes()
 * on first use and extended by registerRecordProvider, and every lookup or registration holds the
 * registry's mutex. The file also gives RecordProvider's default methods: no title, no check, and
 * a copyText built on text().
 */
#include <Talvo/Storage/RecordProvider.h>

#include "StructureFileTypes.h"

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
    // Built once on the first call, which the language makes thread safe, so the table is filled
    // before any lock is taken.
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

const char* const FileChanged = "The file changed on disk after it was opened";
const char* const TooLarge = "Too large to read";

RecordProvider::~RecordProvider() { }

std::string RecordProvider::title(std::size_t) const
{
    return std::string();
}

bool RecordProvider::copyText(
    std::size_t index, const std::function<bool(const char*, std::size_t)>& sink) const
{
    const std::string bytes = text(index);
    // An empty text counts as copied only for an in-range index of an unchanged file, and the sink
    // is then not called.
    if (bytes.empty())
        return index < count() && !changed();
    return sink(bytes.data(), bytes.size());
}

bool RecordProvider::check(std::size_t, bool&, std::string&) const
{
    return false;
}

bool registerRecordProvider(const std::vector<std::string>& suffixes, RecordProviderFactory factory)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    // Suffixes are lower-cased, and a later registration replaces the factory an earlier one gave
    // the same suffix.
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
