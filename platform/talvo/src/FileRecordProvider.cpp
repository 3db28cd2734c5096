/*
 * Reads records from a RecordFile by index. text gives a record as it stands, and copyText streams
 * it to a sink. readRecord enforces the size bound and tells a file changed on disk apart from an
 * index past the end, while readForTitle reads only records within the bound.
 */
#include "FileRecordProvider.h"

#include "RecordLimits.h"

#include <NexaBase/RuntimeException.h>

namespace Talvo {

FileRecordProvider::FileRecordProvider(std::unique_ptr<RecordFile> file)
    : mFile(std::move(file)) { }

std::string FileRecordProvider::text(std::size_t index) const
{
    std::string text;
    // The read's result is ignored, so a record that cannot be read yields an empty string.
    mFile->read(index, text);
    return text;
}

bool FileRecordProvider::copyText(
    std::size_t index, const std::function<bool(const char*, std::size_t)>& sink) const
{
    return mFile->copy(index, std::size_t(1) << 20, sink);
}

bool FileRecordProvider::readRecord(std::size_t index, std::string& text) const
{
    releaseIfLarge(text);
    RecordLimits::checkBytes(mFile->bytes(index));
    if (mFile->read(index, text))
        return true;
    // A failed read of an index that exists means the file changed after it was indexed.
    if (index < mFile->count())
        throw NexaBase::RuntimeException(Storage::FileChanged);
    return false;
}

bool FileRecordProvider::readForTitle(std::size_t index, std::string& text) const
{
    releaseIfLarge(text);
    // A record past the size bound is not read: it is invalid and has no
    // name.
    return mFile->bytes(index) <= RecordLimits::MaxRecordBytes && mFile->read(index, text);
}

} // namespace Talvo
