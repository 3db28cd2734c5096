#include "RecordFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace Talvo {

namespace {

// The file is read through a buffer of this size: the index is built at the
// speed of reading, and the file's text is never held in memory as a whole.
constexpr std::size_t kChunk = std::size_t(4) << 20;

bool sameIdentity(const struct stat& a, const struct stat& b)
{
    return a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
        a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

} // namespace

RecordFile::RecordFile(int fd, const struct stat& identity) : mFd(fd), mIdentity(identity) { }

RecordFile::~RecordFile()
{
    ::close(mFd);
}

std::unique_ptr<RecordFile> RecordFile::open(const std::string& path, Kind kind)
{
    if (path.empty())
        return nullptr;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return nullptr;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    std::unique_ptr<RecordFile> file(new RecordFile(fd, st));
    if (!file->scan(kind))
        return nullptr;
    return file;
}

bool RecordFile::scan(Kind kind)
{
    RecordStream scan(mSpans);
    bool nul = false;
    std::vector<char> buffer(kChunk);
    std::size_t held = 0; // unconsumed bytes at the buffer's start
    std::size_t base = 0; // their file offset
    for (;;) {
        if (buffer.size() - held < kChunk / 2)
            buffer.resize(buffer.size() * 2);
        ssize_t n;
        do
            n = ::read(mFd, buffer.data() + held, buffer.size() - held);
        while (n < 0 && errno == EINTR);
        if (n < 0)
            return false;
        const char* fresh = buffer.data() + held;
        if (!nul && n > 0 && std::memchr(fresh, '\0', std::size_t(n)) != nullptr)
            nul = true;
        if (kind == SdRecords && !scan.recognised && n > 0) {
            // Counts lines carry a version tag; a tag split by the buffer's
            // edge is found with the bytes held back.
            const char* from = buffer.data();
            const std::size_t len = held + std::size_t(n);
            scan.recognised = memmem(from, len, "V2000", 5) || memmem(from, len, "V3000", 5);
        }
        const bool last = n == 0;
        held += std::size_t(n);
        const std::size_t used = kind == SdRecords ? scan.sdStep(buffer.data(), held, base, last)
                                                   : scan.lineStep(buffer.data(), held, base, last);
        if (last)
            break;
        if (used > 0) {
            scan.before = buffer[used - 1];
            std::memmove(buffer.data(), buffer.data() + used, held - used);
            held -= used;
            base += used;
        }
    }
    mPlausible = !nul && scan.recognised;
    mSpans.shrink_to_fit();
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

bool RecordFile::read(std::size_t index, std::string& text) const
{
    text.clear();
    if (index >= mSpans.size() || mChanged.load(std::memory_order_relaxed))
        return false;
    const RecordSpan& s = mSpans[index];
    text.resize(s.end - s.begin);
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n =
            ::pread(mFd, &text[done], text.size() - done, static_cast<off_t>(s.begin + done));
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

} // namespace Talvo
