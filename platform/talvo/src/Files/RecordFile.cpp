#include "Files/RecordFile.h"

#include <Talvo/RecordWorkers.h>

#include <algorithm>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace Talvo {

namespace {

// Files are read in pieces of at least this size, so that a small file is
// read by one thread and the text of a large one is never held as a whole.
constexpr std::size_t MinPiece = std::size_t(8) << 20;
constexpr unsigned PiecesPerThread = 4;

bool sameIdentity(const struct stat& a, const struct stat& b)
{
    return a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
        a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

ssize_t readAt(int fd, char* to, std::size_t n, std::size_t offset)
{
    ssize_t got;
    do
        got = ::pread(fd, to, n, static_cast<off_t>(offset));
    while (got < 0 && errno == EINTR);
    return got;
}

// What one piece of the file holds.
struct Piece
{
    std::size_t begin = 0;
    std::size_t end = 0; // one past the last byte to read
    std::vector<RecordSpan> spans;
    RecordStream stream{spans};
    bool nul = false;
    bool failed = false;
    int error = 0; // errno of a failed read

    // Reads [begin, end) through a buffer of `chunk` bytes, or less when the
    // file ends before; end is then where it ended.
    void scan(int fd, RecordFile::Kind kind, std::size_t chunk)
    {
        // A piece smaller than the buffer is read at once.
        chunk = std::max<std::size_t>(16, std::min(chunk, end - begin));
        stream.piece = kind == RecordFile::SdRecords;
        stream.startAt(begin);
        std::vector<char> buffer(chunk);
        std::size_t held = 0; // unconsumed bytes at the buffer's start
        std::size_t base = begin; // their file offset
        std::size_t offset = begin; // the next byte to read
        for (;;) {
            if (buffer.size() - held < chunk / 2)
                buffer.resize(buffer.size() * 2);
            const std::size_t want = std::min(buffer.size() - held, end - offset);
            const ssize_t n = want > 0 ? readAt(fd, buffer.data() + held, want, offset) : 0;
            if (n < 0) {
                failed = true;
                error = errno;
                return;
            }
            offset += std::size_t(n);
            const char* fresh = buffer.data() + held;
            if (!nul && n > 0 && std::memchr(fresh, '\0', std::size_t(n)) != nullptr)
                nul = true;
            if (kind == RecordFile::SdRecords && !stream.recognised && n > 0) {
                // Counts lines carry a version tag; a tag split by the buffer's
                // edge is found with the bytes held back.
                const char* from = buffer.data();
                const std::size_t len = held + std::size_t(n);
                stream.recognised = memmem(from, len, "V2000", 5) || memmem(from, len, "V3000", 5);
            }
            const bool last = n == 0;
            held += std::size_t(n);
            const std::size_t used = kind == RecordFile::SdRecords
                ? stream.sdStep(buffer.data(), held, base, last)
                : stream.lineStep(buffer.data(), held, base, last);
            if (last)
                break;
            if (used > 0) {
                stream.before = buffer[used - 1];
                std::memmove(buffer.data(), buffer.data() + used, held - used);
                held -= used;
                base += used;
            }
        }
        end = offset;
    }
};

// The records of the pieces in file order. An SD record may begin in one
// piece and end with the first "$$$$" line of a later one.
std::vector<RecordSpan> joined(std::vector<Piece>& pieces, RecordFile::Kind kind)
{
    if (kind == RecordFile::LineRecords && pieces.size() == 1)
        return std::move(pieces.front().spans);
    // At most one record more than the pieces found: the one that ends
    // with the first "$$$$" line of a piece, or the text at the file's end.
    std::size_t total = 0;
    for (const Piece& p : pieces)
        total += p.spans.size() + 1;
    std::vector<RecordSpan> spans;
    spans.reserve(total);
    if (kind == RecordFile::LineRecords) {
        for (const Piece& p : pieces)
            spans.insert(spans.end(), p.spans.begin(), p.spans.end());
        return spans;
    }
    std::size_t start = 0; // where the record under way began
    bool text = false; // whether it holds more than white space so far
    for (const Piece& p : pieces) {
        if (p.stream.firstEnd == std::size_t(-1)) {
            text = text || p.stream.tailText();
            continue;
        }
        if (text || p.stream.firstText)
            spans.push_back({start, p.stream.firstEnd});
        spans.insert(spans.end(), p.spans.begin(), p.spans.end());
        start = p.stream.tailStart();
        text = p.stream.tailText();
    }
    if (text && !pieces.empty())
        spans.push_back({start, pieces.back().end});
    return spans;
}

// "The file cannot be opened: Permission denied." for the error.
std::string failure(const char* what, int error)
{
    return std::string("The file cannot be ") + what + ": " + std::strerror(error) + ".";
}

} // namespace

RecordFile::RecordFile(int fd, const struct stat& identity, Kind kind)
    : mFd(fd), mIdentity(identity), mKind(kind)
{ }

RecordFile::~RecordFile()
{
    ::close(mFd);
}

std::unique_ptr<RecordFile> RecordFile::open(
    const std::string& path, Kind kind, std::string* reason)
{
    return open(path, kind, ScanPlan(), reason);
}

std::unique_ptr<RecordFile> RecordFile::open(
    const std::string& path, Kind kind, const ScanPlan& plan, std::string* reason)
{
    auto fail = [reason](const std::string& why) {
        if (reason)
            *reason = why;
        return nullptr;
    };
    if (path.empty())
        return fail(failure("opened", ENOENT));
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return fail(failure("opened", errno));
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        return fail(failure("opened", error));
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(S_ISDIR(st.st_mode) ? failure("opened", EISDIR)
                                        : std::string("The file is not a regular file."));
    }
    std::unique_ptr<RecordFile> file(new RecordFile(fd, st, kind));
    if (!file->scan(plan, reason))
        return nullptr;
    return file;
}

