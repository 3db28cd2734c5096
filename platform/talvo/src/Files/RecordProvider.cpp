/*
 * Default record-provider behaviour: no title, no check, and a record's text copied whole from
 * text(). An empty text succeeds only for an in-range index of an unchanged file.
 */
#include <Talvo/Storage/RecordProvider.h>

namespace Talvo {
namespace Storage {

RecordProvider::~RecordProvider() { }

std::string RecordProvider::title(std::size_t) const
{
    return std::string();
}

bool RecordProvider::copyText(
    std::size_t index, const std::function<bool(const char*, std::size_t)>& sink) const
{
    const std::string bytes = text(index);
    if (bytes.empty())
        return index < count() && !changed();
    return sink(bytes.data(), bytes.size());
}

bool RecordProvider::check(std::size_t, bool&, std::string&) const
{
    return false;
}

} // namespace Storage
} // namespace Talvo
