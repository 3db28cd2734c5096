#pragma once

#include <CSRML/Document.h>

#include <boost/shared_ptr.hpp>

#include <cstddef>
#include <string>

namespace CSRML {

// Reads CSRML files into documents. The reader never fetches anything a
// document points to: a document with a DOCTYPE is refused, external
// entities, DTDs and schemas are never loaded.
class Reader
{
public:
    // Files above this size are refused with an error rather than read.
    static constexpr std::size_t DefaultMaxBytes = std::size_t(256) << 20;
    // Files with more subgraphs are refused with an error rather than read.
    // Every subgraph takes some hundred bytes however little its text holds
    // (its id, display name, structures and compiled query), so that a file
    // of up to this many subgraphs stays within some two gigabytes.
    static constexpr std::size_t DefaultMaxSubgraphs = 4000000;

    // Never null; on failure the document holds no subgraphs and says why.
    static boost::shared_ptr<const Document> readFile(const std::string& path,
        std::size_t maxBytes = DefaultMaxBytes, std::size_t maxSubgraphs = DefaultMaxSubgraphs);
    static boost::shared_ptr<const Document> readMemory(const char* data, std::size_t size,
        const std::string& path = std::string(), std::size_t maxBytes = DefaultMaxBytes,
        std::size_t maxSubgraphs = DefaultMaxSubgraphs);
};

} // namespace CSRML
