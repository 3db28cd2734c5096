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

#include "Records/RecordScanner.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace Talvo {

class RecordFile
{
public:
    enum Kind { SdRecords, LineRecords };

    // How a file is indexed: in pieces, each on one thread through a buffer
    // of its own; the pieces start at line starts, so that no line is cut,
    // and their records are joined in file order.
    struct ScanPlan
    {
        // Offsets where pieces begin, each moved on to the next line start;
        // empty: pieces of some megabytes, a few per processor.
        std::vector<std::size_t> cuts;
        std::size_t buffer = std::size_t(1) << 20;
        // Threads that read pieces; 0: one per processor.
        unsigned threads = 0;
    };

    // Indexes a regular file; null when it cannot be opened or read, and
    // then reason (if given) says why in a sentence ("The file cannot be
    // opened: Permission denied.").
    static std::unique_ptr<RecordFile> open(
        const std::string& path, Kind kind, std::string* reason = nullptr);
    static std::unique_ptr<RecordFile> open(
        const std::string& path, Kind kind, const ScanPlan& plan, std::string* reason = nullptr);
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    std::size_t count() const { return mSpans.size(); }
    // The number of bytes of a record (0 when the index is out of range).
    std::size_t bytes(std::size_t index) const
    {
        return index < mSpans.size() ? mSpans[index].end - mSpans[index].begin : 0;
    }
    const std::vector<RecordSpan>& spans() const { return mSpans; }
    // Whether the text may hold records at all: false when it holds a NUL
    // byte or no line the reader of its kind recognises.
    bool plausible() const { return mPlausible; }
    // Why the file holds no record ("The file is empty.") or does not look
    // like its kind ("The file holds NUL bytes (binary data)."), in a
    // sentence; "" when it holds records and looks like its kind.
    std::string implausibility() const;
    // Up to n bytes of a record from offset within it into text (fewer at
    // the record's end); false as read() fails. Reads a part of a record
    // that is not read whole.
    bool readPart(std::size_t index, std::size_t offset, std::size_t n, std::string& text) const;
    // The bytes of a record into text; false (and text empty) when the index
    // is out of range or the file changed on disk since it was indexed.
    // Safe to call from several threads.
    bool read(std::size_t index, std::string& text) const;
    // The bytes of a record handed to sink in pieces of at most chunk
    // bytes, in file order, each checked as read() checks the whole before
    // it goes. False when the index is out of range, when the file changed
    // on disk (the pieces handed before are then only part of the record)
    // or when sink returned false. Safe to call from several threads.
    bool copy(std::size_t index, std::size_t chunk,
        const std::function<bool(const char*, std::size_t)>& sink) const;
    bool changed() const;

private:
    RecordFile(int fd, const struct stat& identity, Kind kind);
    bool scan(const ScanPlan& plan, std::string* reason);
    bool readSpan(std::size_t begin, std::size_t end, std::string& text) const;
    std::vector<std::size_t> pieceStarts(const ScanPlan& plan, std::size_t size) const;

    int mFd;
    struct stat mIdentity;
    Kind mKind;
    std::vector<RecordSpan> mSpans;
    bool mPlausible = false;
    bool mNul = false;
    mutable std::atomic<bool> mChanged{false};
};

} // namespace Talvo
