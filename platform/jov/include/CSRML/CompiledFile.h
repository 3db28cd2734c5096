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
//
// A query molecule takes a few kilobytes, far more than its subgraph's text,
// so that a file of many distinct subgraphs would take many times its size
// in memory. The molecules of the distinct queries are kept while they hold
// at most keptQuerySize atoms and bonds in all; a query past that is
// compiled again from its subgraph each time it is used (slower, the same
// result), so that the memory of a file follows its size.
class CompiledFile
{
public:
    // Query atoms and bonds kept compiled: some 200 MB of query molecules,
    // the distinct queries of some 50,000 subgraphs of three atoms.
    static constexpr std::size_t KeptQuerySize = 250000;

    explicit CompiledFile(
        boost::shared_ptr<const Document> document, std::size_t keptQuerySize = KeptQuerySize);

    const boost::shared_ptr<const Document>& document() const { return mDocument; }
    std::size_t size() const { return mQueryOf.size(); }
    // The query of the subgraph at a position: the kept one, shared, or one
    // compiled now for the caller alone (its molecule then lives as long as
    // the returned query and its copies).
    SubgraphQuery query(std::size_t position) const;
    // The number of distinct queries the subgraphs share.
    std::size_t distinctQueries() const { return mQueries.size(); }
    // How many of them are compiled again at each use.
    std::size_t compiledAtUse() const { return mCompiledAtUse; }

    // For each subgraph, whether it occurs in the molecule; subgraphs whose
    // atom classes the molecule cannot hold are not searched. Throws
    // MatchBudgetExceeded when one search runs out of its budget. A query
    // shared by several subgraphs is searched once.
    std::vector<bool> fingerprint(const RDKit::ROMol& molecule) const;

    // The document's warnings and those of compiling it, one line per kind.
    const std::vector<std::string>& warnings() const { return mWarnings; }

private:
    boost::shared_ptr<const Document> mDocument;
    // The distinct queries; the first never matches. Those past the budget
    // keep their atom classes but not their molecules.
    std::vector<SubgraphQuery> mQueries;
    // For each distinct query, whether it is compiled at each use, and the
    // first subgraph it is compiled from.
    std::vector<bool> mAtUse;
    std::vector<std::uint32_t> mSource;
    std::size_t mCompiledAtUse = 0;
    // For each subgraph, the position of its query in mQueries.
    std::vector<std::uint32_t> mQueryOf;
    std::vector<std::string> mWarnings;
};

} // namespace CSRML
