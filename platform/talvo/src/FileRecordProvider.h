#pragma once

#include "RecordFile.h"
#include <Talvo/Storage/RecordProvider.h>

#include <memory>
#include <string>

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
    bool changed() const override { return mFile->changed(); }

protected:
    explicit FileRecordProvider(std::unique_ptr<RecordFile> file);

    // The file at path indexed as kind, in a provider of type P; null when
    // it cannot be read.
    template<class P>
    static std::unique_ptr<Storage::RecordProvider> openAs(
        const std::string& path, RecordFile::Kind kind)
    {
        std::unique_ptr<RecordFile> file = RecordFile::open(path, kind);
        if (!file)
            return nullptr;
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

private:
    std::unique_ptr<RecordFile> mFile;
};

} // namespace Talvo
