/*
 * Gives indexed access to the records of a RecordFile and keeps, under a mutex, the titles found
 * for records past the byte bound. readRecord checks the bound before reading and turns a failed
 * read of an existing index into Storage::FileChanged. readForTitle refuses records past the
 * bound; their titles come through keptTitle, whose finder reads parts with readPart.
 */
#include "Files/FileRecordProvider.h"

#include "Records/RecordLimits.h"

#include <NexaBase/RuntimeException.h>

namespace Talvo {

FileRecordProvider::FileRecordProvider(std::unique_ptr<RecordFile> file)
    : mFile(std::move(file)) { }

void FileRecordProvider::throwUnreadable(const std::string& reason)
{
    // An empty reason falls back to a general message, so the exception always carries text.
    throw NexaBase::RuntimeException(reason.empty() ? "The file cannot be read." : reason);
}

std::string FileRecordProvider::text(std::size_t index) const
{
    std::string text;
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
    if (index < mFile->count())
        throw NexaBase::RuntimeException(Storage::FileChanged);
    return false;
}

bool FileRecordProvider::readForTitle(std::size_t index, std::string& text) const
{
    releaseIfLarge(text);
    // A record past the size bound is not read whole: its provider reads
    // its title from its parts (keptTitle).
    return !pastByteBound(index) && mFile->read(index, text);
}

bool FileRecordProvider::pastByteBound(std::size_t index) const
{
    // The test is strictly greater, so a record of exactly MaxRecordBytes is still read whole.
    return mFile->bytes(index) > RecordLimits::MaxRecordBytes;
}

std::string FileRecordProvider::keptTitle(
    std::size_t index, const std::function<std::string()>& find) const
{
    {
        // The lock is released before find() runs, so a slow read does not block other lookups.
        // Two threads may then both run find() for one index, and emplace keeps the title stored
        // first.
        std::lock_guard<std::mutex> lock(mTitlesMutex);
        auto it = mTitles.find(index);
        if (it != mTitles.end())
            return it->second;
    }
    std::string title = find();
    // A file changed on disk gives no title and keeps none.
    if (mFile->changed())
        return std::string();
    std::lock_guard<std::mutex> lock(mTitlesMutex);
    return mTitles.emplace(index, std::move(title)).first->second;
}

bool FileRecordProvider::readPart(
    std::size_t index, std::size_t offset, std::size_t n, std::string& text) const
{
    return mFile->readPart(index, offset, n, text);
}

} // namespace Talvo
