#include "Files/SdRecordProvider.h"

#include "Records/CompoundBuilder.h"

#include <boost/shared_ptr.hpp>

namespace Talvo {

SdRecordProvider::SdRecordProvider(std::unique_ptr<RecordFile> file)
    : FileRecordProvider(std::move(file))
{ }

std::unique_ptr<Storage::RecordProvider> SdRecordProvider::open(const std::string& path)
{
    return openAs<SdRecordProvider>(path, RecordFile::SdRecords);
}

std::string SdRecordProvider::title(std::size_t index) const
{
    if (pastByteBound(index))
        return keptTitle(index, [&] {
            // The counts line stands near the top, the bulk of such a
            // record (a data field) further down.
            std::string head;
            if (!readPart(index, 0, MaxTitleBytes, head))
                return std::string();
            return RecordScanner::sdTitle(head.data(), head.size());
        });
    // A buffer kept per thread, as for load().
    thread_local std::string text;
    if (!readForTitle(index, text))
        return std::string();
    return RecordScanner::sdTitle(text.data(), text.size());
}

Storage::RecordObject SdRecordProvider::load(std::size_t index) const
{
    // The record's text and Mol block go through buffers kept per thread:
    // a fresh large block for each record would make the allocator sort all
    // the small blocks the previous structure freed, once per record.
    thread_local std::string text;
    thread_local std::string block;
    releaseIfLarge(block);
    if (!readRecord(index, text))
        return Storage::RecordObject();
    RecordScanner::molBlock(text.data(), text.size(), block);
    std::unique_ptr<Compound> c = CompoundBuilder::fromMolBlock(block);
    boost::shared_ptr<Compound> shared(c.release());
    return Storage::RecordObject::of(shared, shared.get());
}

bool SdRecordProvider::check(std::size_t index, bool& valid, std::string& name) const
{
    // The same buffers and reading as load().
    thread_local std::string text;
    thread_local std::string block;
    releaseIfLarge(block);
    valid = false;
    name.clear();
    if (!readRecord(index, text))
        return true;
    RecordScanner::molBlock(text.data(), text.size(), block);
    name = CompoundBuilder::checkMolBlock(block);
    valid = true;
    return true;
}

} // namespace Talvo
