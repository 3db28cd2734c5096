/*
 * Compiles the subgraphs of a document into queries and, for a molecule, computes one bit per
 * subgraph that tells whether it occurs. Subgraphs that compile from the same text share one
 * query: mQueryOf maps a subgraph position to its query, and mSource maps a query back to the
 * first subgraph that produced it. Queries that would push the total size past the budget are
 * dropped after compiling and rebuilt from the document at each use, which mAtUse records. Slot 0
 * holds the query for the empty text.
 */
#include <CSRML/CompiledFile.h>

#include <NexaBase/QuotedText.h>
#include <NexaBase/ThousandsGrouping.h>

#include <GraphMol/RWMol.h>

#include <unordered_map>
#include <utility>

namespace CSRML {

CompiledFile::CompiledFile(boost::shared_ptr<const Document> document, std::size_t keptQuerySize)
    : mDocument(std::move(document))
{
    std::size_t keptSize = 0;
    std::set<std::string> ignored;
    std::size_t tooLarge = 0;
    // Queries by what they are compiled from; the empty text is the query
    // that never matches.
    std::unordered_map<std::string, std::uint32_t> known{{std::string(), 0}};
    // Slot 0, for the empty text, keeps its compiled form and points at subgraph 0.
    mQueries.emplace_back();
    mAtUse.push_back(false);
    mSource.push_back(0);
    const std::vector<Subgraph>& subgraphs = mDocument->getSubgraphs();
    mQueryOf.reserve(subgraphs.size());
    for (std::size_t i = 0; i < subgraphs.size(); ++i) {
        const auto found = known.emplace(
            SubgraphQuery::compiledFrom(subgraphs[i]), std::uint32_t(mQueries.size()));
        if (found.second) {
            // Compiled once in any case, for its atom classes and warnings.
            mQueries.emplace_back(subgraphs[i], &ignored);
            SubgraphQuery& q = mQueries.back();
            const std::size_t size =
                q.mQuery ? q.mQuery->getNumAtoms() + q.mQuery->getNumBonds() : 0;
            // Only a query that pushes the running total past keptQuerySize is dropped, so a
            // smaller later one may still fit. With a budget of 100 and sizes 60, 50 and 30, the
            // queries of 60 and 30 are kept and the one of 50 is dropped.
            const bool atUse = size > 0 && keptSize + size > keptQuerySize;
            if (atUse) {
                q.mQuery.reset();
                ++mCompiledAtUse;
            } else {
                keptSize += size;
            }
            mAtUse.push_back(atUse);
            mSource.push_back(static_cast<std::uint32_t>(i));
        }
        mQueryOf.push_back(found.first->second);
        // Counted per subgraph position, so each duplicate of a too-large query adds one more to
        // the warning.
        tooLarge += mQueries[found.first->second].tooLarge();
    }
    mQueries.shrink_to_fit();
    mSource.shrink_to_fit();
    mWarnings = mDocument->getWarnings();
    if (tooLarge > 0)
        mWarnings.push_back(std::to_string(tooLarge) +
            (tooLarge == 1 ? " subgraph has" : " subgraphs have") + " more than " +
            std::to_string(SubgraphQuery::MaxQueryAtoms) + " atoms and never matches.");
    if (!ignored.empty()) {
        // The first few keys name the kind; the rest are counted.
        const std::size_t listed = 10;
        std::string keys;
        std::size_t n = 0;
        for (auto k = ignored.begin(); k != ignored.end() && n < listed; ++k, ++n)
            keys += (keys.empty() ? "" : ", ") + NexaBase::QuotedText::quoted(*k);
        if (ignored.size() > listed)
            keys += " and " + NexaBase::groupedThousands(ignored.size() - listed) + " more";
        mWarnings.push_back(
            "Matching ignores these feature keys of atoms and bonds: " + keys + ".");
    }
}

SubgraphQuery CompiledFile::query(std::size_t position) const
{
    const std::uint32_t q = mQueryOf[position];
    // A kept query is returned as a copy; a dropped one is compiled again from the first subgraph
    // that produced it.
    if (!mAtUse[q])
        return mQueries[q];
    return SubgraphQuery(mDocument->getSubgraphs()[mSource[q]]);
}

std::vector<bool> CompiledFile::fingerprint(const RDKit::ROMol& molecule) const
{
    const AtomClassProfile profile = AtomClassProfile::of(molecule);
    // Per distinct query: 0 not yet searched, 1 absent, 2 present.
    std::vector<unsigned char> found(mQueries.size(), 0);
    std::vector<bool> bits(mQueryOf.size());
    for (std::size_t i = 0; i < mQueryOf.size(); ++i) {
        const std::uint32_t q = mQueryOf[i];
        if (found[q] == 0) {
            // The atom-class check comes first, so the subgraph search, and for dropped queries
            // the recompiling, is skipped when the molecule lacks the atoms.
            if (!mAtUse[q])
                found[q] =
                    mQueries[q].mayOccurIn(profile) && mQueries[q].occursIn(molecule) ? 2 : 1;
            else
                found[q] = mQueries[q].mRequired.fitsInto(profile) &&
                        SubgraphQuery(mDocument->getSubgraphs()[mSource[q]]).occursIn(molecule)
                    ? 2
                    : 1;
        }
        // A query is searched once per molecule; every later subgraph that shares it reuses the
        // result.
        bits[i] = found[q] == 2;
    }
    return bits;
}

} // namespace CSRML
