#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace CSRML {

// A pass over the raw bytes of an XML file before the parser sees them:
// refuses an element nested deeper than the parser's depth limit or with more
// attributes than its attribute limit, and a <csrml> root with more
// <subgraph> children (by local name) than the subgraph limit, in time
// linear in the file and independent of how the parser handles such
// elements, before any subgraph is built. Reads only markup
// delimiters; comments, CDATA sections, processing instructions and quoted
// attribute values are skipped. It leaves every other judgement to the
// parser: on a DOCTYPE, on markup it does not follow, and on files in an
// encoding that is not ASCII-compatible it stops without a finding.
class LimitScan
{
public:
    // Where the children of a <csrml> root stand, so that they can be read
    // in pieces, each parsed as a file of its own: the bytes up to the end
    // of the root's start tag, the piece's children and the root's end tag.
    // Usable only for a file the scan followed to its end whose root holds
    // every <annotationEntity> child (by local name) before any other child
    // and ends with its own end tag, followed by blanks alone; the parser
    // still judges everything else, each piece on its own.
    struct Layout
    {
        struct Piece
        {
            // Where its first child starts; it ends where the next piece
            // starts, the last where the root's end tag does.
            std::size_t begin;
            // The <subgraph> children before it.
            std::size_t subgraphsBefore;
        };

        bool usable = false;
        // Just past the root's start tag.
        std::size_t rootEnd = 0;
        // The root's name as the file writes it.
        std::string rootName;
        // Where the first child that is no entity starts: the entities
        // stand between rootEnd and it.
        std::size_t othersBegin = 0;
        // Where the root's end tag starts.
        std::size_t contentEnd = 0;
        // At least one; a new piece starts at the first child of the root
        // at least pieceBytes after the start of the last.
        std::vector<Piece> pieces;
        std::size_t subgraphs = 0;
    };

    // The error text of the first limit passed, or empty. Gives the layout
    // of the root's children in pieces of about pieceBytes when asked.
    static std::string check(const char* data, std::size_t size, int maxDepth,
        std::size_t maxAttributes, std::size_t maxSubgraphs, Layout* layout = nullptr,
        std::size_t pieceBytes = 0);

    // The texts the limits are refused with, shared with the parser.
    static std::string tooDeep(int maxDepth);
    static std::string tooManyAttributes(std::size_t maxAttributes);
    static std::string tooManySubgraphs(std::size_t maxSubgraphs);
};

} // namespace CSRML
