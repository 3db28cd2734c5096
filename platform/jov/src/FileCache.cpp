#include <CSRML/FileCache.h>
#include <CSRML/Reader.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace CSRML {

FileCache& FileCache::instance()
{
    static FileCache cache;
    return cache;
}

boost::shared_ptr<const CompiledFile> FileCache::get(
    const std::string& path, std::string* error, bool* readNow, bool* refused, unsigned threads)
{
    if (readNow)
        *readNow = false;
    if (refused)
        *refused = false;
    struct stat info;
    if (::stat(path.c_str(), &info) != 0) {
        if (error)
            *error = "The file cannot be opened: " + std::string(std::strerror(errno)) + ".";
        return boost::shared_ptr<const CompiledFile>();
    }
    // The status change time moves with every write and also with a change
    // of permissions, which may turn an unreadable file into a readable one.
    const std::int64_t modified =
        std::int64_t(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
    const std::int64_t size = info.st_size;

    std::lock_guard<std::mutex> lock(mMutex);
    for (auto it = mEntries.begin(); it != mEntries.end(); ++it) {
        if (it->path != path)
            continue;
        if (it->modified == modified && it->size == size) {
            mEntries.splice(mEntries.begin(), mEntries, it);
            if (!it->file && error)
                *error = it->error;
            if (refused)
                *refused = it->refused;
            return it->file;
        }
        mEntries.erase(it);
        break;
    }
    // A file that cannot be read is remembered as well, so that matching
    // many structures against it does not read and parse it for each one.
    boost::shared_ptr<const Document> document =
        Reader::readFile(path, Reader::DefaultMaxBytes, Reader::DefaultMaxSubgraphs, threads);
    boost::shared_ptr<const CompiledFile> file;
    if (!document->getError().empty()) {
        if (error)
            *error = document->getError();
        if (refused)
            *refused = document->isRefused();
    } else {
        file.reset(new CompiledFile(document));

        if (readNow)
            *readNow = true;
    }
    mEntries.push_front(
        Entry{path, modified, size, file, document->getError(), document->isRefused()});
    if (mEntries.size() > Capacity)
        mEntries.pop_back();
    return file;
}

void FileCache::clear()
{
    std::lock_guard<std::mutex> lock(mMutex);
    mEntries.clear();
}

} // namespace CSRML
