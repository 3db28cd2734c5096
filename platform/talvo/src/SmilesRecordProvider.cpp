#include "SmilesRecordProvider.h"

#include "CompoundBuilder.h"
#include "FileReader.h"

#include <boost/shared_ptr.hpp>

namespace Talvo {

SmilesRecordProvider::SmilesRecordProvider(std::string content)
    : mContent(std::move(content)),
      mSpans(RecordScanner::scanLines(mContent.data(), mContent.size()))
{ }

std::unique_ptr<Storage::RecordProvider> SmilesRecordProvider::open(const std::string& path)
{
    std::string content;
    if (!readRegularFile(path, content))
        return nullptr;
    return std::make_unique<SmilesRecordProvider>(std::move(content));
}

std::string SmilesRecordProvider::text(std::size_t index) const
{
    if (index >= mSpans.size())
        return std::string();
    const RecordSpan& s = mSpans[index];
    return mContent.substr(s.begin, s.end - s.begin);
}

std::string SmilesRecordProvider::title(std::size_t index) const
{
    if (index >= mSpans.size())
        return std::string();
    std::string smiles, name;
    const RecordSpan& s = mSpans[index];
    RecordScanner::splitSmilesLine(mContent.data() + s.begin, s.end - s.begin, smiles, name);
    return name;
}

Storage::RecordObject SmilesRecordProvider::load(std::size_t index) const
{
    if (index >= mSpans.size())
        return Storage::RecordObject();
    std::string smiles, name;
    const RecordSpan& s = mSpans[index];
    RecordScanner::splitSmilesLine(mContent.data() + s.begin, s.end - s.begin, smiles, name);
    std::unique_ptr<Compound> c = CompoundBuilder::fromSmiles(smiles, name);
    boost::shared_ptr<Compound> shared(c.release());
    return Storage::RecordObject::of(shared, shared.get());
}

bool SmilesRecordProvider::plausible() const
{
    return RecordScanner::plausibleLines(mContent.data(), mContent.size());
}

} // namespace Talvo