// The cuts moved on to line starts: each piece begins after a line end. A
// cut is looked for from where the one before it was found, so that a file
// without line ends is read once, not once per cut.
std::vector<std::size_t> RecordFile::pieceStarts(const ScanPlan& plan, std::size_t size) const
{
    std::vector<std::size_t> cuts = plan.cuts;
    if (cuts.empty()) {
        const unsigned threads = plan.threads > 0 ? plan.threads : defaultWorkerCount();
        const std::size_t pieces = std::max<std::size_t>(
            1, std::min<std::size_t>(std::size_t(threads) * PiecesPerThread, size / MinPiece));
        for (std::size_t k = 1; k < pieces; ++k)
            cuts.push_back(size / pieces * k);
    }
    std::sort(cuts.begin(), cuts.end());
    std::vector<std::size_t> starts{0};
    char block[4096];
    for (const std::size_t cut : cuts) {
        if (cut <= starts.back() || cut >= size)
            continue;
        // The first line end at or after the byte in front of the cut.
        std::size_t at = cut - 1;
        std::size_t found = size;
        while (at < size) {
            const ssize_t n = readAt(mFd, block, std::min(sizeof block, size - at), at);
            if (n <= 0)
                break;
            const void* nl = std::memchr(block, '\n', std::size_t(n));
            if (nl) {
                found = at + std::size_t(static_cast<const char*>(nl) - block) + 1;
                break;
            }
            at += std::size_t(n);
        }
        if (found >= size)
            break;
        if (found > starts.back())
            starts.push_back(found);
    }
    return starts;
}

