#pragma once

#include "LimitScan.h"

#include <CSRML/Document.h>

#include <boost/shared_ptr.hpp>

#include <cstddef>
#include <string>

namespace CSRML {

// Reads the children of a file's root in pieces on several threads, each
// piece parsed as a file of its own (LimitScan::Layout): first the entities
// before the other children, then the pieces at once, their subgraphs into
// their places in the document, then what each piece found, in file order.
// The document is the one a single parse of the file gives: the same
// subgraphs, texts, entities and warnings in the same order.
class PieceReader
{
public:
    // The longest start of a file (up to the end of the root's start tag)
    // copied before each piece.
    static constexpr std::size_t MaxHead = std::size_t(64) << 10;

    // head: the bytes of the file up to layout.rootEnd. data: the file's
    // bytes, or null to read each piece from the file at path. Null when a
    // piece cannot be read as the layout says (an error anywhere, a file
    // changed meanwhile): a single parse of the file then tells what stands
    // in it.
    static boost::shared_ptr<Document> read(const LimitScan::Layout& layout,
        const std::string& head, const char* data, const std::string& path,
        std::size_t maxSubgraphs, unsigned threads);

private:
    static boost::shared_ptr<Document> readPieces(const LimitScan::Layout& layout,
        const std::string& head, const char* data, const std::string& path,
        std::size_t maxSubgraphs, unsigned threads);
};

} // namespace CSRML
