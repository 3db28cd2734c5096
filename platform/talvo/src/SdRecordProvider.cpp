#include "SdRecordProvider.h"

#include "CompoundBuilder.h"
#include "FileReader.h"

#include <boost/shared_ptr.hpp>

namespace Talvo {

SdRecordProvider::SdRecordProvider(std::string content)
    : mContent(std::move(content)), mSpans(RecordScanner::scanSd(mContent.data(), mContent.size()))
{ }

std::unique_ptr<Storage::RecordProvider> SdRecordProvider::open(const std::string& path)
{
    std::string content;
    if (!readRegularFile(path, content))
        return nullptr;
    return std::make_unique<SdRecordProvider>(std::move(content));
}

std::string SdRecordProvider::text(std::size_t index) const
{
    if (index >= mSpans.size())
        return std::string();
    const RecordSpan& s = mSpans[index];
    return mContent.substr(s.begin, s.end - s.begin);
}

std::string SdRecordProvider::title(std::size_t index) const
{
    if (index >= mSpans.size())
        return std::string();
    const RecordSpan& s = mSpans[index];
    return RecordScanner::sdTitle(mContent.data() + s.begin, s.end - s.begin);
}

Storage::RecordObject SdRecordProvider::load(std::size_t index) const
{
    if (index >= mSpans.size())
        return Storage::RecordObject();
    const RecordSpan& s = mSpans[index];
    std::string block = RecordScanner::molBlock(mContent.data() + s.begin, s.end - s.begin);
    std::unique_ptr<Compound> c = CompoundBuilder::fromMolBlock(block);
    boost::shared_ptr<Compound> shared(c.release());
    return Storage::RecordObject::of(shared, shared.get());
}

bool SdRecordProvider::plausible() const
{
    return RecordScanner::plausibleSd(mContent.data(), mContent.size());
}

} // namespace Talvo