bool RecordFile::scan(const ScanPlan& plan, std::string* reason)
{
    const Kind kind = mKind;
    const std::size_t size = static_cast<std::size_t>(mIdentity.st_size);
    const std::vector<std::size_t> starts = pieceStarts(plan, size);
    std::vector<Piece> pieces(starts.size());
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        pieces[k].begin = starts[k];
        pieces[k].end = k + 1 < starts.size() ? starts[k + 1] : size;
    }
    // A file of one piece is read on the calling thread alone.
    const unsigned threads = unsigned(std::min<std::size_t>(
        plan.threads > 0 ? plan.threads : defaultWorkerCount(), pieces.size()));
    const std::size_t chunk = std::max<std::size_t>(plan.buffer, 16);
    forEachIndex(
        pieces.size(), threads, [&](std::size_t k) { pieces[k].scan(mFd, kind, chunk); },
        [&](std::size_t k, const std::string&) { pieces[k].failed = true; });
    bool nul = false;
    bool recognised = false;
    for (const Piece& p : pieces) {
        if (p.failed) {
            if (reason)
                *reason = failure("read", p.error != 0 ? p.error : EIO);
            return false;
        }
        nul = nul || p.nul;
        recognised = recognised || p.stream.recognised;
    }
    mSpans = joined(pieces, kind);
    // A list that grew by doubling is copied once to its size.
    if (mSpans.capacity() > mSpans.size() + mSpans.size() / 8 + 16)
        mSpans.shrink_to_fit();
    mNul = nul;
    mPlausible = !nul && recognised;
    // A file written to while it was indexed counts as changed: its index
    // may not fit the bytes it holds now.
    changed();
    return true;
}

bool RecordFile::changed() const
{
    if (mChanged.load(std::memory_order_relaxed))
        return true;
    struct stat st;
    if (::fstat(mFd, &st) != 0 || !sameIdentity(st, mIdentity))
        mChanged.store(true, std::memory_order_relaxed);
    return mChanged.load(std::memory_order_relaxed);
}

std::string RecordFile::implausibility() const
{
    if (mIdentity.st_size == 0)
        return "The file is empty.";
    if (mSpans.empty())
        return "The file holds only white space.";
    if (mNul)
        return "The file holds NUL bytes (binary data).";
    if (mPlausible)
        return std::string();
    return mKind == SdRecords ? "The file holds no counts line of a Mol block (V2000 or V3000)."
                              : "The file holds no line that begins with a printable character.";
}

bool RecordFile::read(std::size_t index, std::string& text) const
{
    text.clear();
    if (index >= mSpans.size())
        return false;
    return readSpan(mSpans[index].begin, mSpans[index].end, text);
}

bool RecordFile::readPart(
    std::size_t index, std::size_t offset, std::size_t n, std::string& text) const
{
    text.clear();
    if (index >= mSpans.size())
        return false;
    const RecordSpan& s = mSpans[index];
    const std::size_t begin = s.begin + std::min(offset, s.end - s.begin);
    return readSpan(begin, begin + std::min(n, s.end - begin), text);
}

bool RecordFile::readSpan(std::size_t begin, std::size_t end, std::string& text) const
{
    text.clear();
    if (mChanged.load(std::memory_order_relaxed))
        return false;
    text.resize(end - begin);
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n =
            ::pread(mFd, &text[done], text.size() - done, static_cast<off_t>(begin + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += std::size_t(n);
    }
    // Checked after reading: bytes read while the file was being changed
    // are not handed out.
    if (done < text.size() || changed()) {
        mChanged.store(true, std::memory_order_relaxed);
        text.clear();
        return false;
    }
    return true;
}

bool RecordFile::copy(std::size_t index, std::size_t chunk,
    const std::function<bool(const char*, std::size_t)>& sink) const
{
    if (index >= mSpans.size() || mChanged.load(std::memory_order_relaxed))
        return false;
    const RecordSpan& s = mSpans[index];
    std::vector<char> buffer(std::min(std::max<std::size_t>(chunk, 1), s.end - s.begin));
    for (std::size_t at = s.begin; at < s.end;) {
        const std::size_t want = std::min(buffer.size(), s.end - at);
        std::size_t done = 0;
        while (done < want) {
            const ssize_t n = readAt(mFd, buffer.data() + done, want - done, at + done);
            if (n <= 0)
                break;
            done += std::size_t(n);
        }
        if (done < want || changed()) {
            mChanged.store(true, std::memory_order_relaxed);
            return false;
        }
        if (!sink(buffer.data(), want))
            return false;
        at += want;
    }
    return true;
}

} // namespace Talvo
