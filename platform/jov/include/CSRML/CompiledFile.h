#pragma once

#include <CSRML/Document.h>
#include <CSRML/SubgraphQuery.h>

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace RDKit {
class ROMol;
}

namespace CSRML {

// A document with every subgraph compiled into its query, in document order.
// Subgraphs that compile from the same atoms and bonds (the same element and
// bond type texts, annotations and bond ends, in the same order) share one
// query, so that a file of many alike subgraphs holds one query molecule for
// them all rather than one each.
class CompiledFile
{
public:
    explicit CompiledFile(boost::shared_ptr<const Document> document);

    const boost::shared_ptr<const Document>& document() const { return mDocument; }
    std::size_t size() const { return mQueryOf.size(); }
    const SubgraphQuery& query(std::size_t position) const { return mQueries[mQueryOf[position]]; }
    // The number of distinct queries the subgraphs share.
    std::size_t distinctQueries() const { return mQueries.size(); }

    // For each subgraph, whether it occurs in the molecule; subgraphs whose
    // atom classes the molecule cannot hold are not searched. Throws
    // MatchBudgetExceeded when one search runs out of its budget. A query
    // shared by several subgraphs is searched once.
    std::vector<bool> fingerprint(const RDKit::ROMol& molecule) const;

    // The document's warnings and those of compiling it, one line per kind.
    const std::vector<std::string>& warnings() const { return mWarnings; }

private:
    boost::shared_ptr<const Document> mDocument;
    // The distinct queries; the first never matches.
    std::vector<SubgraphQuery> mQueries;
    // For each subgraph, the position of its query in mQueries.
    std::vector<std::uint32_t> mQueryOf;
    std::vector<std::string> mWarnings;
};

} // namespace CSRML
