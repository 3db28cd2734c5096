#include "SdRecordProvider.h"

#include "CompoundBuilder.h"
#include "RecordLimits.h"

#include <NexaBase/RuntimeException.h>

#include <boost/shared_ptr.hpp>

namespace Talvo {

SdRecordProvider::SdRecordProvider(std::unique_ptr<RecordFile> file) : mFile(std::move(file)) { }

std::unique_ptr<Storage::RecordProvider> SdRecordProvider::open(const std::string& path)
{
    std::unique_ptr<RecordFile> file = RecordFile::open(path, RecordFile::SdRecords);
    if (!file)
        return nullptr;
    return std::make_unique<SdRecordProvider>(std::move(file));
}

std::string SdRecordProvider::text(std::size_t index) const
{
    std::string text;
    mFile->read(index, text);
    return text;
}

std::string SdRecordProvider::title(std::size_t index) const
{
    // A buffer kept per thread, as for load().
    thread_local std::string text;
    releaseIfLarge(text);
    // A record past the size bound is not read: it is invalid and has no
    // name.
    if (mFile->bytes(index) > RecordLimits::MaxRecordBytes || !mFile->read(index, text))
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
    releaseIfLarge(text);
    releaseIfLarge(block);
    RecordLimits::checkBytes(mFile->bytes(index));
    if (!mFile->read(index, text)) {
        if (index < mFile->count())
            throw NexaBase::RuntimeException(Storage::kFileChanged);
        return Storage::RecordObject();
    }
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
    releaseIfLarge(text);
    releaseIfLarge(block);
    valid = false;
    name.clear();
    RecordLimits::checkBytes(mFile->bytes(index));
    if (!mFile->read(index, text)) {
        if (index < mFile->count())
            throw NexaBase::RuntimeException(Storage::kFileChanged);
        return true;
    }
    RecordScanner::molBlock(text.data(), text.size(), block);
    name = CompoundBuilder::checkMolBlock(block);
    valid = true;
    return true;
}

} // namespace Talvo
