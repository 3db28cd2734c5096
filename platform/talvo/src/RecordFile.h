#pragma once

// A structure file indexed once and read record by record: only the record
// boundaries stay in memory, and a record's bytes are read from the file
// when they are asked for.
//
// The file stays open. When it is replaced or removed on disk, the records
// still come from the file that was indexed. When it is changed in place
// (written to, truncated), no record is read from it any more: read() fails
// and changed() is true from then on, so that no caller gets bytes that
// were not indexed.

#include "RecordScanner.h"

#include <atomic>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace Talvo {

class RecordFile
{
public:
    enum Kind { SdRecords, LineRecords };

    // Indexes a regular file; null when it cannot be opened or read.
    static std::unique_ptr<RecordFile> open(const std::string& path, Kind kind);
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    std::size_t count() const { return mSpans.size(); }
    // Whether the text may hold records at all: false when it holds a NUL
    // byte or no line the reader of its kind recognises.
    bool plausible() const { return mPlausible; }
    // The bytes of a record into text; false (and text empty) when the index
    // is out of range or the file changed on disk since it was indexed.
    // Safe to call from several threads.
    bool read(std::size_t index, std::string& text) const;
    bool changed() const;

private:
    RecordFile(int fd, const struct stat& identity);
    bool scan(Kind kind);

    int mFd;
    struct stat mIdentity;
    std::vector<RecordSpan> mSpans;
    bool mPlausible = false;
    mutable std::atomic<bool> mChanged{false};
};

} // namespace Talvo
