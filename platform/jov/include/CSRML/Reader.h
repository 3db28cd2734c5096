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
    // The least a piece of a file read on several threads holds.
    static constexpr std::size_t DefaultPieceBytes = std::size_t(1) << 20;

    // Never null; on failure the document holds no subgraphs and says why.
    //
    // With more than one thread, a file of more than one piece of
    // pieceBytes is read on up to that many threads, the calling one among
    // them, each parsing a piece of the root's children at a time. The
    // document, its warnings and its error are the same for every number
    // of threads: a file whose pieces cannot each be read on their own (an
    // error in one, entities after other children, anything after the
    // root but blanks) is read again in a single parse, which tells what
    // stands in it.
    static boost::shared_ptr<const Document> readFile(const std::string& path,
        std::size_t maxBytes = DefaultMaxBytes, std::size_t maxSubgraphs = DefaultMaxSubgraphs,
        unsigned threads = 1, std::size_t pieceBytes = DefaultPieceBytes);
    static boost::shared_ptr<const Document> readMemory(const char* data, std::size_t size,
        const std::string& path = std::string(), std::size_t maxBytes = DefaultMaxBytes,
        std::size_t maxSubgraphs = DefaultMaxSubgraphs, unsigned threads = 1,
        std::size_t pieceBytes = DefaultPieceBytes);
};

} // namespace CSRML
