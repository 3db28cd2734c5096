#pragma once

#include <cstddef>
#include <string>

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
    // The error text of the first limit passed, or empty.
    static std::string check(const char* data, std::size_t size, int maxDepth,
        std::size_t maxAttributes, std::size_t maxSubgraphs);

    // The texts the limits are refused with, shared with the parser.
    static std::string tooDeep(int maxDepth);
    static std::string tooManyAttributes(std::size_t maxAttributes);
    static std::string tooManySubgraphs(std::size_t maxSubgraphs);
};

} // namespace CSRML
