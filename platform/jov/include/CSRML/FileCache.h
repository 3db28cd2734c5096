#pragma once

#include <CSRML/CompiledFile.h>

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <list>
#include <mutex>
#include <string>

namespace CSRML {

// Read and compiled CSRML files by path, so that matching many structures
// against one file reads and compiles it once. An entry is read again when
// the file's status change time or size changed. Safe to use from several
// threads.
class FileCache
{
public:
    static FileCache& instance();

    // The compiled file, or null when it cannot be read or holds no
    // subgraph; error then tells why, and refused whether the reader
    // refused it for a bound or a construct (Document::isRefused). A file
    // that failed is not read again until it changes. readNow tells whether
    // this call read the file (so that its warnings are reported once).
    // A file read now is read and compiled on up to `threads` threads
    // (Reader::readFile), with the same result for any number.
    boost::shared_ptr<const CompiledFile> get(const std::string& path, std::string* error = nullptr,
        bool* readNow = nullptr, bool* refused = nullptr, unsigned threads = 1);

    void clear();

    // Files kept at most; the least recently used goes first.
    static constexpr std::size_t Capacity = 16;

private:
    struct Entry
    {
        std::string path;
        std::int64_t modified;
        std::int64_t size;
        boost::shared_ptr<const CompiledFile> file; // null when the file failed
        std::string error;
        bool refused;
    };

    std::mutex mMutex;
    std::list<Entry> mEntries;
};

} // namespace CSRML
