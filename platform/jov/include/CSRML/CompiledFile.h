#pragma once

#include <CSRML/Document.h>
#include <CSRML/SubgraphQuery.h>

#include <boost/shared_ptr.hpp>

#include <string>
#include <vector>

namespace RDKit {
class ROMol;
}

namespace CSRML {

// A document with every subgraph compiled into its query, in document order.
class CompiledFile
{
public:
    explicit CompiledFile(boost::shared_ptr<const Document> document);

    const boost::shared_ptr<const Document>& document() const { return mDocument; }
    std::size_t size() const { return mQueries.size(); }
    const SubgraphQuery& query(std::size_t position) const { return mQueries[position]; }

    // For each subgraph, whether it occurs in the molecule; subgraphs whose
    // atom classes the molecule cannot hold are not searched. Throws
    // MatchBudgetExceeded when one search runs out of its budget.
    std::vector<bool> fingerprint(const RDKit::ROMol& molecule) const;

    // The document's warnings and those of compiling it, one line per kind.
    const std::vector<std::string>& warnings() const { return mWarnings; }

private:
    boost::shared_ptr<const Document> mDocument;
    std::vector<SubgraphQuery> mQueries;
    std::vector<std::string> mWarnings;
};

} // namespace CSRML
