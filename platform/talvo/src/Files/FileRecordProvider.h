#pragma once

#include "Files/RecordFile.h"
#include <Talvo/Storage/RecordProvider.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace Talvo {

// What the providers of indexed text files share: the file with its record
// index, the records' texts as they stand there, whether the file looks
// like its kind and whether it changed on disk, and the reading of one
// record into a buffer the caller keeps per thread.
class FileRecordProvider : public Storage::RecordProvider
{
public:
    std::size_t count() const override { return mFile->count(); }
    std::string text(std::size_t index) const override;
    // The bytes straight from the file, a megabyte at a time.
    bool copyText(std::size_t index,
        const std::function<bool(const char*, std::size_t)>& sink) const override;
    bool plausible() const override { return mFile->plausible(); }
    std::string implausibility() const override { return mFile->implausibility(); }
    bool changed() const override { return mFile->changed(); }

protected:
    explicit FileRecordProvider(std::unique_ptr<RecordFile> file);

    // The file at path indexed as kind, in a provider of type P. Throws
    // NexaBase::RuntimeException with the reason when it cannot be opened
    // or read.
    template<class P>
    static std::unique_ptr<Storage::RecordProvider> openAs(
        const std::string& path, RecordFile::Kind kind)
    {
        std::string reason;
        std::unique_ptr<RecordFile> file = RecordFile::open(path, kind, &reason);
        if (!file)
            throwUnreadable(reason);
        return std::make_unique<P>(std::move(file));
    }

    // The record's text into the buffer, which is released first when one
    // huge record left it large. False past the last record; throws
    // NexaBase::RuntimeException with the bound's reason for a record past
    // the size bound (RecordLimits), without reading it, and with
    // Storage::FileChanged for a record that the file, changed on disk, no
    // longer gives.
    bool readRecord(std::size_t index, std::string& text) const;
    // The same for a title: false, without throwing, when the record cannot
    // be read or is past the size bound.
    bool readForTitle(std::size_t index, std::string& text) const;
    // True for a record past the byte bound, which is never read whole.
    bool pastByteBound(std::size_t index) const;
    // The title of such a record: find() reads the parts it needs
    // (readPart) the first time, and what it gives is kept for the next.
    std::string keptTitle(std::size_t index, const std::function<std::string()>& find) const;
    // Up to n bytes of the record from offset within it into text; false
    // when the record cannot be read.
    bool readPart(std::size_t index, std::size_t offset, std::size_t n, std::string& text) const;
    std::size_t bytes(std::size_t index) const { return mFile->bytes(index); }
    // How much of a title is read from a record past the byte bound; a
    // longer title is cut there.
    static constexpr std::size_t MaxTitleBytes = std::size_t(1) << 20;

private:
    [[noreturn]] static void throwUnreadable(const std::string& reason);

    std::unique_ptr<RecordFile> mFile;
    // The titles of records past the byte bound, found once (they are few).
    mutable std::mutex mTitlesMutex;
    mutable std::unordered_map<std::size_t, std::string> mTitles;
};

} // namespace Talvo
